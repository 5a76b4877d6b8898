// Boxes that open over windows that stay on top, under a real window manager
// (openbox on an X server of this program's own): each must stand in front
// of every window of the program in the manager's stacking order. A window
// that appears after the user clicked elsewhere is what the manager keeps
// back, so each case clicks into the window below first, through the X
// server, as a user would.
#include "Doctor.h"
#include "Patient.h"
#include "PatientTestData.h"
#include "StartNotice.h"
#include "TestSupport.h"
#include "doctorname.h"
#include "message.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace
{

constexpr int kSkip = 77;

// An X server with openbox on it, for this program alone.
class ManagedDisplay
{
public:
    ~ManagedDisplay()
    {
        for (QProcess *p : {&m_manager, &m_server}) {
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
        }
    }

    // The tools this needs, or the first one missing.
    static QString missingTool()
    {
        for (const char *tool : {"Xvfb", "openbox", "xprop", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QLatin1String(tool);
        return QString();
    }

    // Empty on success, else what failed.
    QString start()
    {
        // The server names a free display itself.
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1520x768x24", "-nolisten", "tcp"});
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(30000))
            number += m_server.readAllStandardOutput();
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb did not start");
        qputenv("DISPLAY", ":" + number.trimmed());
        m_manager.start(QStringLiteral("openbox"), {});
        if (!m_manager.waitForStarted(30000))
            return QStringLiteral("openbox did not start");
        for (int tries = 0; tries < 300; ++tries) {
            QProcess check;
            check.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
            if (check.waitForFinished(10000) && check.readAllStandardOutput().contains("window id"))
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("openbox did not take the display");
    }

private:
    QProcess m_server;
    QProcess m_manager;
};

// The manager's stacking order of the client windows, bottom first.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(10000);
    const QByteArray out = xprop.readAllStandardOutput();
    QList<WId> ids;
    const int hash = out.indexOf('#');
    if (hash < 0)
        return ids;
    for (const QByteArray &id : out.mid(hash + 1).split(','))
        ids << WId(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// Whether box stands above each of the others; empty when it does.
QString notInFront(QWidget *box, const QList<QWidget *> &others)
{
    const QList<WId> order = stacking();
    const int at = order.indexOf(box->winId());
    if (at < 0)
        return QStringLiteral("not managed yet");
    for (QWidget *other : others)
        if (order.indexOf(other->winId()) > at)
            return QStringLiteral("behind %1").arg(other->windowTitle());
    return QString();
}

// A click through the X server, which tells the window manager the user works there.
void userClick(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()),
                                                           QString::number(at.y()), "click", "1"}),
             0);
    QTest::qWait(200); // the click's events reach the window; no outcome hangs on it
}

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
    TestWorkDir m_dir{TestWorkDir::WithPictures};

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
    const QString missing = ManagedDisplay::missingTool();
    if (!missing.isEmpty()) {
        std::printf("SKIP: %s is not installed\n", qPrintable(missing));
        return kSkip;
    }
    ManagedDisplay display;
    const QString failed = display.start();
    if (!failed.isEmpty()) {
        std::printf("FAIL: %s\n", qPrintable(failed));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_BoxesInFront test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxes_in_front.moc"
