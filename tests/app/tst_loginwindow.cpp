// The login window with its real main window, prompt, databases and the
// registration and recovery windows it opens.

#include "AppSettings.h"
#include "AppShutdown.h"
#include "AskDialog.h"
#include "DatabaseHold.h"
#include "Forget.h"
#include "Localconfig.h"
#include "Login.h"
#include "Model.h"
#include "Reading.h"
#include "Register.h"
#include "ReadValue.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

namespace
{

// Looks up a descendant of window by type and object name; findChild searches recursively by
// default. A missing child ends the whole test process through qFatal instead of failing one
// check, so a renamed control in the form stops every test at once. Callers can therefore use the
// result without a null check.
template <typename T> T *part(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// The visible top-level window of type T, or null.
template <typename T> T *shown()
{
    // Only top-level widgets are scanned, so a T that is embedded as a child is never found.
    // Hidden instances are skipped, which is why cleanup only needs to hide windows. When several
    // T are visible, the first in the application's list is returned.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

// These accessors keep the form's object names in one place; a renamed control aborts through
// part.
QLineEdit *phoneField(Login &login)
{
    return part<QLineEdit>(&login, "phone");
}
QLineEdit *passwordField(Login &login)
{
    return part<QLineEdit>(&login, "password");
}
QCheckBox *rememberBox(Login &login)
{
    return part<QCheckBox>(&login, "checkBox");
}

// Types as a user does, so edits of a remembered login are seen.
void type(QLineEdit *field, const QString &text)
{
    // Clears the field by selecting everything and sending a real Backspace rather than calling
    // setText. Qt emits textEdited only for user edits, so handlers that react to editing a
    // remembered login run as they would for a person. On an empty field the Backspace does
    // nothing.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Both fields are filled by keystrokes, but the box is set with setChecked, which emits toggled
// but not clicked. Whatever the login click opens is already present when this returns: callers
// inspect the top-level windows at once, without waiting.
void logIn(Login &login, const QString &phone, const QString &password, bool remember)
{
    type(phoneField(login), phone);
    type(passwordField(login), password);
    rememberBox(login)->setChecked(remember);
    QTest::mouseClick(part<QPushButton>(&login, "login"), Qt::LeftButton);
}

// The prompt's message is the QLabel named "text" inside the dialog.
QString promptText(AskDialog *prompt)
{
    return part<QLabel>(prompt, "text")->text();
}

// This doctor is inserted at the end of firstStartCreatesDefaultAccount. Later slots log in with
// it, and two of them insert it again if checkLogin reports UnknownPhone. The data rows derive
// near misses from it: " " + kDoctor, "SECRET1" and "Secret1 ".
const QString kDoctor = QStringLiteral("13800000001");
const QString kPassword = QStringLiteral("Secret1");

} // namespace

// The slots share one working directory and databases that are reset only once, in initTestCase.
// Later slots therefore depend on what earlier ones leave behind, above all the kDoctor account.
// init clears only the notices and the remembered login.
class tst_Login : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    // Collects the notices the program raises; the tests compare its texts() and the ms of each
    // notice.
    NoticeRecorder m_notices;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest runs private slots in declaration order, so this one runs first and creates the
    // accounts the following slots log in with.
    void firstStartCreatesDefaultAccount();
    void signWhileTheFirstStartMakesTheAccount();
    void poolThreadsMadeAfterTheFirstPaintBeforeTheMainWindow();
    void login_data();
    void login();
    void pointerBusyWhileTheManagerIsMade();
    void promptAnswer_data();
    void promptAnswer();
    void windowButtons_data();
    void windowButtons();
    void returnKey_data();
    void returnKey();
    void drag_data();
    void drag();
    void opensCentredAndReopensWhereItWas();

    // Each of these first logs in with the box ticked, because init has just stored an empty
    // remembered login.
    void rememberedLoginSurvivesRestart();
    void untickedBoxForgets();
    void failedLoginKeepsRemembered();
    void passwordResetEndsRemembered();
    void editingPlaceholder_data();
    void editingPlaceholder();
    void unreadRememberedLoginIsKept();

    // Runs the once-per-process shutdown: keep it last.
    void closeButtonShutsDown();
    void lockedDatabaseIsNoUnknownUser();
};

// The success pause is cut to 20 ms so slots that reach the registration window stay quick. The
// databases are reset before any Login exists, and a non-empty admin password is required by the
// default-account rows and by the first slot.
void tst_Login::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Register::setSuccessPauseMs(20);
    resetDatabases();
    QVERIFY(!AppSettings::adminPassword().isEmpty());
}

// Stores an empty remembered phone and password, so each slot starts with nothing remembered. A
// failed store stops the slot at once instead of letting it run on stale state.
void tst_Login::init()
{
    m_notices.clear();
    QVERIFY(Localconfig().updateRememberedPassword(QString(), QString()));
}

// Windows are hidden, not deleted, so a main window or dialog left by a slot drops out of
// shown<T>(). Several slots also call this between simulated starts, to clear the screen as a
// restart would.
void tst_Login::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
}

void tst_Login::firstStartCreatesDefaultAccount()
{
    const QString admin = QStringLiteral("admin");
    const QString password = AppSettings::adminPassword();
    // Before any Login exists the default account is absent, so the window's constructor is what
    // creates it.
    QCOMPARE(readValue(Model().checkLogin(admin, password)), int(Model::UnknownPhone));

    Login login;
    // Constructing the window must neither show it nor open the main window; only the account is
    // written.
    QVERIFY(!login.isVisible());
    QVERIFY(!shown<Reading>());
    QCOMPARE(readValue(Model().checkLogin(admin, password)), int(Model::PasswordMatch));
    // Nothing shows the account's password in the clear.
    QVERIFY(phoneField(login)->text().isEmpty());
    QVERIFY(passwordField(login)->text().isEmpty());

    // Leaves kDoctor registered for every later slot.
    QVERIFY(Model().insertDoctor(kDoctor, kPassword, QStringLiteral("1234"), QStringLiteral("5678")));
}

// What the start sign showed, as it was shown.
struct StartSignWatch : QObject {
    int shows = 0;
    QStringList doctorsWhenShown;
    int cursor = -1;
    QString text;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("startSign")) {
            ++shows;
            // The first cell of the first row; QList::value gives an empty string instead of
            // failing when the query returns no row.
            doctorsWhenShown << readRowTexts(
                                    QStringLiteral("images/VintrasolSQL.db"),
                                    QStringLiteral("SELECT count(*) FROM doctors WHERE phone = 'admin'"))
                                    .value(0)
                                    .value(0);
            // Only the top override cursor is read; -1 means no override cursor was set when the
            // sign appeared.
            cursor = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
            text = qobject_cast<QLabel *>(object)->text();
        }
        return false;
    }
};

// Hidden top-level widgets are included, so null means the sign widget no longer exists, not
// merely that it is invisible.
QWidget *startSign()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("startSign"))
            return w;
    return nullptr;
}

// The first start hashes the default account's secrets for seconds before
// its first window: a sign and the busy pointer are up before that, and gone
// once the login window is painted. A later start shows none.
void tst_Login::signWhileTheFirstStartMakesTheAccount()
{
    // Deleting the admin row through a connection of its own turns the next Login into a first
    // start. The handle is closed and then reset before removeDatabase, because Qt warns when a
    // connection is removed while a QSqlDatabase copy still refers to it.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sign test"));
    other.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("DELETE FROM doctors WHERE phone = 'admin'")));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("sign test"));

    StartSignWatch watch;
    qApp->installEventFilter(&watch);
    {
        Login first;
        // The count "0" shows the sign was up before the account was written, and the wait cursor
        // was set at that time. When the constructor returns, the cursor is already restored but
        // the sign stays until the window is shown and painted.
        QCOMPARE(watch.shows, 1);
        QCOMPARE(watch.doctorsWhenShown, QStringList{"0"});
        QCOMPARE(watch.cursor, int(Qt::WaitCursor));
        QCOMPARE(watch.text, QStringLiteral("正在启动…"));
        QVERIFY(startSign() && startSign()->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        first.show();
        // QTRY_VERIFY keeps processing events until the sign widget has been destroyed, or the
        // default timeout runs out.
        QTRY_VERIFY(!startSign());
    }
    // The admin row now exists, so this start shows no sign and shows stays at 1.
    Login later;
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    qApp->removeEventFilter(&watch);
    QCOMPARE(watch.shows, 1);
    QCOMPARE(readValue(Model().checkLogin(QStringLiteral("admin"), AppSettings::adminPassword())),
             int(Model::PasswordMatch));
}

// The threads of the process, from the kernel's own list.
int threadCount()
{
    // Linux keeps one directory per thread under /proc/self/task, so the entry count is the thread
    // count.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void tst_Login::poolThreadsMadeAfterTheFirstPaintBeforeTheMainWindow()
{
    // The program's pool, before any window: no thread is kept yet.
    QThreadPool *pool = QThreadPool::globalInstance();
    // With 100 as the maximum, a later count above 100 can only mean the pool started its threads.
    // An expiry timeout other than -1 means idle pool threads still expire at this point.
    pool->setMaxThreadCount(100);
    QVERIFY(pool->expiryTimeout() != -1);
    const int before = threadCount();

    Login login;
    login.show();
    // Shown, not yet painted: the window costs the start no thread.
    QVERIFY(!shown<Reading>());
    QVERIFY(pool->expiryTimeout() != -1);
    // Allows some growth for Qt's own threads; on failure the message gives the number of new
    // threads.
    QVERIFY2(threadCount() < before + 10, qPrintable(QString::number(threadCount() - before)));

    // Once painted, the main window follows with every pool thread made
    // and kept: its image work never needs a new one.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            // Any Reading counts here, hidden or not, because the slot waits for its creation
            // rather than for its display. The lambda is called again on each poll, for up to 60
            // s.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<Reading *>(w))
                    return true;
            return false;
        }(),
        60000);
    // -1 keeps pool threads alive for good, and more than 100 threads means every pool thread was
    // started.
    QCOMPARE(pool->expiryTimeout(), -1);
    QVERIFY2(threadCount() > 100, qPrintable(QString::number(threadCount())));
}

void tst_Login::login_data()
{
    // confirm says whether the prompt shows its confirm button; in these rows only the
    // unknown-phone prompt does.
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("prompt"); // empty: no prompt
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("loggedIn");

    const QString unknown = QStringLiteral("用户名不存在，请注册！");
    const QString wrong = QStringLiteral("密码错误！");
    QTest::newRow("default account") << "admin" << AppSettings::adminPassword() << "" << false << true;
    QTest::newRow("registered doctor") << kDoctor << kPassword << "" << false << true;
    QTest::newRow("unknown phone") << "13999999999" << kPassword << unknown << true << false;
    // The phone is not trimmed: " 13800000001" does not match kDoctor and counts as an unknown
    // phone.
    QTest::newRow("phone with a leading blank") << " " + kDoctor << kPassword << unknown << true << false;
    QTest::newRow("wrong password") << kDoctor << "Secret2" << wrong << false << false;
    QTest::newRow("password in other case") << kDoctor << "SECRET1" << wrong << false << false;
    QTest::newRow("password with a trailing blank") << kDoctor << "Secret1 " << wrong << false << false;
    // A blank field gives neither a prompt nor a login; the window simply stays up.
    QTest::newRow("empty password") << kDoctor << ""
                                    << "" << false << false;
    QTest::newRow("empty phone") << "" << kPassword << "" << false << false;
}

void tst_Login::login()
{
    QFETCH(QString, phone);
    QFETCH(QString, password);
    QFETCH(QString, prompt);
    QFETCH(bool, confirm);
    QFETCH(bool, loggedIn);

    // The remember box is left unticked, so these rows never change the stored login.
    Login login;
    login.show();
    logIn(login, phone, password, false);

    AskDialog *ask = shown<AskDialog>();
    QCOMPARE(ask != nullptr, !prompt.isEmpty());
    if (ask) {
        QCOMPARE(promptText(ask), prompt);
        QCOMPARE(part<QPushButton>(ask, "do_this")->isVisible(), confirm);
        QVERIFY(part<QPushButton>(ask, "cancel")->isVisible());
    }

    Reading *main = shown<Reading>();
    QCOMPARE(main != nullptr, loggedIn);
    if (main) {
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        // The main window opens maximized and disabled, and it carries the phone exactly as typed.
        QVERIFY(!main->isEnabled()); // until the patient manager reports its closing
        QCOMPARE(main->currentDoctorPhone(), phone);
    }
    // Every check hides the window; an incomplete form is no check.
    const bool checked = !phone.isEmpty() && !password.isEmpty();
    // For example, "empty phone" gives checked false, so the window stays visible. "wrong
    // password" gives checked true, so the window is hidden behind its prompt.
    QCOMPARE(login.isVisible(), !checked);
}

// The four ways the tests leave a prompt; Q_DECLARE_METATYPE lets QTest keep the value in a data
// column.
enum class Answer { Confirm, Cancel, Escape, TitleBar };
Q_DECLARE_METATYPE(Answer)

// The pointer's shape when the patient manager is first shown.
class ManagerShown : public QObject
{
public:
    // -1 until the first Show of the matching object; afterwards the guard keeps that first value.
    int shape = -1;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The class is matched by its meta-object name, so no header for it is needed. Having no
        // override cursor is recorded as the arrow.
        if (shape < 0 && event->type() == QEvent::Show &&
            qstrcmp(watched->metaObject()->className(), "Patient") == 0)
            shape = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape())
                                                   : int(Qt::ArrowCursor);
        return false;
    }
};

void tst_Login::pointerBusyWhileTheManagerIsMade()
{
    Login login;
    login.show();
    ManagerShown watch;
    // The filter is installed only around the login, so only the Show caused by that click is
    // seen.
    qApp->installEventFilter(&watch);
    logIn(login, kDoctor, kPassword, false);
    qApp->removeEventFilter(&watch);
    QVERIFY(shown<Reading>());
    // Busy while the login builds the manager, the arrow again once it is up.
    QCOMPARE(watch.shape, int(Qt::WaitCursor));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_Login::promptAnswer_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("registration");

    // The password "x" never matches. Only the unknown-phone rows confirm, because the
    // wrong-password prompt shows no confirm button.
    QTest::newRow("no account, confirm") << "x"
                                         << "13999999999" << Answer::Confirm << true;
    QTest::newRow("no account, cancel") << "x"
                                        << "13999999999" << Answer::Cancel << false;
    QTest::newRow("no account, Escape") << "x"
                                        << "13999999999" << Answer::Escape << false;
    QTest::newRow("no account, title bar") << "x"
                                           << "13999999999" << Answer::TitleBar << false;
    QTest::newRow("wrong password, cancel") << "x" << kDoctor << Answer::Cancel << false;
    QTest::newRow("wrong password, Escape") << "x" << kDoctor << Answer::Escape << false;
    QTest::newRow("wrong password, title bar") << "x" << kDoctor << Answer::TitleBar << false;
}

void tst_Login::promptAnswer()
{
    QFETCH(QString, password);
    QFETCH(QString, phone);
    QFETCH(Answer, answer);
    QFETCH(bool, registration);

    Login login;
    login.show();
    logIn(login, phone, password, false);
    AskDialog *ask = shown<AskDialog>();
    QVERIFY(ask);
    // While the prompt is up the login window is hidden. Each answer must hide the prompt again,
    // and only confirming leads to registration.
    QVERIFY(!login.isVisible());

    switch (answer) {
    case Answer::Confirm:
        QTest::mouseClick(part<QPushButton>(ask, "do_this"), Qt::LeftButton);
        break;
    case Answer::Cancel:
        QTest::mouseClick(part<QPushButton>(ask, "cancel"), Qt::LeftButton);
        break;
    case Answer::Escape:
        QTest::keyClick(ask, Qt::Key_Escape);
        break;
    case Answer::TitleBar:
        // close() goes through the dialog's close event, as the title bar's close button would.
        ask->close();
        break;
    }
    QVERIFY(!ask->isVisible());
    QVERIFY(!shown<Reading>());

    Register *reg = shown<Register>();
    QCOMPARE(reg != nullptr, registration);
    QCOMPARE(login.isVisible(), !registration);
    // Closing the registration window brings the hidden login window back.
    if (reg) {
        reg->close();
        QVERIFY(login.isVisible());
    }
}

void tst_Login::windowButtons_data()
{
    // The name is kept as a QByteArray so that constData can be passed to part.
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("register") << QByteArray("register_2");
    QTest::newRow("forgot password") << QByteArray("forget");
}

void tst_Login::windowButtons()
{
    QFETCH(QByteArray, button);

    Login login;
    login.show();
    QTest::mouseClick(part<QPushButton>(&login, button.constData()), Qt::LeftButton);
    QVERIFY(!login.isVisible());
    // The casts give the two branches of the conditional one common type.
    QWidget *window = button == "forget" ? static_cast<QWidget *>(shown<Forget>())
                                         : static_cast<QWidget *>(shown<Register>());
    QVERIFY(window);
    window->close();
    QVERIFY(login.isVisible());
}

void tst_Login::returnKey_data()
{
    // The key is stored as an int and turned back into Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("Return") << int(Qt::Key_Return) << kPassword << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kPassword << true;
    // With an empty password, Return neither logs in nor opens a prompt.
    QTest::newRow("Return with empty password") << int(Qt::Key_Return) << "" << false;
}

void tst_Login::returnKey()
{
    QFETCH(int, key);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);

    Login login;
    login.show();
    type(phoneField(login), kDoctor);
    type(passwordField(login), password);
    // The key goes to the password field, where focus would be after typing.
    QTest::keyClick(passwordField(login), Qt::Key(key));

    QCOMPARE(shown<Reading>() != nullptr, loggedIn);
    QVERIFY(!shown<AskDialog>());
    QCOMPARE(login.isVisible(), !loggedIn);
}

void tst_Login::drag_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("moves");

    // The panel, a label and the picture drag the window, while controls that take clicks keep the
    // mouse to themselves.
    QTest::newRow("panel") << QByteArray("widget_3") << true;
    QTest::newRow("label") << QByteArray("label_2") << true;
    QTest::newRow("picture") << QByteArray("label_4") << true;
    QTest::newRow("button") << QByteArray("login") << false;
    QTest::newRow("field") << QByteArray("phone") << false;
    QTest::newRow("check box") << QByteArray("checkBox") << false;
}

void tst_Login::drag()
{
    QFETCH(QByteArray, target);
    QFETCH(bool, moves);

    Login login;
    // Moving before show gives the window a known place on screen; the start point is read after
    // show, once the window has its real position.
    login.move(100, 100);
    login.show();
    const QPoint start = login.pos();
    QWidget *w = part<QWidget>(&login, target.constData());

    const QPoint local = w->rect().center();
    const QPoint global = w->mapToGlobal(local);
    const QPoint step(30, 20);
    // The events are sent straight to the widget so that the exact local and global points are
    // used. The move carries no button() but holds LeftButton in buttons(), as a real drag does.
    // For example, a window at start moves to start + (30, 20).
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, local + step, global + step, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local + step, global + step, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &move);
    QApplication::sendEvent(w, &release);

    QCOMPARE(login.pos(), moves ? start + step : start);
}

void tst_Login::opensCentredAndReopensWhereItWas()
{
    Login login;
    login.show();
    const QRect available = login.screen()->availableGeometry();
    QCOMPARE(login.geometry().center().x(), available.center().x());
    // QRect::center rounds odd sizes down, so the vertical centres may differ by one pixel.
    QVERIFY(qAbs(login.geometry().center().y() - available.center().y()) <= 1);

    // Registering or recovering a password hides it; it comes back in place.
    const QPoint dragged = login.pos() + QPoint(30, 20);
    login.move(dragged);
    login.close();
    login.show();
    // close() only hides the window, so showing it again keeps the dragged position.
    QCOMPARE(login.pos(), dragged);
}

void tst_Login::rememberedLoginSurvivesRestart()
{
    {
        Login first;
        first.show();
        logIn(first, kDoctor, kPassword, true);
        // The scope destroys this window before the restart; cleanup then hides the main window it
        // opened.
        QVERIFY(shown<Reading>());
    }
    cleanup();

    // The configuration keeps a token, never the password.
    Localconfig config;
    QCOMPARE(readValue(config.getRememberedPhone()), kDoctor);
    const QString stored = readValue(config.getRememberedPassword());
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains(kPassword));

    // Two starts prove that logging in with the remembered login keeps it usable for the start
    // after.
    for (int start = 0; start < 2; ++start) {
        Login next;
        next.show();
        QCOMPARE(phoneField(next)->text(), kDoctor);
        // The field holds the placeholder, masked by the password echo mode, instead of any real
        // password.
        QCOMPARE(passwordField(next)->text(), Login::rememberedPlaceholder());
        QCOMPARE(passwordField(next)->echoMode(), QLineEdit::Password);
        QVERIFY(rememberBox(next)->isChecked());

        QTest::mouseClick(part<QPushButton>(&next, "login"), Qt::LeftButton);
        QVERIFY(!shown<AskDialog>());
        Reading *main = shown<Reading>();
        QVERIFY(main);
        QCOMPARE(main->currentDoctorPhone(), kDoctor);
        cleanup();
    }
}

void tst_Login::untickedBoxForgets()
{
    {
        Login first;
        // The window is never shown; the keystrokes and the click still reach its widgets, because
        // they are sent to them directly.
        logIn(first, kDoctor, kPassword, true);
    }
    cleanup();
    {
        Login second;
        QVERIFY(rememberBox(second)->isChecked());
        // The preloaded phone and placeholder still log in with the box unticked, and that login
        // clears what was stored.
        rememberBox(second)->setChecked(false);
        QTest::mouseClick(part<QPushButton>(&second, "login"), Qt::LeftButton);
        QVERIFY(shown<Reading>());
    }
    cleanup();

    QVERIFY(readValue(Localconfig().getRememberedPhone()).isEmpty());
    Login third;
    QVERIFY(phoneField(third)->text().isEmpty());
    QVERIFY(passwordField(third)->text().isEmpty());
    QVERIFY(!rememberBox(third)->isChecked());
}

void tst_Login::failedLoginKeepsRemembered()
{
    {
        Login first;
        logIn(first, kDoctor, kPassword, true);
    }
    cleanup();
    Localconfig config;
    const QString token = readValue(config.getRememberedPassword());

    Login second;
    // A wrong password and then an unknown phone, each with the box unticked, must leave the
    // stored phone and token exactly as they were.
    logIn(second, kDoctor, QStringLiteral("wrong"), false);
    QCOMPARE(promptText(shown<AskDialog>()), QStringLiteral("密码错误！"));
    logIn(second, QStringLiteral("13999999999"), kPassword, false);
    QCOMPARE(promptText(shown<AskDialog>()), QStringLiteral("用户名不存在，请注册！"));

    QCOMPARE(readValue(config.getRememberedPhone()), kDoctor);
    QCOMPARE(readValue(config.getRememberedPassword()), token);
}

// A remembered login that could not be read is no "nobody remembered": the
// user hears why, and logging in with the box as it looked keeps it stored.
void tst_Login::unreadRememberedLoginIsKept()
{
    // kDoctor is inserted again only if it is missing, so this slot does not depend on which slots
    // ran before it.
    if (readValue(Model().checkLogin(kDoctor, kPassword)) == Model::UnknownPhone)
        QVERIFY(Model().insertDoctor(kDoctor, kPassword, QStringLiteral("1234"), QStringLiteral("5678")));
    {
        Login first;
        logIn(first, kDoctor, kPassword, true);
    }
    cleanup();
    Localconfig config;
    const QString token = readValue(config.getRememberedPassword());
    QVERIFY(!token.isEmpty());
    m_notices.clear();

    // Gives up on the hold at once rather than after the usual wait.
    QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol_config"), false);
    // Options apply only when a connection is opened, hence the close; the old options are saved
    // so they can be restored afterwards.
    const QString options = connection.connectOptions();
    connection.close();
    // The SQLite driver waits at most 50 ms for a lock, so reads fail quickly while the hold keeps
    // the configuration database in use.
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    auto hold = std::make_unique<DatabaseHold>(Localconfig::filePath(), StoreFailure::DatabaseInUse);
    QVERIFY(hold->ok());
    // Not shown: the main window it would build reads settings of its own.
    Login second;
    // The notice reports the in-use failure, and the phone field stays empty instead of showing a
    // remembered login.
    QTRY_COMPARE(m_notices.texts(), QStringList{StoreFailure::notReadText(StoreFailure::DatabaseInUse)});
    QVERIFY(phoneField(second)->text().isEmpty());
    hold.reset();
    connection.close();
    // The hold is released and the normal options restored before the login, so the login can
    // write the configuration again.
    connection.setConnectOptions(options);

    logIn(second, kDoctor, kPassword, false);
    QVERIFY(shown<Reading>());
    QCOMPARE(readValue(config.getRememberedPhone()), kDoctor);
    QCOMPARE(readValue(config.getRememberedPassword()), token);
}

void tst_Login::passwordResetEndsRemembered()
{
    // A doctor of its own, so resetting its password leaves kDoctor's login untouched for the
    // other slots.
    const QString phone = QStringLiteral("13800000002");
    QVERIFY(Model().insertDoctor(phone, QStringLiteral("Old-pass1"), QStringLiteral("1111"),
                                 QStringLiteral("2222")));
    {
        Login first;
        logIn(first, phone, QStringLiteral("Old-pass1"), true);
        QVERIFY(shown<Reading>());
    }
    cleanup();

    // A window that loaded the remembered login before the reset...
    Login before;
    before.show();
    QCOMPARE(passwordField(before)->text(), Login::rememberedPlaceholder());

    // The reset answers with the two values the doctor was inserted with; a null string would mean
    // no new password came back.
    const QString fresh =
        readValue(Model().findPassword(phone, QStringLiteral("1111"), QStringLiteral("2222")));
    QVERIFY(!fresh.isNull());

    // ...refuses the remembered login now.
    QTest::mouseClick(part<QPushButton>(&before, "login"), Qt::LeftButton);
    AskDialog *ask = shown<AskDialog>();
    QVERIFY(ask);
    QCOMPARE(promptText(ask), QStringLiteral("密码错误！"));
    QVERIFY(!shown<Reading>());
    QTest::mouseClick(part<QPushButton>(ask, "cancel"), Qt::LeftButton);
    QVERIFY(before.isVisible());
    // Cancelling returns to the same window with the password field cleared, so the placeholder
    // cannot be sent again.
    QVERIFY(passwordField(before)->text().isEmpty());
    cleanup();

    // The next start offers the phone but no password; the new one works.
    Login after;
    after.show();
    QCOMPARE(phoneField(after)->text(), phone);
    QVERIFY(passwordField(after)->text().isEmpty());
    type(passwordField(after), fresh);
    QTest::mouseClick(part<QPushButton>(&after, "login"), Qt::LeftButton);
    QVERIFY(shown<Reading>());
}

void tst_Login::editingPlaceholder_data()
{
    // typed is added after the cursor has been moved to the end; backspace sends one Backspace
    // first.
    QTest::addColumn<QString>("typed"); // keys typed at the end of the field
    QTest::addColumn<bool>("backspace");
    QTest::addColumn<QString>("field");

    // The placeholder is replaced as a whole: typing kPassword leaves exactly kPassword, not the
    // placeholder plus kPassword. A single Backspace empties the field.
    QTest::newRow("typing replaces the placeholder") << kPassword << false << kPassword;
    QTest::newRow("deleting empties the field") << "" << true << "";
}

void tst_Login::editingPlaceholder()
{
    QFETCH(QString, typed);
    QFETCH(bool, backspace);
    QFETCH(QString, field);
    {
        Login first;
        logIn(first, kDoctor, kPassword, true);
    }
    cleanup();

    Login login;
    login.show();
    QLineEdit *password = passwordField(login);
    // end(false) moves the cursor to the end without selecting anything, so an ordinary field
    // would append what is typed.
    password->end(false);
    if (backspace)
        QTest::keyClick(password, Qt::Key_Backspace);
    QTest::keyClicks(password, typed);
    QCOMPARE(password->text(), field);

    // The placeholder itself is never a password.
    type(password, Login::rememberedPlaceholder());
    QTest::mouseClick(part<QPushButton>(&login, "login"), Qt::LeftButton);
    QVERIFY(!shown<Reading>());
    QCOMPARE(promptText(shown<AskDialog>()), QStringLiteral("密码错误！"));
}

void tst_Login::closeButtonShutsDown()
{
    Login login;
    login.show();
    // Shutdown must not have run before the close click, since it runs once per process.
    QVERIFY(!AppShutdown::hasRun());
    QTest::mouseClick(part<QPushButton>(&login, "close"), Qt::LeftButton);
    QVERIFY(AppShutdown::hasRun());
    QVERIFY(!login.isVisible());
    QVERIFY(!shown<Reading>());
}

QTEST_MAIN(tst_Login)

// Another program's write lock is no unknown user: the prompt names the lock
// and offers no registration.
void tst_Login::lockedDatabaseIsNoUnknownUser()
{
    if (readValue(Model().checkLogin(kDoctor, kPassword)) == Model::UnknownPhone)
        QVERIFY(Model().insertDoctor(kDoctor, kPassword, QStringLiteral("1234"), QStringLiteral("5678")));
    Login login;
    login.show();
    {
        // A second connection to the main database file opens an exclusive transaction and writes
        // one row, so the file stays locked while the login runs. ROLLBACK later throws the row
        // away.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName(MainDatabase::filePath());
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY(q.exec("BEGIN EXCLUSIVE"));
        QVERIFY(q.exec("INSERT INTO hinttext (text) VALUES ('held')"));
        logIn(login, kDoctor, kPassword, false);
        q.exec("ROLLBACK");
        // The statement is finished and the connection closed inside the block, so no handle to
        // "other program" is left when removeDatabase runs.
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase("other program");

    QVERIFY(!shown<AskDialog>());
    // No prompt appears; instead there is exactly one notice naming the lock, shown for 3000 ms.
    QCOMPARE(m_notices.texts().size(), 1);
    const QString text = m_notices.texts().first();
    QVERIFY2(text.startsWith("数据库正被其他程序使用：") && text.contains("请关闭该程序后重新启动。"),
             qPrintable(text));
    QCOMPARE(m_notices.notices().first().ms, 3000);
    QVERIFY(!shown<Reading>());
    // With the lock released, the same credentials on the same window now open the main window.
    QVERIFY(login.isVisible()); // for the next try
    // With the lock gone the same login goes through.
    logIn(login, kDoctor, kPassword, false);
    QVERIFY(shown<Reading>());
}

#include "tst_loginwindow.moc"
