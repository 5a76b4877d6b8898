#include "DialogSeam.h"
#include "Patient.h"
#include "PatientTestData.h"
#include "TestSupport.h"

#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// The patient manager's import and export buttons over a real working
// directory: real database, real images, the task on the global pool. Only
// the file dialogs, the modal warning and the restart are replaced.
class tst_PatientDataArchive : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    std::unique_ptr<Model> m_db;
    std::unique_ptr<Patient> m_w;
    QString m_chosen;        // what the file dialog answers
    QVector<bool> m_choices; // save (true) or open, per dialog shown
    int m_warnings = 0;
    QString m_warningTitle;
    int m_restarts = 0;

    QMessageBox *busyBox() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w))
                return box;
        return nullptr;
    }
    QPushButton *button(const char *name) const { return m_w->findChild<QPushButton *>(name); }

    void openManager()
    {
        m_w = std::make_unique<Patient>();
        m_w->setDoctorPhone(kDoctor);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int patientCount() const { return scalar("SELECT COUNT(*) FROM patients").toInt(); }

    void waitForBusyText(const QString &text)
    {
        QVERIFY(busyBox());
        QTRY_COMPARE_WITH_TIMEOUT(busyBox()->text(), text, 20000);
    }

private slots:
    void init()
    {
        m_notices.clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
        m_chosen.clear();
        m_choices.clear();
        m_warnings = 0;
        m_restarts = 0;
        Patient::setArchiveSeams([this] { ++m_restarts; },
                                 [this](QMessageBox *box) {
                                     ++m_warnings;
                                     m_warningTitle = box->windowTitle();
                                 });
        DialogSeam::setOpenFile([this](QWidget *, const QString &, const QString &, const QString &) {
            m_choices << false;
            return m_chosen;
        });
        DialogSeam::setSaveFile(
            [this](QWidget *, const QString &, const QString &, const QString &, QString *) {
                m_choices << true;
                return m_chosen;
            });
    }
    void cleanup()
    {
        m_w.reset();
        m_db.reset();
        Patient::setArchiveSeams({}, {});
        DialogSeam::setOpenFile({});
        DialogSeam::setSaveFile({});
    }

    void exportRefusedWhenTheListShowsNoPatient()
    {
        addPatient(*m_db, "old visit", "1", kDoctor, "2021-03-04 10:00:00");
        openManager();
        auto *filters = m_w->findChild<QWidget *>("classify")->findChild<QListView *>();
        filters->clicked(filters->model()->index(0, 0)); // today: nobody
        button("output_data")->click();
        QCOMPARE(m_notices.texts(), QStringList{"无患者数据！"});
        QCOMPARE(m_notices.notices().first().ms, 2000);
        QVERIFY(m_choices.isEmpty());
        QVERIFY(m_w->isEnabled());
    }

    void cancelledChoiceChangesNothing()
    {
        addPatient(*m_db, "A", "1");
        openManager();
        button("input_data")->click();
        QCOMPARE(m_warnings, 1);
        // Untitled, the window manager would show the program's file name.
        QCOMPARE(m_warningTitle, QStringLiteral("提示"));
        QCOMPARE(m_choices, QVector<bool>{false});
        QVERIFY(m_w->isEnabled());
        // Not stuck busy: the manager still closes.
        m_w->close();
        QVERIFY(m_w->isHidden());
        QCOMPARE(m_notices.texts(), QStringList());
    }

    void exportThenImportRestoresAndRestartsOnce()
    {
        addPatient(*m_db, "A", "1");
        addPatient(*m_db, "B", "2");
        writeFile("images/1.bmp", "first image");
        writeFile("images/2.bmp", "second image");
        openManager();
        QSignalSpy restarts(m_w.get(), &Patient::restart_signal);

        m_chosen = m_dir.filePath("backup.zip");
        button("output_data")->click();
        QCOMPARE(m_choices, QVector<bool>{true});
        waitForBusyText("患者数据导出成功");
        QVERIFY(m_w->isEnabled());
        QProcess unzip;
        unzip.start("unzip", {"-Z1", m_chosen});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"1.bmp", "2.bmp", "VintrasolSQL.db"}));

        // Changes after the backup, undone by the import; a newer image stays.
        m_db->deletePatient(1);
        writeFile("images/1.bmp", "changed");
        writeFile("images/3.bmp", "newer image");
        QCOMPARE(patientCount(), 1);

        button("input_data")->click();
        QCOMPARE(m_warnings, 1);
        QVERIFY(!m_w->isEnabled());
        // Closing while the task runs is refused.
        m_w->close();
        QVERIFY(m_w->isVisible());
        QCOMPARE(m_notices.lastText(), QString("患者数据导入/导出中，请勿操作！"));

        waitForBusyText("患者数据导入成功，2秒后重启生效！");
        QTRY_COMPARE_WITH_TIMEOUT(m_restarts, 1, 10000);
        // The files the import replaced wait beside images/ for the next start.
        const QStringList kept = QDir(m_dir.path()).entryList({"images-before-import-*"}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(m_dir.filePath(kept.first() + "/1.bmp")), QByteArray("changed"));
        QVERIFY(QFileInfo::exists(m_dir.filePath(kept.first() + "/VintrasolSQL.db")));
        QCOMPARE(restarts.count(), 1);
        QVERIFY(m_w->isEnabled());
        QCOMPARE(patientCount(), 2);
        QCOMPARE(readFile("images/1.bmp"), QByteArray("first image"));
        QCOMPARE(readFile("images/3.bmp"), QByteArray("newer image"));
        QVERIFY(QFileInfo::exists("images/icon"));
    }

    // The general line first, then the reason from the archive unit's table.
    void failedImportSaysWhyAndDoesNotRestart_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unsafe") << "parent_slash.zip"
                                << "压缩包中有指向数据文件夹之外的条目或链接。";
        QTest::newRow("text as database") << "text_database.zip"
                                          << "压缩包中的患者数据库已损坏或不完整。";
        QTest::newRow("empty database") << "empty_database.zip"
                                        << "压缩包中的患者数据库已损坏或不完整。";
        QTest::newRow("no database") << "no_database.zip"
                                     << "压缩包中没有患者数据库，不是患者数据备份。";
        QTest::newRow("too large") << "huge_stated.zip"
                                   << "磁盘剩余空间不足，无法导入该压缩包。";
        QTest::newRow("not a zip") << "make_fixtures.py"
                                   << "文件不是可读取的ZIP压缩包，或已损坏。";
    }

    void failedImportSaysWhyAndDoesNotRestart()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, reason);
        addPatient(*m_db, "A", "1");
        writeFile("images/1.bmp", "kept");
        const QByteArray database = readFile("images/VintrasolSQL.db");
        const QStringList beside = QDir(m_dir.path()).entryList({"images?*"}, QDir::AllEntries);
        openManager();
        QSignalSpy restarts(m_w.get(), &Patient::restart_signal);
        m_chosen = QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/") + fixture;
        button("input_data")->click();
        waitForBusyText("患者数据导入失败，请重试！\n" + reason);
        QVERIFY(m_w->isEnabled());
        // The result shows above the manager, with the focus.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(busyBox()));
        QCOMPARE(readFile("images/1.bmp"), QByteArray("kept"));
        QCOMPARE(readFile("images/VintrasolSQL.db"), database);
        QCOMPARE(patientCount(), 1);
        QCOMPARE(restarts.count(), 0);
        QCOMPARE(m_restarts, 0);
        // Nothing is left beside the folder either.
        QCOMPARE(QDir(m_dir.path()).entryList({"images?*"}, QDir::AllEntries), beside);
    }

    void failedExportReportsAndReenables()
    {
        addPatient(*m_db, "A", "1");
        openManager();
        m_chosen = m_dir.filePath("no/such/folder/backup.zip");
        button("output_data")->click();
        waitForBusyText("患者数据导出失败，请重试！");
        QVERIFY(m_w->isEnabled());
        QVERIFY(!QFileInfo::exists(m_chosen));
    }
};

QTEST_MAIN(tst_PatientDataArchive)
#include "tst_patientdataarchive.moc"
