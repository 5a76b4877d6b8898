// Registration and password recovery windows against a real main database.

#include "Forget.h"
#include "ReadValue.h"
#include "LanguageFit.h"
#include "Model.h"
#include "PrivilegeSkip.h"
#include "Register.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace
{

// Looks up a child widget by object name and type, searching the whole tree under the window. If
// it is missing, qFatal ends the whole run. A renamed widget therefore stops at once with its name
// printed, and callers may use the result without a null check.
template <typename T> T *part(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Writes the text through setText rather than typing, so no key events are sent. A missing field
// name is fatal through part.
void fill(QWidget *window, const char *name, const QString &text)
{
    part<QLineEdit>(window, name)->setText(text);
}

QString text(QWidget *window, const char *name)
{
    return part<QLineEdit>(window, name)->text();
}

// Accounts present before every test.
const QString kDoctor = QStringLiteral("13600000001");
// The seeded doctor's recovery answers are "1234" and "5678", as inserted in initTestCase. Rows
// that expect a reset or a lockout rely on those answers.
const QString kDoctorPassword = QStringLiteral("0012ab");
// The two twin accounts share the same password and the same answers "9999" and "8888". Recovery
// rows can then check that matching answers reset only the account whose phone was typed.
const QString kTwinA = QStringLiteral("13600000002");
const QString kTwinB = QStringLiteral("13600000003");
const QString kTwinPassword = QStringLiteral("twin-pass");

// kDatabase is the main database file, relative to the working directory. kSeed is the copy taken
// once after seeding, so each test can start from it without hashing again.
const QString kDatabase = QStringLiteral("images/VintrasolSQL.db");
const QString kSeed = QStringLiteral("seed.db");

// These are the exact stylesheet strings the result label is compared to. kRed marks a refused
// recovery and kPassword marks a shown new password. The comparison is plain string equality, so
// even spacing must match.
const QString kRed = QStringLiteral("color: rgb(255, 0, 0);");
const QString kPassword = QStringLiteral("color: rgb(120, 220, 140);");

} // namespace

// Qt Test runs each private slot as a test. initTestCase runs once, init runs before every test,
// and each *_data slot supplies the rows of the slot of the same name.
class tst_LoginAccounts : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};
    NoticeRecorder m_notices;

private slots:
    void initTestCase();
    void init();

    void registration_data();
    void registration();
    void mismatchKeepsEarlierTip();
    void databaseFailureKeepsForm();
    void pressingAgainDuringSuccessPause();
    void cancelDuringSuccessPauseClosesAtOnce();
    void closingEmptiesForm();

    void recovery_data();
    void recovery();
    void recoveryLocksAPhoneOutAfterFiveFailures();
    void heldOrReadOnlyDatabaseIsToldAndCountsNoTry_data();
    void heldOrReadOnlyDatabaseIsToldAndCountsNoTry();
    void recoveredPasswordIsReadableAndSelectable();
    void questionsFitTheirLabels_data();
    void questionsFitTheirLabels();
    void recoveryReplacesPassword();
    void answersAreFixedOnceThePasswordShows();
    void newPasswordShownWholeInEveryLanguage_data();
    void newPasswordShownWholeInEveryLanguage();
    void closingForgetsShownPassword();
    void recoveryOpensCentredAndReopensWhereItWas();
};

void tst_LoginAccounts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The success pause is kept short for every test. The two tests that lengthen it set it back
    // to 20 ms before their checks, so a failing check cannot leave the longer pause for later
    // tests.
    Register::setSuccessPauseMs(20);

    // Hashing is slow on purpose: seed the accounts once and start every test
    // from a copy of that database.
    resetDatabases();
    {
        // The block ends the Model's lifetime before the file is copied to the seed.
        // ensureDefaultAdmin creates the "admin" account that the "taken" rows of
        // registration_data rely on.
        Model model;
        QVERIFY(model.ensureDefaultAdmin());
        QVERIFY(model.insertDoctor(kDoctor, kDoctorPassword, QStringLiteral("1234"), QStringLiteral("5678")));
        QVERIFY(model.insertDoctor(kTwinA, kTwinPassword, QStringLiteral("9999"), QStringLiteral("8888")));
        QVERIFY(model.insertDoctor(kTwinB, kTwinPassword, QStringLiteral("9999"), QStringLiteral("8888")));
    }
    // QFile::copy refuses to overwrite an existing file, so a seed left from an earlier run is
    // removed first.
    QFile::remove(kSeed);
    QVERIFY(QFile::copy(kDatabase, kSeed));
}

void tst_LoginAccounts::init()
{
    // Because QFile::copy will not overwrite, the copy below only succeeds if the database file is
    // gone after resetDatabases. The check therefore also proves the reset happened. This restores
    // the doctors table that databaseFailureKeepsForm drops.
    resetDatabases();
    QVERIFY(QFile::copy(kSeed, kDatabase));
}

// Columns: hint is whether the password-mismatch label shows, tip is the expected tip text (empty
// means the tip stays hidden), and stored is whether a login for the phone and password works
// afterwards.
void tst_LoginAccounts::registration_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("password2");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("tip"); // empty: hidden
    QTest::addColumn<bool>("stored");

    // This local named fill hides the helper of the same name inside this function only. The
    // function never calls the helper.
    const QString fill = QStringLiteral("请完善注册信息！");
    const QString taken = QStringLiteral("用户名已存在！");
    QTest::newRow("complete") << "13500000001"
                              << "pw1"
                              << "pw1"
                              << "1"
                              << "2" << false << "" << true;
    // The phone is not trimmed or checked for digits: three blanks become an account that logs in
    // with exactly "   ".
    QTest::newRow("phone of blanks stored as typed") << "   "
                                                     << "pw"
                                                     << "pw"
                                                     << "1"
                                                     << "2" << false << "" << true;
    QTest::newRow("phone of letters") << "doctor"
                                      << "pw"
                                      << "pw"
                                      << "1"
                                      << "2" << false << "" << true;
    // Two empty passwords do not raise the mismatch hint. They still count as missing input, so
    // the fill tip shows and nothing is stored.
    QTest::newRow("both passwords empty count as equal") << "13500000002"
                                                         << ""
                                                         << ""
                                                         << "1"
                                                         << "2" << false << fill << false;
    // Everything but the passwords is empty, yet only the hint shows and the tip stays hidden. The
    // mismatch check wins over the emptiness check.
    QTest::newRow("mismatch reported before emptiness") << ""
                                                        << "a"
                                                        << "b"
                                                        << ""
                                                        << "" << true << "" << false;
    QTest::newRow("mismatch in letter case") << "13500000003"
                                             << "pw"
                                             << "PW"
                                             << "1"
                                             << "2" << true << "" << false;
    QTest::newRow("phone empty") << ""
                                 << "pw"
                                 << "pw"
                                 << "1"
                                 << "2" << false << fill << false;
    QTest::newRow("answer 1 empty") << "13500000004"
                                    << "pw"
                                    << "pw"
                                    << ""
                                    << "2" << false << fill << false;
    QTest::newRow("answer 2 empty") << "13500000005"
                                    << "pw"
                                    << "pw"
                                    << "1"
                                    << "" << false << fill << false;
    // "admin" exists from ensureDefaultAdmin, so it is refused as a taken name, like any seeded
    // phone.
    QTest::newRow("default account taken") << "admin"
                                           << "x"
                                           << "x"
                                           << "1"
                                           << "2" << false << taken << false;
    QTest::newRow("taken whatever the password") << kDoctor << kDoctorPassword << kDoctorPassword << "1"
                                                 << "2" << false << taken << false;
}

void tst_LoginAccounts::registration()
{
    QFETCH(QString, phone);
    QFETCH(QString, password);
    QFETCH(QString, password2);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    QFETCH(bool, hint);
    QFETCH(QString, tip);
    QFETCH(bool, stored);

    // This is taken before the window acts. For rows whose phone already exists, the "still
    // unknown" check in the else branch is skipped, because the seeded account is expected to
    // stay.
    const bool existed = readValue(Model().checkLogin(phone, password)) != Model::UnknownPhone;
    Register window;
    window.show();
    QSignalSpy closed(&window, &Register::windowClose);
    fill(&window, "phone", phone);
    fill(&window, "password", password);
    fill(&window, "password2", password2);
    fill(&window, "answer1", answer1);
    fill(&window, "answer2", answer2);

    // The click returns only after the handler, including any success pause, has finished. That is
    // why the stored branch can already expect the window to be hidden.
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);

    QCOMPARE(part<QLabel>(&window, "hint")->isVisible(), hint);
    QCOMPARE(part<QLabel>(&window, "tip")->isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(part<QLabel>(&window, "tip")->text(), tip);

    Model model;
    if (stored) {
        QVERIFY(!window.isVisible());
        // At least one windowClose is required, not exactly one, because the close at the end of
        // the success pause can report itself more than once (see
        // cancelDuringSuccessPauseClosesAtOnce).
        QVERIFY(closed.count() >= 1);
        QCOMPARE(readValue(model.checkLogin(phone, password)), int(Model::PasswordMatch));
        // After a stored registration every field has been emptied, even though the window object
        // lives on hidden.
        for (const char *edit : {"phone", "password", "password2", "answer1", "answer2"})
            QVERIFY2(text(&window, edit).isEmpty(), edit);
    } else {
        QVERIFY(window.isVisible());
        QCOMPARE(closed.count(), 0);
        // A refused form keeps what was typed, so the user can correct it. Only the phone and the
        // first answer are sampled.
        QCOMPARE(text(&window, "phone"), phone);
        QCOMPARE(text(&window, "answer1"), answer1);
        if (!existed)
            QCOMPARE(readValue(model.checkLogin(phone, password)), int(Model::UnknownPhone));
    }
}

// A refused "taken" registration is followed by a mismatch on the same form. The hint appears, but
// the tip from the first press stays visible with its old text; the mismatch path neither hides
// nor rewrites it.
void tst_LoginAccounts::mismatchKeepsEarlierTip()
{
    Register window;
    window.show();
    fill(&window, "phone", QStringLiteral("admin"));
    fill(&window, "password", QStringLiteral("x"));
    fill(&window, "password2", QStringLiteral("x"));
    fill(&window, "answer1", QStringLiteral("1"));
    fill(&window, "answer2", QStringLiteral("2"));
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
    QCOMPARE(part<QLabel>(&window, "tip")->text(), QStringLiteral("用户名已存在！"));

    fill(&window, "password2", QStringLiteral("y"));
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
    QVERIFY(part<QLabel>(&window, "hint")->isVisible());
    QVERIFY(part<QLabel>(&window, "tip")->isVisible());
    QCOMPARE(part<QLabel>(&window, "tip")->text(), QStringLiteral("用户名已存在！"));
}

void tst_LoginAccounts::databaseFailureKeepsForm()
{
    Register window;
    window.show();
    {
        // The table is dropped through the window's named connection after the window exists, so
        // only the later insert fails. The query is scoped so it is destroyed before the click.
        // init restores the table for the next test.
        QSqlQuery drop(QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol")));
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE doctors")));
    }
    fill(&window, "phone", QStringLiteral("13500000009"));
    fill(&window, "password", QStringLiteral("pw"));
    fill(&window, "password2", QStringLiteral("pw"));
    fill(&window, "answer1", QStringLiteral("1"));
    fill(&window, "answer2", QStringLiteral("2"));
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);

    // On a failed write the form stays open with its input, shows the database tip and never shows
    // register_ok.
    QVERIFY(window.isVisible());
    QCOMPARE(part<QLabel>(&window, "tip")->text(), QStringLiteral("数据库更新失败，请稍后重试！"));
    QVERIFY(part<QLabel>(&window, "tip")->isVisible());
    QVERIFY(!part<QLabel>(&window, "register_ok")->isVisible());
    QCOMPARE(text(&window, "phone"), QStringLiteral("13500000009"));
    QCOMPARE(text(&window, "password"), QStringLiteral("pw"));
}

void tst_LoginAccounts::pressingAgainDuringSuccessPause()
{
    // A 300 ms pause leaves room for the timer below, which fires 20 ms in. The timer runs while
    // the first click is still inside the success pause, so the lambda sees the window in
    // mid-pause.
    Register::setSuccessPauseMs(300);
    Register window;
    window.show();
    fill(&window, "phone", QStringLiteral("13500000010"));
    fill(&window, "password", QStringLiteral("pw"));
    fill(&window, "password2", QStringLiteral("pw"));
    fill(&window, "answer1", QStringLiteral("1"));
    fill(&window, "answer2", QStringLiteral("2"));

    QString tipDuringPause;
    bool okShown = false;
    // The window is the context object, so the timer is dropped if the window goes away first. The
    // second press made here is answered with the fill tip instead of a second registration.
    QTimer::singleShot(20, &window, [&] {
        okShown = part<QLabel>(&window, "register_ok")->isVisible();
        QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
        tipDuringPause = part<QLabel>(&window, "tip")->text();
    });
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
    // The pause is set back before any check, so a failed check below does not slow later tests.
    Register::setSuccessPauseMs(20);

    QVERIFY(okShown);
    QCOMPARE(tipDuringPause, QStringLiteral("请完善注册信息！"));
    QVERIFY(!window.isVisible());
    // The window is hidden by now, so isVisible would be false whatever the tip did. isVisibleTo
    // shows that the tip itself was hidden.
    QVERIFY(!part<QLabel>(&window, "tip")->isVisibleTo(&window));
    QCOMPARE(readValue(Model().checkLogin(QStringLiteral("13500000010"), QStringLiteral("pw"))),
             int(Model::PasswordMatch));
}

void tst_LoginAccounts::cancelDuringSuccessPauseClosesAtOnce()
{
    Register::setSuccessPauseMs(300);
    Register window;
    window.show();
    // The spy is connected before any click, so it counts both the close caused by the cancel and
    // the later one at the end of the pause.
    QSignalSpy closed(&window, &Register::windowClose);
    fill(&window, "phone", QStringLiteral("13500000011"));
    fill(&window, "password", QStringLiteral("pw"));
    fill(&window, "password2", QStringLiteral("pw"));
    fill(&window, "answer1", QStringLiteral("1"));
    fill(&window, "answer2", QStringLiteral("2"));

    bool visibleAfterCancel = true;
    int closedAfterCancel = 0;
    // Fires 20 ms into the 300 ms success pause. Cancel hides the window and emits windowClose
    // exactly once right away, as recorded in the two locals.
    QTimer::singleShot(20, &window, [&] {
        QTest::mouseClick(part<QPushButton>(&window, "cancel"), Qt::LeftButton);
        visibleAfterCancel = window.isVisible();
        closedAfterCancel = closed.count();
    });
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
    Register::setSuccessPauseMs(20);

    QVERIFY(!visibleAfterCancel);
    QCOMPARE(closedAfterCancel, 1);
    // The pending close still reports itself when the pause ends.
    QVERIFY(closed.count() > 1);
    QVERIFY(!window.isVisible());
}

// Builds a refused form with the hint showing, then closes it as the title bar would. Reopening
// must show empty fields and no hint, tip or register_ok label.
void tst_LoginAccounts::closingEmptiesForm()
{
    Register window;
    window.show();
    fill(&window, "phone", QStringLiteral("admin"));
    fill(&window, "password", QStringLiteral("a"));
    fill(&window, "password2", QStringLiteral("b"));
    fill(&window, "answer1", QStringLiteral("1"));
    QTest::mouseClick(part<QPushButton>(&window, "register_2"), Qt::LeftButton);
    QVERIFY(part<QLabel>(&window, "hint")->isVisible());

    // The spy starts after the click, so it counts only the close.
    QSignalSpy closed(&window, &Register::windowClose);
    window.close(); // title bar
    QCOMPARE(closed.count(), 1);
    window.show();
    for (const char *edit : {"phone", "password", "password2", "answer1", "answer2"})
        QVERIFY2(text(&window, edit).isEmpty(), edit);
    for (const char *label : {"hint", "tip", "register_ok"})
        QVERIFY2(!part<QLabel>(&window, label)->isVisible(), label);
}

// reset names the account whose password must change. none is a null string, meaning no account
// changes in that row.
void tst_LoginAccounts::recovery_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");  // the shown text
    QTest::addColumn<QString>("reset"); // the account whose password changes, if any

    const QString incomplete = QStringLiteral("请完整填写答案！");
    const QString wrong = QStringLiteral("回答错误！");
    const QString none;
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << kRed << incomplete << none;
    QTest::newRow("phone empty") << ""
                                 << "1234"
                                 << "5678" << kRed << incomplete << none;
    QTest::newRow("first empty") << kDoctor << ""
                                 << "5678" << kRed << incomplete << none;
    QTest::newRow("second empty") << kDoctor << "1234"
                                  << "" << kRed << incomplete << none;
    // Answers are compared as typed, without trimming. Blanks, a trailing blank or answers in
    // swapped fields are all wrong, not missing.
    QTest::newRow("blanks are answers") << kDoctor << " "
                                        << " " << kRed << wrong << none;
    QTest::newRow("swapped fields") << kDoctor << "5678"
                                    << "1234" << kRed << wrong << none;
    QTest::newRow("trailing blank") << kDoctor << "1234 "
                                    << "5678" << kRed << wrong << none;
    // Answers belong to a phone: kDoctor's answers under a twin's phone are wrong.
    QTest::newRow("another doctor's phone") << kTwinA << "1234"
                                            << "5678" << kRed << wrong << none;
    // An unknown phone gets the same message as wrong answers, so the reply does not tell whether
    // the phone exists.
    QTest::newRow("unknown phone") << "13999999999"
                                   << "1234"
                                   << "5678" << kRed << wrong << none;
    // For a match the label holds only the leading sentence. The password itself goes to the
    // separate newPassword field.
    QTest::newRow("match") << kDoctor << "1234"
                           << "5678" << kPassword << "您的新密码是：" << kDoctor;
    QTest::newRow("doctors sharing answers each recover their own")
        << kTwinB << "9999"
        << "8888" << kPassword << "您的新密码是：" << kTwinB;
}

void tst_LoginAccounts::recovery()
{
    QFETCH(QString, phone);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(QString, reset);

    Forget window;
    window.show();
    fill(&window, "phone", phone);
    fill(&window, "answer1", answer1);
    fill(&window, "answer2", answer2);
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);

    // The result label is visible in every row, refused or not. Only its style and text differ.
    QLabel *result = part<QLabel>(&window, "passwords");
    QVERIFY(result->isVisible());
    QCOMPARE(result->styleSheet(), style);
    QCOMPARE(result->text(), text);
    // The password stands in a field of its own, and only after a match.
    QLineEdit *password = part<QLineEdit>(&window, "newPassword");
    QCOMPARE(password->isVisible(), !reset.isEmpty());
    if (!reset.isEmpty())
        QCOMPARE(readValue(Model().checkLogin(reset, password->text())), int(Model::PasswordMatch));

    // Only the named account changes its password.
    Model model;
    // After a reset the reset account's old password becomes WrongPassword and every other seeded
    // account still logs in. For the twin row, this shows the shared answers did not reset the
    // other twin.
    const QVector<QPair<QString, QString>> accounts = {
        {kDoctor, kDoctorPassword}, {kTwinA, kTwinPassword}, {kTwinB, kTwinPassword}};
    for (const auto &account : accounts)
        QCOMPARE(readValue(model.checkLogin(account.first, account.second)),
                 int(account.first == reset ? Model::WrongPassword : Model::PasswordMatch));
}

void tst_LoginAccounts::recoveryLocksAPhoneOutAfterFiveFailures()
{
    // Each attempt always sends "1234" as the first answer and returns the label text after the
    // click.
    const auto attempt = [](Forget &window, const QString &phone, const QString &answer2) {
        fill(&window, "phone", phone);
        fill(&window, "answer1", QStringLiteral("1234"));
        fill(&window, "answer2", answer2);
        QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
        return part<QLabel>(&window, "passwords")->text();
    };
    const QString wrong = QStringLiteral("回答错误！");
    const QString locked = QStringLiteral("尝试次数过多，请15分钟后再试！");
    {
        Forget window;
        window.show();
        // Four wrong answers in a row only say wrong. The fifth failure already answers with the
        // lock message.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(attempt(window, kDoctor, QString::number(1000 + i)), wrong);
        QCOMPARE(attempt(window, kDoctor, QStringLiteral("0000")), locked);
        // The right answers no longer help for this phone...
        QCOMPARE(attempt(window, kDoctor, QStringLiteral("5678")), locked);
        // ...while other phones are not affected.
        QVERIFY(attempt(window, kTwinA, QStringLiteral("8888")) == wrong);
    }
    // A restart keeps the lock.
    forgetDatabaseConnections();
    // After the connections are forgotten, a new window still finds the lock, so it is stored in a
    // database and not in memory. No reset happened, so the old password still works.
    Forget restarted;
    restarted.show();
    QCOMPARE(attempt(restarted, kDoctor, QStringLiteral("5678")), locked);
    QCOMPARE(readValue(Model().checkLogin(kDoctor, kDoctorPassword)), int(Model::PasswordMatch));
}

void tst_LoginAccounts::heldOrReadOnlyDatabaseIsToldAndCountsNoTry_data()
{
    QTest::addColumn<QString>("answer2");
    // held means a second connection keeps an exclusive transaction open. Otherwise the file is
    // made read-only. told is the exact expected message.
    QTest::addColumn<bool>("held"); // else read-only
    QTest::addColumn<QString>("told");
    QTest::newRow("held, right answers") << "5678" << true << "数据库正被其他程序使用";
    QTest::newRow("held, wrong answers") << "0000" << true << "数据库正被其他程序使用";
    QTest::newRow("reset cannot be written") << "5678" << false << "数据库为只读";
}

void tst_LoginAccounts::heldOrReadOnlyDatabaseIsToldAndCountsNoTry()
{
    QFETCH(QString, answer2);
    QFETCH(bool, held);
    QFETCH(QString, told);
    const QString file = QStringLiteral("images/VintrasolSQL.db");
    Forget window;
    window.show();
    QString shown;
    {
        // Opening is off, so this fetches the window's connection without opening it. It is closed
        // so the option below applies the next time it opens. The 50 ms busy timeout makes a held
        // database fail quickly instead of waiting.
        QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
        own.close();
        own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
        QSqlQuery hold(holder);
        bool immutable = false;
        if (held) {
            holder.setDatabaseName(file);
            QVERIFY(holder.open());
            hold = QSqlQuery(holder);
            // BEGIN EXCLUSIVE on the second connection keeps the file locked until the ROLLBACK
            // below.
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        } else {
            // For root, whom file modes do not stop, the file is made immutable.
            immutable = QProcess::execute("chattr", {"+i", file}) == 0;
        }
        fill(&window, "phone", kDoctor);
        fill(&window, "answer1", QStringLiteral("1234"));
        fill(&window, "answer2", answer2);
        QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
        shown = part<QLabel>(&window, "passwords")->text();
        // Cleanup runs before any check so a failure cannot leave the file locked or immutable.
        // The query and the handle are reset before removeDatabase, because Qt warns when a
        // connection is removed while still in use.
        if (immutable)
            QProcess::execute("chattr", {"-i", file});
        hold.exec("ROLLBACK");
        hold = QSqlQuery();
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("other program");
        // The skip comes after cleanup, when neither a lock nor a read-only file could be made.
        if (!held && !immutable)
            QSKIP_PRIVILEGE("no way to make the database read-only here");
    }
    QCOMPARE(shown, told);
    QVERIFY(!part<QLineEdit>(&window, "newPassword")->isVisible());
    // The recoverylock table in the config database stays empty: a try refused by the database is
    // not counted, even with wrong answers.
    QCOMPARE(readRowTexts("VintrasolSQL_config.db", "SELECT * FROM recoverylock"), QList<QStringList>());
    QCOMPARE(readValue(Model().checkLogin(kDoctor, kDoctorPassword)), int(Model::PasswordMatch));
}

void tst_LoginAccounts::recoveredPasswordIsReadableAndSelectable()
{
    Forget window;
    window.show();
    fill(&window, "phone", kDoctor);
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
    QLineEdit *result = part<QLineEdit>(&window, "newPassword");
    // The password field is read-only yet selectable, so the user can copy the whole value. Its
    // font must be fixed pitch.
    QVERIFY(result->isReadOnly());
    result->selectAll();
    QCOMPARE(result->selectedText(), result->text());
    QVERIFY(QFontInfo(result->font()).fixedPitch());

    // Contrast against the window's background rgb(26,26,26), as the WCAG
    // relative-luminance ratio; 4.5 is the usual floor for text.
    const QRegularExpression rgb(QStringLiteral("rgb\\((\\d+), (\\d+), (\\d+)\\)"));
    // The first "rgb(r, g, b)" in the field's stylesheet is parsed. The pattern expects exactly
    // one space after each comma.
    const QRegularExpressionMatch m = rgb.match(result->styleSheet());
    QVERIFY(m.hasMatch());
    const auto luminance = [](int r, int g, int b) {
        const auto channel = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    };
    const double text = luminance(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // For 26 per channel, v = 0.102 and ((0.102 + 0.055) / 1.055)^2.4 ≈ 0.0103. The ratio then
    // needs a text luminance of at least 4.5 × 0.0603 − 0.05 ≈ 0.221.
    const double background = luminance(26, 26, 26);
    QVERIFY2((text + 0.05) / (background + 0.05) >= 4.5, qPrintable(result->styleSheet()));
}

void tst_LoginAccounts::questionsFitTheirLabels_data()
{
    QTest::addColumn<QString>("translation");
    // A null translation means the source texts, with no translator installed.
    QTest::newRow("source") << QString();
    QTest::newRow("English") << QStringLiteral("language/Language_EN.qm");
}

void tst_LoginAccounts::questionsFitTheirLabels()
{
    QFETCH(QString, translation);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        // The translator is installed before the window is built, so the window is constructed
        // with translated texts.
        QCoreApplication::installTranslator(&translator);
    }
    Forget window;
    window.show();
    // It is removed right after showing, before the local translator is destroyed, so later tests
    // see source texts. For the source row, nothing was installed and removeTranslator has no
    // effect.
    QCoreApplication::removeTranslator(&translator);
    for (const char *name : {"label_phone", "label_4", "label_3"}) {
        QLabel *label = part<QLabel>(&window, name);
        const QRect area = label->contentsRect();
        // The text is wrapped within the label's contents rect. The space it needs must fit that
        // rect in both width and height, so no question is cut off.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                 qPrintable(QStringLiteral("%1: %2").arg(name, label->text())));
        QVERIFY(label->font().pointSize() >= 8);
    }
}

void tst_LoginAccounts::recoveryReplacesPassword()
{
    Forget window;
    window.show();
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);

    const QString fresh = part<QLineEdit>(&window, "newPassword")->text();
    // A recovered password is 8 to 10 characters long.
    QVERIFY2(fresh.size() >= 8 && fresh.size() <= 10, qPrintable(fresh));

    Model model;
    QCOMPARE(readValue(model.checkLogin(kDoctor, kDoctorPassword)), int(Model::WrongPassword));
    QCOMPARE(readValue(model.checkLogin(kDoctor, fresh)), int(Model::PasswordMatch));

    // A second OK must not hand out yet another password: the one written
    // down stays in force, and OK now closes the window.
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(readValue(model.checkLogin(kDoctor, fresh)), int(Model::PasswordMatch));

    // A new showing recovers afresh.
    window.show();
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
    const QString again = part<QLineEdit>(&window, "newPassword")->text();
    // After a new showing the same answers give a fresh, different password, and the previous one
    // stops working.
    QVERIFY(!again.isEmpty() && again != fresh);
    QCOMPARE(readValue(model.checkLogin(kDoctor, fresh)), int(Model::WrongPassword));
    QCOMPARE(readValue(model.checkLogin(kDoctor, again)), int(Model::PasswordMatch));
}

void tst_LoginAccounts::answersAreFixedOnceThePasswordShows()
{
    Forget window;
    window.show();
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);
    // The kPassword style confirms recovery succeeded before the read-only checks.
    QCOMPARE(part<QLabel>(&window, "passwords")->styleSheet(), kPassword);
    for (const char *name : {"phone", "answer1", "answer2"})
        QVERIFY2(part<QLineEdit>(&window, name)->isReadOnly(), name);

    // Typing is refused; only a new showing opens the answers again.
    QLineEdit *answer2 = part<QLineEdit>(&window, "answer2");
    answer2->setFocus();
    // Real key events go to the focused read-only field and leave its text unchanged.
    QTest::keyClicks(answer2, QStringLiteral("0"));
    QCOMPARE(answer2->text(), QStringLiteral("5678"));
    // Closing and showing again makes the three fields editable and hides the password field.
    window.close();
    window.show();
    for (const char *name : {"phone", "answer1", "answer2"})
        QVERIFY2(!part<QLineEdit>(&window, name)->isReadOnly(), name);
    QVERIFY(!part<QLineEdit>(&window, "newPassword")->isVisible());
}

void tst_LoginAccounts::newPasswordShownWholeInEveryLanguage_data()
{
    // The rows come from LanguageFit and include the translation column fetched below.
    LanguageFit::addLanguageRows();
}

void tst_LoginAccounts::newPasswordShownWholeInEveryLanguage()
{
    QFETCH(QString, translation);
    // The returned value is kept until the test ends and must test true before the window is
    // built.
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    Forget window;
    window.show();
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);

    QLabel *sentence = part<QLabel>(&window, "passwords");
    QLineEdit *field = part<QLineEdit>(&window, "newPassword");
    QVERIFY(sentence->isVisible() && field->isVisible());
    // An empty string from labelOverflow means the sentence fits its label. Otherwise it holds the
    // text printed on failure.
    const QString overflow = LanguageFit::labelOverflow(sentence);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    QVERIFY(sentence->font().pointSize() >= 8);
    // Both widgets must lie inside the window and must not overlap.
    QVERIFY(window.rect().contains(sentence->geometry()) && window.rect().contains(field->geometry()));
    QVERIFY(!sentence->geometry().intersects(field->geometry()));
    // Right to left the sentence reads first from the right.
    QCOMPARE(sentence->x() > field->x(), window.layoutDirection() == Qt::RightToLeft);
    // Only the source and English rows check wording. Other languages are checked for layout only.
    if (translation.isEmpty())
        QVERIFY(sentence->text().contains(QStringLiteral("新")));
    else if (translation.endsWith(QLatin1String("_EN.qm")))
        QVERIFY2(sentence->text().contains(QStringLiteral("new"), Qt::CaseInsensitive),
                 qPrintable(sentence->text()));

    // Room for the longest password (ten characters) in the widest letters
    // and digits there are, inside QLineEdit's own two-pixel margins.
    const QFontMetrics metrics(field->font());
    // The loop runs over ASCII '0' to 'z'. isLetterOrNumber drops the punctuation in between,
    // leaving digits and both letter cases. For example, if the contents width is 200 with no text
    // margins, room is 196, so a widest advance of 12 passes (120 ≤ 196) and 20 fails (200 > 196).
    int widest = 0;
    for (char c = '0'; c <= 'z'; ++c)
        if (QChar(c).isLetterOrNumber())
            widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    const QMargins margins = field->textMargins();
    const int room = field->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
    QVERIFY2(10 * widest <= room, qPrintable(QStringLiteral("%1 of %2").arg(10 * widest).arg(room)));
    // The actual password must also fit, and it must still log in.
    QVERIFY(metrics.horizontalAdvance(field->text()) <= room);
    QCOMPARE(readValue(Model().checkLogin(kDoctor, field->text())), int(Model::PasswordMatch));
}

void tst_LoginAccounts::closingForgetsShownPassword()
{
    Forget window;
    window.show();
    QSignalSpy closed(&window, &Forget::windowClose);
    fill(&window, "phone", kDoctor);
    fill(&window, "answer1", QStringLiteral("1234"));
    fill(&window, "answer2", QStringLiteral("5678"));
    QTest::mouseClick(part<QPushButton>(&window, "do_2"), Qt::LeftButton);

    // Cancel after a successful recovery hides the window and emits windowClose once.
    QTest::mouseClick(part<QPushButton>(&window, "cancel"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(text(&window, "phone").isEmpty());
    QVERIFY(text(&window, "answer1").isEmpty());
    QVERIFY(text(&window, "answer2").isEmpty());
    QLabel *result = part<QLabel>(&window, "passwords");
    // Since the window is hidden, isVisibleTo checks the label's own state. The success sentence
    // and the password field are cleared as well, so reopening does not show the old password.
    QVERIFY(!result->isVisibleTo(&window));
    QVERIFY(!result->text().contains(QStringLiteral("您的新密码是")));
    QVERIFY(part<QLineEdit>(&window, "newPassword")->text().isEmpty());
}

void tst_LoginAccounts::recoveryOpensCentredAndReopensWhereItWas()
{
    // It takes the centred login window's place, not the screen's corner.
    Forget window;
    window.show();
    // Geometry is read only once the window is exposed, so it reflects the real placement.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // The window centre must be within one pixel of the centre of the screen's available area,
    // which allows for rounding with odd sizes.
    QVERIFY(qAbs(window.geometry().center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(window.geometry().center().y() - available.center().y()) <= 1);

    const QPoint dragged = window.pos() + QPoint(30, 20);
    // The window is moved 30 px right and 20 px down, closed and shown again. It must reappear at
    // the moved position rather than being centred again.
    window.move(dragged);
    window.close();
    window.show();
    QCOMPARE(window.pos(), dragged);
}

// QTEST_MAIN supplies main, creating the application and running the slots. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_LoginAccounts)
#include "tst_registration_recovery.moc"
