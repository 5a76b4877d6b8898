/*
 * Qt Test cases for the editpatient window over a freshly reset main database. Each test inserts a
 * patient through Model and opens the window on that id with open(). It then edits fields or
 * presses buttons and reads the patients row back with stored(). Notices are captured by a
 * recorder the tests can drop and recreate. The window is destroyed before the Model in cleanup,
 * and init clears notices and resets the databases before the Model is reopened.
 */
#include "DatabaseHold.h"
#include "ReadValue.h"
#include "PatientTestData.h"
#include "TestSupport.h"
#include "doctorname.h"
#include "editpatient.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QClipboard>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// The patient edit window over a real main database.
class tst_EditPatient : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    // Held by pointer so a test can destroy it to let real notices appear, then create a new one.
    std::unique_ptr<NoticeRecorder> m_notices = std::make_unique<NoticeRecorder>();
    std::unique_ptr<Model> m_db;
    // Each open() replaces the previous window, which destroys it.
    std::unique_ptr<editpatient> m_w;

    template <typename T> T *field(const char *name) const { return m_w->findChild<T *>(name); }
    // The column name is spliced into the SQL text while the id is bound. The result is the first
    // value as a string.
    QString stored(const char *column, int id) const
    {
        return scalar(QString("SELECT %1 FROM patients WHERE id = ?").arg(column), {id}).toString();
    }
    // extra is what the doctor button shows when the stored doctor is empty, as
    // showsTheRecordAndSavesEdits expects. The wait makes sure the window is mapped before any
    // clicks.
    void open(const QString &id, const QString &extra = QStringLiteral("EXTRA"))
    {
        m_w = std::make_unique<editpatient>();
        m_w->setPatient(id, extra);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }

private slots:
    void init()
    {
        m_notices->clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
    }
    void cleanup()
    {
        // The window goes first, so it is gone before the Model and its connection are released.
        m_w.reset();
        m_db.reset();
    }

    // A patient who could not be read is told as such, not shown as one
    // without data.
    void unreadPatientIsToldNotShownEmpty()
    {
        // readValue unwraps the insert's result into the new id.
        const int id = readValue(
            m_db->insertPatient("138", kDoctor, "Li", "2", "1990-02-03", "none", "1", "", "Nurse N"));
        {
            // A 50 ms busy timeout, so the read under the hold below fails quickly.
            QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
            own.close();
            own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        }
        {
            const DatabaseHold hold("images/VintrasolSQL.db", StoreFailure::DatabaseInUse);
            QVERIFY(hold.ok());
            // The id is zero-padded to six digits, so 7 becomes "000007". Other tests pass it
            // unpadded.
            open(QString::number(id).rightJustified(6, '0'));
        }
        QCOMPARE(m_notices->texts(), QStringList{"未能读取：数据库正被其他程序使用"});
        QCOMPARE(field<QLineEdit>("name")->text(), QString());
        // The failed read left the stored row untouched.
        QCOMPARE(stored("name", id), QString("Li"));
    }

    void showsTheRecordAndSavesEdits()
    {
        const int id = readValue(
            m_db->insertPatient("138", kDoctor, "Li", "2", "1990-02-03", "none", "1", "", "Nurse N"));
        open(QString::number(id).rightJustified(6, '0'));
        QCOMPARE(m_w->windowTitle(), QString("编辑患者"));
        QCOMPARE(field<QLineEdit>("name")->text(), QString("Li"));
        QVERIFY(field<QRadioButton>("women")->isChecked());
        QCOMPARE(field<QDateEdit>("birth")->date(), QDate(1990, 2, 3));
        // A birth date cannot be set after today.
        QCOMPARE(field<QDateEdit>("birth")->maximumDate(), QDate::currentDate());
        QCOMPARE(field<QLabel>("deal_date")->text(), QDate::currentDate().toString("yyyy-MM-dd"));
        // An empty doctor shows the stand-in, which a save then stores.
        QCOMPARE(field<QPushButton>("doctor")->text(), QString("EXTRA"));
        QCOMPARE(field<QPushButton>("nurse")->text(), QString("Nurse N"));
        // The appointment part stays hidden in this window.
        QVERIFY(field<QWidget>("appointment")->isHidden());

        field<QLineEdit>("name")->setText("Li Wei");
        field<QRadioButton>("man")->setChecked(true);
        // Clearing the phone checks that an empty value is stored as empty.
        field<QLineEdit>("phone")->setText("");
        QSignalSpy named(m_w.get(), &editpatient::selectPatientName);
        QSignalSpy closed(m_w.get(), &editpatient::sPageEnable);
        field<QPushButton>("save")->click();
        // A single recorded notice shows that the save did one update.
        QCOMPARE(m_notices->texts(), QStringList{"更新成功"});
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.first().first().toString(), QString("Li Wei"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(m_w->isHidden());
        QCOMPARE(stored("name", id), QString("Li Wei"));
        QCOMPARE(stored("gender", id), QString("1"));
        QCOMPARE(stored("phone", id), QString(""));
        QCOMPARE(stored("doctor", id), QString("EXTRA"));
        // Saving keeps the star value stored at insertion.
        QCOMPARE(stored("star", id), QString("1"));
        QVERIFY(field<QLabel>("save_time")->text().startsWith("保存成功 "));
    }

    // A form feed pasted from a PDF would make every report of the patient
    // unreadable: it never enters a field, so never the database.
    void pastedControlCharacterReachedTheDatabase()
    {
        const int id = addPatient(*m_db, "A");
        open(QString::number(id));
        for (const char *name : {"name", "phone", "allergy"}) {
            auto *edit = field<QLineEdit>(name);
            edit->selectAll();
            // Each paste replaces the selection with text holding form feed 0x0c and unit
            // separator 0x1f. Both must be dropped, leaving "LiQing".
            QApplication::clipboard()->setText(QString("Li\x0cQing\x1f"));
            edit->paste();
            QCOMPARE(edit->text(), QString("LiQing"));
        }
        field<QPushButton>("save")->click();
        QCOMPARE(m_notices->texts(), QStringList{"更新成功"});
        QCOMPARE(stored("name", id), QString("LiQing"));
        // The allergy field is stored in the "allergic" column.
        QCOMPARE(stored("allergic", id), QString("LiQing"));
    }

    void starToggles()
    {
        const int id = addPatient(*m_db, "A");
        open(QString::number(id));
        // Each press writes at once, without a save, and flips the stored value.
        field<QPushButton>("star")->click();
        QCOMPARE(stored("star", id), QString("1"));
        field<QPushButton>("star")->click();
        QCOMPARE(stored("star", id), QString("0"));
        QCOMPARE(m_notices->texts(), QStringList({"更新成功", "更新成功"}));
    }

    // Nothing was loaded: neither a save nor a star may claim success, and
    // the window still closes and names the typed patient.
    void patientNotFoundRefusesWrites()
    {
        const int id = addPatient(*m_db, "A");
        // The next id was never inserted, so nothing loads.
        open(QString::number(id + 1));
        QCOMPARE(field<QPushButton>("doctor")->text(), QString("EXTRA"));
        field<QPushButton>("star")->click();
        field<QLineEdit>("name")->setText("typed");
        QSignalSpy named(m_w.get(), &editpatient::selectPatientName);
        field<QPushButton>("save")->click();
        QCOMPARE(m_notices->texts(), QStringList({"更新失败", "更新失败"}));
        // The first notice is shown for 2000 ms.
        QCOMPARE(m_notices->notices().first().ms, 2000);
        QCOMPARE(named.count(), 1);
        QVERIFY(m_w->isHidden());
        // The failed save added no row and left the existing one unchanged.
        QCOMPARE(scalar("SELECT COUNT(*) FROM patients").toInt(), 1);
        QCOMPARE(stored("name", id), QString("A"));
    }

    void unparsableBirthdayKeptUnlessEdited()
    {
        const int id = addPatient(*m_db, "A");
        // Stores a date that cannot parse, bypassing the window.
        QVERIFY(exec("UPDATE patients SET birthday = '1990-13-45' WHERE id = ?", {id}));
        open(QString::number(id));
        // A save without touching the date writes back the raw stored text.
        field<QPushButton>("save")->click();
        QCOMPARE(stored("birthday", id), QString("1990-13-45"));

        open(QString::number(id));
        // Once the date is edited, the save writes it as yyyy-MM-dd.
        field<QDateEdit>("birth")->setDate(QDate(2001, 4, 5));
        field<QPushButton>("save")->click();
        QCOMPARE(stored("birthday", id), QString("2001-04-05"));
    }

    void doctorAndNurseComeFromTheNameInput()
    {
        const int id = addPatient(*m_db, "A");
        open(QString::number(id));
        for (const char *button : {"doctor", "nurse"}) {
            field<QPushButton>(button)->click();
            doctorname *input = nullptr;
            // Unlike nameInput in the clinic tests, this loop keeps the last visible dialog it
            // finds.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<doctorname *>(w); d && d->isVisible())
                    input = d;
            QVERIFY(input);
            input->findChild<QLineEdit *>("name")->setText(QString("Dr ") + button);
            input->findChild<QPushButton *>("sure")->click();
            QCOMPARE(field<QPushButton>(button)->text(), QString("Dr ") + button);
        }
        field<QPushButton>("save")->click();
        QCOMPARE(stored("doctor", id), QString("Dr doctor"));
        QCOMPARE(stored("nurse", id), QString("Dr nurse"));
    }

    void secondSaveDuringTheNoticeIsIgnored()
    {
        const int id = addPatient(*m_db, "A");
        open(QString::number(id));
        // Real notices this time: the save's notice runs its own event loop.
        m_notices.reset();
        QSignalSpy named(m_w.get(), &editpatient::selectPatientName);
        QPushButton *save = field<QPushButton>("save");
        QTimer::singleShot(100, save, &QPushButton::click);
        save->click();
        // A new recorder replaces the dropped one before the checks, so cleanup and later tests
        // have one again.
        m_notices = std::make_unique<NoticeRecorder>();
        QCOMPARE(named.count(), 1);
    }

    void calendarLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("expected");
        QTest::newRow("en") << "en" << int(QLocale::English);
        // Only "en" switches the calendar. Another value, or no stored setting, leaves it Chinese.
        QTest::newRow("french") << "french" << int(QLocale::Chinese);
        QTest::newRow("none") << "" << int(QLocale::Chinese);
    }

    void calendarLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, expected);
        // With an empty language, no settings row is inserted at all.
        if (!language.isEmpty())
            QVERIFY(exec("INSERT INTO settinginfo (phone, language) VALUES ('456', ?)", {language}));
        // Built without setPatient: the calendar language is fixed when the window is constructed.
        editpatient w;
        QCOMPARE(int(w.findChild<QDateEdit *>("birth")->calendarWidget()->locale().language()), expected);
    }
};

QTEST_MAIN(tst_EditPatient)
#include "tst_editpatient.moc"
