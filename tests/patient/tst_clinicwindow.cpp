#include "AppConstants.h"
#include "Doctor.h"
#include "Localconfig.h"
#include "PatientTestData.h"
#include "TestSupport.h"
#include "doctorname.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// The clinic information window over a real main database.
class tst_ClinicWindow : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    std::unique_ptr<Model> m_db;

    template <typename T> static T *field(Doctor &w, const char *name) { return w.findChild<T *>(name); }
    static QString shown(Doctor &w, const char *name)
    {
        if (auto *b = field<QPushButton>(w, name))
            return b->text();
        return field<QLabel>(w, "address")->text();
    }
    static QStringList stored(const QString &doctor)
    {
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
        QSqlQuery q(db);
        q.prepare("SELECT clinicname, cliniccode, imgpath FROM personalinfo WHERE doctorphone = ?");
        q.addBindValue(doctor);
        QStringList out;
        while (q.exec() && q.next()) {
            out << q.value(0).toString() << q.value(1).toString() << q.value(2).toString();
            break;
        }
        return out;
    }
    static doctorname *nameInput()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<doctorname *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    static void answer(const QString &text)
    {
        doctorname *input = nameInput();
        QVERIFY(input);
        input->findChild<QLineEdit *>("name")->setText(text);
        input->findChild<QPushButton *>("sure")->click();
    }

private slots:
    void init()
    {
        m_notices.clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
    }
    void cleanup() { m_db.reset(); }

    void defaultsAreStoredAsShownOnFirstSave()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        QCOMPARE(shown(w, "clinic_name"), QString("Kavrel影像系统"));
        QCOMPARE(shown(w, "clinic_code"), kDoctor);
        QCOMPARE(shown(w, "address"), QString("无地址信息"));
        QVERIFY(field<QLabel>(w, "save_time")->isHidden());

        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("保存成功 "));
        QVERIFY(w.isHidden());
        QCOMPARE(stored(kDoctor), QStringList({"Kavrel影像系统", kDoctor, "无地址信息"}));
    }

    void editedFactsUpdateTheRow()
    {
        QVERIFY(m_db->insertPersonalInfo(kDoctor, "Old", "N1", ""));
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        // An empty stored address shows the default.
        QCOMPARE(shown(w, "address"), QString("无地址信息"));
        QCOMPARE(shown(w, "clinic_name"), QString("Old"));

        field<QPushButton>(w, "clinic_name")->click();
        QCOMPARE(nameInput()->findChild<QLabel *>("hint")->text(), QString("请输入诊所名："));
        answer("New clinic");
        field<QPushButton>(w, "clinic_code")->click();
        answer("N2");
        QTest::mouseClick(field<QLabel>(w, "address"), Qt::LeftButton);
        QCOMPARE(nameInput()->findChild<QLabel *>("hint")->text(), QString("请输入诊所地址:"));
        answer("1 Main Street");
        QCOMPARE(shown(w, "address"), QString("1 Main Street"));

        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("更新成功 "));
        QCOMPARE(stored(kDoctor), QStringList({"New clinic", "N2", "1 Main Street"}));
    }

    // Another program holds the database: the save is not shown as done, the
    // window keeps what was typed, and the save after the hold updates the
    // one row instead of adding a second.
    void saveWhileDatabaseHeldKeepsWindowAndTyping()
    {
        QVERIFY(m_db->insertPersonalInfo(kDoctor, "Old", "N1", ""));
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        field<QPushButton>(w, "clinic_name")->click();
        answer("New clinic");
        {
            QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
            own.close();
            own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
        holder.setDatabaseName("images/VintrasolSQL.db");
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(m_notices.texts(), QStringList{"未能保存：数据库正被其他程序使用"});
        QCOMPARE(altered.count(), 0);
        QVERIFY(w.isVisible());
        QCOMPARE(shown(w, "clinic_name"), QString("New clinic"));
        hold.exec("ROLLBACK");
        hold = QSqlQuery();
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("other program");

        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("更新成功 "));
        QCOMPARE(scalar("SELECT COUNT(*) FROM personalinfo").toInt(), 1);
        QCOMPARE(stored(kDoctor), QStringList({"New clinic", "N1", "无地址信息"}));
    }

    // The result wait keeps events flowing: a second press meanwhile must not
    // store or signal again.
    void secondSaveDuringTheWaitIsIgnored()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        QSignalSpy altered(&w, &Doctor::alterDoctor);
        QPushButton *save = field<QPushButton>(w, "save");
        QTimer::singleShot(100, save, &QPushButton::click);
        save->click();
        QCOMPARE(altered.count(), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM personalinfo").toInt(), 1);
    }

    void addressAlignment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("right");
        QTest::newRow("Persian") << "Persian" << true;
        QTest::newRow("Arabic") << "Arabic" << true;
        QTest::newRow("french") << "french" << false;
        QTest::newRow("ch") << "ch" << false;
    }

    void addressAlignment()
    {
        QFETCH(QString, language);
        QFETCH(bool, right);
        Localconfig config;
        QVERIFY(config.insertLanguage(language, QString::fromLatin1(kInstallationKey)));
        Doctor w;
        QCOMPARE(bool(field<QLabel>(w, "address")->alignment() & Qt::AlignRight), right);
    }
};

QTEST_MAIN(tst_ClinicWindow)
#include "tst_clinicwindow.moc"
