// Boxes that open over windows that stay on top, under a real window manager
// (openbox on an X server of this program's own) and without one: each must
// stand in front of every window of the program in the window stack. A window
// that appears after the user clicked elsewhere is what the manager keeps
// back, so each case clicks into the window below first, through the X
// server, as a user would.
#include "Doctor.h"
#include "Patient.h"
#include "PatientTestData.h"
#include "StartNotice.h"
#include "ManagedDisplay.h"
#include "TestSupport.h"
#include "doctorname.h"
#include "message.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

ManagedDisplay *display = nullptr;

QString notInFront(QWidget *box, const QList<QWidget *> &others)
{
    return display->notInFront(box, others);
}

void userClick(QWidget *widget)
{
    QVERIFY(ManagedDisplay::userClick(widget));
    QTest::qWait(200); // the click's events reach the window; no outcome hangs on it
}

// Counts the close requests a window receives.
struct CloseCount : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

template <typename T> T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class tst_BoxesInFront : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};

private slots:
    void init() { resetDatabases(); }

    // The box of an import that could not put the old data back blocks every
    // window; behind the manager every click would be refused unseen.
    void heldImportBoxStandsInFrontOfTheManager()
    {
        Patient manager;
        manager.setDoctorPhone(PatientTestData::kDoctor);
        showActive(&manager);
        userClick(manager.findChild<QWidget *>(QStringLiteral("patient_list")));
        emit manager.archive_finished(true, false, 0,
                                      m_dir.filePath(QStringLiteral("images-before-import-1")));
        QMessageBox *held = nullptr;
        QTRY_VERIFY((held = shownWindow<QMessageBox>()) != nullptr);
        QCOMPARE(held->windowModality(), Qt::ApplicationModal);
        QTRY_COMPARE_WITH_TIMEOUT(notInFront(held, {&manager}), QString(), 10000);

        // A notice over the held box stands in front of both.
        userClick(&manager);
        message notice;
        QString where = QStringLiteral("never shown");
        QTimer poll;
        connect(&poll, &QTimer::timeout, &notice, [&] {
            if (!notice.isVisible())
                return;
            where = notInFront(&notice, {held, &manager});
            if (where.isEmpty())
                notice.close();
        });
        poll.start(100);
        notice.showMessage(QStringLiteral("图像未能保存"), 20000);
        QCOMPARE(where, QString());
        held->done(0);
    }

    // Nothing but its restart ends the held box: not the close of a title
    // bar (openbox's Alt+F4), not Esc, not a close of the manager behind it,
    // which would leave the manager disabled with nothing to click.
    void heldImportBoxStaysUntilTheRestart()
    {
        bool restarted = false;
        Patient::setArchiveSeams([&] { restarted = true; }, nullptr);
        const auto seams = qScopeGuard([] { Patient::setArchiveSeams(nullptr, nullptr); });
        Patient manager;
        manager.setDoctorPhone(PatientTestData::kDoctor);
        showActive(&manager);
        emit manager.archive_finished(true, false, 0,
                                      m_dir.filePath(QStringLiteral("images-before-import-1")));
        QMessageBox *held = nullptr;
        QTRY_VERIFY((held = shownWindow<QMessageBox>()) != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(held));

        CloseCount closes;
        held->installEventFilter(&closes);
        if (display->managed()) {
            QVERIFY(ManagedDisplay::userKey(QStringLiteral("alt+F4")));
            QTRY_COMPARE_WITH_TIMEOUT(closes.count, 1, 10000);
        }
        QVERIFY(!held->close());
        QTest::keyClick(held, Qt::Key_Escape);
        QVERIFY(!manager.close());
        QVERIFY(held->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(notInFront(held, {&manager}), QString(), 10000);

        QCOMPARE(held->buttons().size(), 1);
        held->buttons().first()->click();
        QTRY_VERIFY(restarted);
    }

    // A second start finds the program running and says so in a box of its
    // own process; the first program's login window (and the manager, when
    // open) stay on top, and the second process waits for the box's answer.
    // Behind them nobody could give it. Both programs are the real one, in
    // one working folder; the manager is shown by this test.
    void secondStartsBoxStandsInFront_data()
    {
        QTest::addColumn<bool>("withManager");
        QTest::newRow("over the login window") << false;
        QTest::newRow("over the login window and the manager") << true;
    }
    void secondStartsBoxStandsInFront()
    {
        QFETCH(bool, withManager);
        QProcess first;
        QProcess second;
        const auto end = qScopeGuard([&] {
            for (QProcess *p : {&second, &first}) {
                p->terminate();
                if (!p->waitForFinished(30000))
                    p->kill();
            }
        });
        QVERIFY(startProgramCopy(first, m_dir));
        // The login window alone: a first start's sign goes once it is painted.
        QList<WId> front;
        QTRY_VERIFY_WITH_TIMEOUT((front = display->windowsOf(first.processId())).size() == 1 &&
                                     ManagedDisplay::placed(front.first()).size() == QSize(550, 350),
                                 120000);
        QVERIFY(ManagedDisplay::userClick(front.last()));
        std::unique_ptr<Patient> manager;
        if (withManager) {
            manager = std::make_unique<Patient>();
            manager->setDoctorPhone(PatientTestData::kDoctor);
            showActive(manager.get());
            userClick(manager->findChild<QWidget *>(QStringLiteral("patient_list")));
            front << manager->winId();
        }

        QVERIFY(startProgramCopy(second, m_dir));
        QList<WId> box;
        QTRY_VERIFY_WITH_TIMEOUT(!(box = display->windowsOf(second.processId())).isEmpty(), 120000);
        QCOMPARE(box.size(), 1);
        // Placed for good once the manager made it the active window.
        if (display->managed())
            QTRY_COMPARE_WITH_TIMEOUT(ManagedDisplay::activeWindow(), box.first(), 60000);
        QCOMPARE(display->notInFront(box.first(), front), QString());
        const QByteArray states = ManagedDisplay::states(box.first());
        QVERIFY2(states.contains("_NET_WM_STATE_ABOVE"), states.constData());
        QCOMPARE(second.state(), QProcess::Running);
    }

    // The clinic window's "change" input opens over the clinic window.
    void clinicInputStandsInFrontOfTheClinicWindow()
    {
        Doctor clinic;
        clinic.loadClinicInfo(PatientTestData::kDoctor);
        showActive(&clinic);
        userClick(clinic.findChild<QLabel *>(QStringLiteral("address")));
        doctorname *input = nullptr;
        QTRY_VERIFY((input = shownWindow<doctorname>()) != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(notInFront(input, {&clinic}), QString(), 10000);
        input->close();
    }
};

int main(int argc, char *argv[])
{
    QTEST_SET_MAIN_SOURCE_PATH
    return runOnOwnDisplay<tst_BoxesInFront>(argc, argv, display);
}

#include "tst_boxes_in_front.moc"
