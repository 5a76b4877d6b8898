// Windows of their own, on an X server of this program's own with openbox and
// without a window manager. Without one they have no title bar, nothing
// places them and nothing gives them the keyboard: each must open over the
// window it belongs to, take the keyboard, and leave on Esc as its cancel
// does, with nothing stored and its owner usable again. Esc is pressed
// through the X server, so it reaches only the window that has the focus.
#include "Doctor.h"
#include "Login.h"
#include "MainWindowFixture.h"
#include "ManagedDisplay.h"
#include "Patient.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace workbench_test;

namespace
{

// Waits by the clock. Each look runs programs of its own (xprop, xwininfo),
// which under a sanitizer's load take far longer than QTRY's step, so a
// count of steps would outlive the test function's limit.
template <typename Done> bool waitUntil(Done done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

ManagedDisplay *display = nullptr;

template <typename T = QWidget> T *shownWindow(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return qobject_cast<T *>(w);
    return nullptr;
}

// What the data holds that a cancelled window must not change.
QList<QStringList> stored()
{
    return readRowTexts(QStringLiteral("images/VintrasolSQL.db"),
                        "SELECT (SELECT COUNT(*) FROM patients), (SELECT COUNT(*) FROM doctors), "
                        "(SELECT group_concat(doctor || '|' || nurse) FROM patients)");
}

} // namespace

class tst_WindowEscape : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};
    std::unique_ptr<Login> m_login;

    // Opens which the way the user does; the window opened and the window it
    // belongs to.
    std::pair<QWidget *, QWidget *> open(const QString &which)
    {
        if (which == "registration" || which == "password recovery") {
            m_login = std::make_unique<Login>();
            m_login->show();
            if (!QTest::qWaitForWindowExposed(m_login.get()))
                return {};
            const bool registration = which == "registration";
            m_login->findChild<QPushButton *>(registration ? "register_2" : "forget")->click();
            return {shownWindow(registration ? "Register" : "Forget"), m_login.get()};
        }
        if (which == "clinic input") {
            w->sMycenter();
            QWidget *clinic = w->doctorWindow();
            QTest::mouseClick(clinic->findChild<QLabel *>("address"), Qt::LeftButton);
            return {shownWindow("doctorname"), clinic};
        }
        if (which == "delete question" || which == "doctor name" || which == "nurse name") {
            w->init_doctor("admin");
            Patient *manager = w->patientWindow();
            if (!QTest::qWaitForWindowExposed(manager))
                return {};
            auto *list = manager->findChild<QAbstractItemView *>("patient_list");
            if (which != "delete question") {
                // The pane's names change only while its patient is edited.
                const QRect name = list->visualRect(list->model()->index(0, 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, name.center());
                manager->findChild<QPushButton *>("pushButton_3")->click();
                manager->findChild<QPushButton *>(which == "doctor name" ? "doctor" : "nurse")->click();
                return {shownWindow("doctorname"), manager};
            }
            const QRect bin = list->visualRect(list->model()->index(0, 5));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, bin.center());
            return {shownWindow("DeletepatientItem"), manager};
        }
        if (which == "new patient") {
            w->findChild<QPushButton *>("new_patient")->click();
            return {shownWindow("new_patient"), w.get()};
        }
        if (which == "about" || which == "length calibration") {
            w->findChild<QAction *>(which == "about" ? "about" : "distance_setting")->trigger();
            return {shownWindow(which == "about" ? "about" : "Distancesetting"), w.get()};
        }
        choose(*w, patient);
        w->findChild<QPushButton *>("printer")->click();
        QWidget *editor = shownWindow("Print_view");
        if (!editor)
            return {};
        editor->findChild<QPushButton *>("load_report")->click();
        return {shownWindow("Report_widget"), editor};
    }

private slots:
    void init()
    {
        setUpWindow();
        // Whole on the screen, so that centring on it needs no clamping.
        w->setGeometry(QRect(QPoint(120, 40), QSize(1100, 640)));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        shutDownWindow();
        m_login.reset();
    }

    void escapeCancelsWhereTheWindowOpened_data()
    {
        QTest::addColumn<QString>("window");
        // Length Calibration opens beside the picture, where the line it
        // scales stays in view; the others over the middle of their owner.
        QTest::addColumn<bool>("centred");
        QTest::newRow("registration") << "registration" << true;
        QTest::newRow("password recovery") << "password recovery" << true;
        QTest::newRow("clinic input") << "clinic input" << true;
        QTest::newRow("delete question") << "delete question" << true;
        QTest::newRow("doctor name") << "doctor name" << true;
        QTest::newRow("new patient") << "new patient" << true;
        QTest::newRow("about") << "about" << true;
        QTest::newRow("length calibration") << "length calibration" << false;
        QTest::newRow("load report") << "load report" << true;
    }
    void escapeCancelsWhereTheWindowOpened()
    {
        QFETCH(QString, window);
        QFETCH(bool, centred);
        const auto [opened, owner] = open(window);
        QVERIFY2(opened && owner, "the window did not open");
        const auto closeAll = qScopeGuard([opened = opened] { opened->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // The keyboard comes from the X server's focus, which without a
        // window manager only the program itself gives.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), opened, 10000);
        const QList<QStringList> before = stored();

        // Where the user sees them, as the X server has them.
        const QRect shown = ManagedDisplay::placed(opened->winId());
        // Where the display does not answer for the owner's window (the
        // manager changes its flags while it asks), Qt's idea of it stands in.
        QRect ownerShown = ManagedDisplay::placed(owner->winId());
        if (ownerShown.isEmpty())
            ownerShown = owner->geometry();
        const QRect screen = opened->screen()->geometry();
        QVERIFY2(
            screen.contains(shown),
            qPrintable(
                QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        const QPoint off = shown.center() - ownerShown.center();
        // A window manager's frame is unknown until a window is first shown:
        // its title bar may push the window's own area down by its height.
        const QSize margins = opened->frameGeometry().size() - opened->geometry().size() +
                              owner->frameGeometry().size() - owner->geometry().size();
        if (centred)
            QVERIFY2(qAbs(off.x()) <= 4 + margins.width() && qAbs(off.y()) <= 4 + margins.height(),
                     qPrintable(QString("%1 px, %2 px from its owner's centre").arg(off.x()).arg(off.y())));
        else
            QVERIFY(ownerShown.contains(shown.center()));

        QVERIFY(ManagedDisplay::userKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), 10000);
        const QList<QStringList> after = stored();
        QVERIFY2(
            after == before,
            qPrintable(QStringLiteral("%1 -> %2").arg(before.value(0).join(' '), after.value(0).join(' '))));
        // A way on: the owner is shown and takes clicks again.
        QTRY_VERIFY_WITH_TIMEOUT(owner->isVisible() && owner->isEnabled(), 10000);
    }

    // Once a box is answered its owner has the keyboard again: without a
    // window manager nobody else gives it back, and Esc would reach nothing.
    void escapeReachesTheOwnerOnceItsBoxIsAnswered_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer"); // a button of the box, or Esc
        QTest::newRow("clinic input, cancel") << "clinic input"
                                              << "cancel";
        QTest::newRow("clinic input, Esc") << "clinic input"
                                           << "Escape";
        QTest::newRow("delete question, cancel") << "delete question"
                                                 << "cancel";
        QTest::newRow("delete question, delete") << "delete question"
                                                 << "ensure";
        QTest::newRow("doctor name, cancel") << "doctor name"
                                             << "cancel";
        QTest::newRow("nurse name, Esc") << "nurse name"
                                         << "Escape";
    }
    void escapeReachesTheOwnerOnceItsBoxIsAnswered()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        const auto [opened, owner] = open(box);
        QVERIFY2(opened && owner, "the box did not open");
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), opened, 10000);
        if (answer == "Escape") {
            QVERIFY(ManagedDisplay::userKey(answer));
        } else {
            auto *button = opened->findChild<QPushButton *>(answer);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(owner->isEnabled() && QApplication::activeWindow() == owner, 10000);

        QVERIFY(ManagedDisplay::userKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!owner->isVisible(), 10000);
    }

    // The program's own login window, placed by the window manager as the
    // program starts (the login window above may be placed otherwise):
    // Registration and Password Recovery open over it.
    void formsOpenOverTheProgramsLoginWindow_data()
    {
        QTest::addColumn<int>("buttonX"); // on the login window's design
        QTest::newRow("registration") << 310;
        QTest::newRow("password recovery") << 455;
    }
    void formsOpenOverTheProgramsLoginWindow()
    {
        QFETCH(int, buttonX);
        QProcess program;
        const auto end = qScopeGuard([&] {
            program.terminate();
            if (!program.waitForFinished(30000))
                program.kill();
        });
        QVERIFY(startProgramCopy(program, m_dir));
        // A first start shows its sign before the login window, and takes
        // it down once the login window is painted.
        // Two waits and the program's end stay within the function's limit.
        QList<WId> login;
        QVERIFY2(waitUntil(
                     [&] {
                         return (login = display->windowsOf(program.processId())).size() == 1 &&
                                ManagedDisplay::placed(login.first()).size() == QSize(550, 350);
                     },
                     150000),
                 "no login window alone in 150 s");
        const QRect loginAt = ManagedDisplay::placed(login.first());
        QCOMPARE(
            QProcess::execute("xdotool", {"mousemove", "--sync", "--window", QString::number(login.first()),
                                          QString::number(buttonX), "275", "click", "1"}),
            0);
        QList<WId> form;
        QVERIFY2(waitUntil(
                     [&] {
                         return !(form = display->windowsOf(program.processId())).isEmpty() &&
                                !form.contains(login.first());
                     },
                     60000),
                 "no form in 60 s");
        const QRect formAt = ManagedDisplay::placed(form.last());
        const QPoint off = formAt.center() - loginAt.center();
        // The login window has no frame; the form's title bar may push it
        // down by its height.
        QVERIFY2(
            qAbs(off.x()) <= 4 && off.y() >= -4 && off.y() <= 40,
            qPrintable(QString("%1 px, %2 px from the login window's centre").arg(off.x()).arg(off.y())));
    }
};

int main(int argc, char *argv[])
{
    QTEST_SET_MAIN_SOURCE_PATH
    return runOnOwnDisplay<tst_WindowEscape>(argc, argv, display);
}

#include "tst_window_escape.moc"
