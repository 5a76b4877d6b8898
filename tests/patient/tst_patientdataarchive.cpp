#include "PrivilegeSkip.h"
#include "DialogSeam.h"
#include "ImportJournal.h"
#include "Patient.h"
#include "PathText.h"
#include "PatientArchive.h"
#include "PatientTestData.h"
#include "SmallDisk.h"
#include "TestSupport.h"
#include "print_file_manager.h"

#include <QAbstractButton>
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
    QStringList m_starts;    // the start path of each save dialog shown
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
        m_starts.clear();
        m_warnings = 0;
        m_restarts = 0;
        // The report editor's folders below the working directory.
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(m_dir.path());
        QDir(m_dir.filePath("reportInfo")).removeRecursively();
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
            [this](QWidget *, const QString &, const QString &start, const QString &, QString *) {
                m_choices << true;
                m_starts << start;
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
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting({});
        PatientArchive::setStepHookForTesting({});
        // Settles an import a failed test left unsettled, as a start would.
        QProcess::execute("chattr", {"-i", m_dir.filePath("images")});
        ImportJournal::recover(m_dir.filePath("images"));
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
        TestFile::put("images/1.bmp", "first image");
        TestFile::put("images/2.bmp", "second image");
        TestFile::put("reportInfo/A1/.patient-id", "1");
        TestFile::put("reportInfo/A1/1.xml", "report of A");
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
                 QStringList({"1.bmp", "2.bmp", "VintrasolSQL.db", "reportInfo/", "reportInfo/A1/.patient-id",
                              "reportInfo/A1/1.xml"}));

        // Changes after the backup, undone by the import; a newer image stays.
        QVERIFY(m_db->deletePatient(1));
        TestFile::put("images/1.bmp", "changed");
        TestFile::put("images/3.bmp", "newer image");
        TestFile::put("reportInfo/A1/1.xml", "changed report");
        TestFile::put("reportInfo/B2/1.xml", "newer report");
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
        QCOMPARE(TestFile::read(m_dir.filePath(kept.first() + "/1.bmp")), QByteArray("changed"));
        QVERIFY(QFileInfo::exists(m_dir.filePath(kept.first() + "/VintrasolSQL.db")));
        QCOMPARE(TestFile::read(m_dir.filePath(kept.first() + "/reportInfo/B2/1.xml")),
                 QByteArray("newer report"));
        QCOMPARE(restarts.count(), 1);
        QVERIFY(m_w->isEnabled());
        QCOMPARE(patientCount(), 2);
        QCOMPARE(TestFile::read("images/1.bmp"), QByteArray("first image"));
        QCOMPARE(TestFile::read("images/3.bmp"), QByteArray("newer image"));
        QVERIFY(QFileInfo::exists("images/icon"));
        // The reports are those of the backup.
        QCOMPARE(TestFile::read("reportInfo/A1/1.xml"), QByteArray("report of A"));
        QVERIFY(!QFileInfo::exists("reportInfo/B2"));
    }

    void exportNamesTheArchiveZip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain name") << "backup"
                                    << "backup.zip";
        QTest::newRow("with .zip") << "backup.zip"
                                   << "backup.zip";
        QTest::newRow("dotted folder, plain name") << "a.b/backup"
                                                   << "a.b/backup.zip";
        QTest::newRow("another extension kept") << "backup.bak"
                                                << "backup.bak";
    }

    void exportNamesTheArchiveZip()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFile::remove(m_dir.filePath(written));
        addPatient(*m_db, "A", "1");
        QVERIFY(QDir().mkpath(m_dir.filePath("a.b")));
        openManager();
        m_chosen = m_dir.filePath(typed);
        button("output_data")->click();
        waitForBusyText("患者数据导出成功");
        QVERIFY(QFileInfo(m_dir.filePath(written)).isFile());
        if (typed != written)
            QVERIFY(!QFileInfo::exists(m_chosen));
        QCOMPARE(m_starts, QStringList{QString()});
        QFile::remove(m_dir.filePath(written));
    }

    // "backup" typed while backup.zip exists: the dialog comes back with
    // backup.zip chosen, so that it is the dialog that asks about replacing
    // it; cancelled there, the older archive stays.
    void exportAsksAgainBeforeAZipOfThatNameIsReplaced()
    {
        addPatient(*m_db, "A", "1");
        TestFile::put(m_dir.filePath("backup.zip"), "an older archive");
        openManager();
        m_chosen = m_dir.filePath("backup");
        DialogSeam::setSaveFile(
            [this](QWidget *, const QString &, const QString &start, const QString &, QString *) {
                m_starts << start;
                return m_starts.size() == 1 ? m_chosen : QString();
            });
        button("output_data")->click();
        QCOMPARE(m_starts, QStringList({QString(), m_dir.filePath("backup.zip")}));
        QVERIFY(m_w->isEnabled());
        QCOMPARE(TestFile::read(m_dir.filePath("backup.zip")), QByteArray("an older archive"));
        QVERIFY(!QFileInfo::exists(m_chosen));
    }

    // The images folder turns immutable after the first move: the import
    // fails and cannot put the old files back. Work must not go on over the
    // half-restored set: the sensor stays held, every window is blocked, and
    // the notice names where the old files are kept and asks for a restart
    // (not for another try).
    void failedRollBackHoldsEverythingUntilARestart()
    {
        addPatient(*m_db, "A", "1");
        TestFile::put("images/1.bmp", "first image");
        openManager();
        m_chosen = m_dir.filePath("backup.zip");
        button("output_data")->click();
        waitForBusyText("患者数据导出成功");
        TestFile::put("images/1.bmp", "changed");

        const QString images = m_dir.filePath("images");
        // Asked first: without the right the import succeeds and the
        // failure below is never shown.
        const QString probe = m_dir.filePath("immutable-probe");
        QVERIFY(QDir().mkpath(probe));
        const bool canLock = QProcess::execute("chattr", {"+i", probe}) == 0;
        QProcess::execute("chattr", {"-i", probe});
        QDir(probe).removeRecursively();
        if (!canLock)
            QSKIP_PRIVILEGE("chattr +i is not available here");
        const QStringList earlier = QDir(m_dir.path()).entryList({"images-before-import-*"}, QDir::Dirs);
        bool immutable = false;
        PatientArchive::setStepHookForTesting([&](const QString &at) {
            if (at == QLatin1String("moved 1"))
                immutable = QProcess::execute("chattr", {"+i", images}) == 0;
        });
        QSignalSpy holds(m_w.get(), &Patient::sensorHold);
        button("input_data")->click();
        QTRY_VERIFY_WITH_TIMEOUT(busyBox()->text().contains("原有数据未能全部恢复。"), 20000);
        QProcess::execute("chattr", {"-i", images});
        QVERIFY(immutable);
        QStringList kept = QDir(m_dir.path()).entryList({"images-before-import-*"}, QDir::Dirs);
        for (const QString &old : earlier)
            kept.removeAll(old);
        QCOMPARE(kept.size(), 1);
        const QString folder = m_dir.filePath(kept.first());
        QCOMPARE(TestFile::read(folder + "/1.bmp"), QByteArray("changed"));
        const QString text = busyBox()->text();
        QVERIFY2(text.startsWith("患者数据导入失败。\n"), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder)), qPrintable(text));
        QVERIFY2(text.endsWith("传感器和数据保存已暂停，请重新启动程序。"), qPrintable(text));
        QVERIFY2(!text.contains("请重试"), qPrintable(text));
        // Held: the sensor was never released, nothing of the manager is
        // usable and the box blocks every other window.
        QCOMPARE(holds.size(), 1);
        QCOMPARE(holds.first().first().toBool(), true);
        QVERIFY(!m_w->isEnabled());
        QVERIFY(busyBox()->isVisible());
        QCOMPARE(busyBox()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(m_restarts, 0);
        const QList<QAbstractButton *> buttons = busyBox()->buttons();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QString("重新启动"));
        buttons.first()->click();
        QTRY_COMPARE(m_restarts, 1);
        QCOMPARE(holds.size(), 1);
        // The next start puts it back.
        QCOMPARE(int(ImportJournal::recover(images).state), int(ImportJournal::Recovery::State::RolledBack));
        QCOMPARE(TestFile::read("images/1.bmp"), QByteArray("changed"));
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
        QTest::newRow("trigger in the database")
            << "db_trigger.zip"
            << "压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。";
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
        TestFile::put("images/1.bmp", "kept");
        const QByteArray database = TestFile::read("images/VintrasolSQL.db");
        const QStringList beside = QDir(m_dir.path()).entryList({"images?*"}, QDir::AllEntries);
        openManager();
        QSignalSpy restarts(m_w.get(), &Patient::restart_signal);
        m_chosen = QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/") + fixture;
        button("input_data")->click();
        waitForBusyText("患者数据导入失败，请重试！\n" + reason);
        QVERIFY(m_w->isEnabled());
        // The result shows above the manager, with the focus.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(busyBox()));
        QCOMPARE(TestFile::read("images/1.bmp"), QByteArray("kept"));
        QCOMPARE(TestFile::read("images/VintrasolSQL.db"), database);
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
        waitForBusyText("患者数据导出失败：文件夹不可写");
        QVERIFY(m_w->isEnabled());
        QVERIFY(!QFileInfo::exists(m_chosen));
    }

    // A report the archive cannot carry is named; the backup does not say
    // it is done without it.
    void exportNamesAReportItCannotTake()
    {
        addPatient(*m_db, "A", "1");
        const QString report = PRINT::FILEMANAGER::print_file_manager::reportsFolder() + "/A1/3:4.xml";
        TestFile::put(report, "<report/>");
        openManager();
        m_chosen = m_dir.filePath("without-a-report.zip");
        button("output_data")->click();
        waitForBusyText(QString("患者数据导出失败：该报告文件的名称无法存入压缩包\n") + QChar(0x200E) +
                        PathText::shown(report));
        QVERIFY(m_w->isEnabled());
        QVERIFY(!QFileInfo::exists(m_chosen));
    }

    // A full USB stick is named as such, not as something to try again.
    void exportToAFullDiskSaidTryAgain()
    {
        SmallDisk stick(QStringLiteral("1m"));
        if (!stick.isMounted())
            QSKIP_PRIVILEGE("mounting a small file system needs root");
        addPatient(*m_db, "A", "1");
        // Noise does not deflate: the archive needs about its 2 MB.
        QByteArray noise(2 << 20, Qt::Uninitialized);
        quint32 x = 12345;
        for (char &c : noise) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        TestFile::put("images/1.bmp", noise);
        openManager();
        m_chosen = stick.filePath("backup.zip");
        button("output_data")->click();
        waitForBusyText("患者数据导出失败：磁盘已满");
        QVERIFY(m_w->isEnabled());
        QVERIFY(!QFileInfo::exists(m_chosen));
        // The box can be closed once the export has ended.
        QVERIFY(busyBox()->buttons().first()->isVisible());
    }
};

QTEST_MAIN(tst_PatientDataArchive)
#include "tst_patientdataarchive.moc"
