#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <cstdio>

// An X server of a test program's own (Xvfb), with openbox on it or with no
// window manager at all, and the window stack as the server keeps it. Made
// before the QApplication, which then connects to it through DISPLAY.
class ManagedDisplay
{
public:
    explicit ManagedDisplay(bool withManager) : m_withManager(withManager) {}
    ~ManagedDisplay()
    {
        for (QProcess *p : {&m_manager, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
        }
    }
    ManagedDisplay(const ManagedDisplay &) = delete;
    ManagedDisplay &operator=(const ManagedDisplay &) = delete;

    bool managed() const { return m_withManager; }

    // The tools this needs, or the first one missing.
    static QString missingTool()
    {
        for (const char *tool : {"Xvfb", "openbox", "xprop", "xdotool", "xwininfo"})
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
        if (!m_withManager)
            return QString();
        m_manager.start(QStringLiteral("openbox"), {});
        if (!m_manager.waitForStarted(30000))
            return QStringLiteral("openbox did not start");
        for (int tries = 0; tries < 300; ++tries) {
            if (output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("openbox did not take the display");
    }

    // The shown top-level windows of every client, bottom first: the
    // manager's stacking order, or without one the server's own.
    QList<WId> stacking() const
    {
        QList<WId> ids;
        if (m_withManager) {
            const QByteArray out = output("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
            const int hash = out.indexOf('#');
            if (hash < 0)
                return ids;
            for (const QByteArray &id : out.mid(hash + 1).split(','))
                ids << WId(id.trimmed().toULongLong(nullptr, 16));
            return ids;
        }
        // The root's children, which xwininfo lists top first.
        for (const QByteArray &line : output("xwininfo", {"-root", "-children"}).split('\n')) {
            const QByteArray id = line.trimmed().split(' ').value(0);
            if (id.startsWith("0x") && viewable(WId(id.toULongLong(nullptr, 16))))
                ids.prepend(WId(id.toULongLong(nullptr, 16)));
        }
        return ids;
    }

    // The process that owns window, 0 when it does not say.
    static qint64 processOf(WId window)
    {
        const QByteArray out = output("xprop", {"-id", QString::number(window), "_NET_WM_PID"});
        const int equals = out.indexOf('=');
        return equals < 0 ? 0 : out.mid(equals + 1).trimmed().toLongLong();
    }

    // Whether box stands above each of others; empty when it does, else why not.
    QString notInFront(QWidget *box, const QList<QWidget *> &others) const
    {
        const QList<WId> order = stacking();
        const int at = order.indexOf(box->winId());
        if (at < 0)
            return QStringLiteral("not shown yet");
        for (QWidget *other : others)
            if (order.indexOf(other->winId()) > at)
                return QStringLiteral("behind %1").arg(other->windowTitle());
        return QString();
    }

    // Whether the window box stands above each of others; empty when it
    // does, else why not.
    QString notInFront(WId box, const QList<WId> &others) const
    {
        const QList<WId> order = stacking();
        const int at = order.indexOf(box);
        if (at < 0)
            return QStringLiteral("not shown yet");
        for (WId other : others)
            if (order.indexOf(other) > at)
                return QStringLiteral("behind window 0x%1").arg(other, 0, 16);
        return QString();
    }

    // The shown windows of process pid in the stack, bottom first.
    QList<WId> windowsOf(qint64 pid) const
    {
        QList<WId> ids;
        for (WId id : stacking())
            if (processOf(id) == pid)
                ids << id;
        return ids;
    }

    // Where the X server shows a window's own area (without the manager's
    // frame), whatever the program believes.
    static QRect placed(WId window)
    {
        QRect at;
        for (const QByteArray &line : output("xwininfo", {"-id", QString::number(window)}).split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(':');
            const int value = parts.value(1).trimmed().toInt();
            if (parts.value(0) == "Absolute upper-left X")
                at.moveLeft(value);
            else if (parts.value(0) == "Absolute upper-left Y")
                at.moveTop(value);
            else if (parts.value(0) == "Width")
                at.setWidth(value);
            else if (parts.value(0) == "Height")
                at.setHeight(value);
        }
        return at;
    }

    // The states a window asks of the window manager (_NET_WM_STATE), as
    // xprop lists them.
    static QByteArray states(WId window)
    {
        return output("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    }

    // A click through the X server, which tells the window manager the user
    // works there.
    static bool userClick(QWidget *widget)
    {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        return QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()),
                                                             QString::number(at.y()), "click", "1"}) == 0;
    }

    // A click near the top-left corner of a window of any process.
    static bool userClick(WId window)
    {
        return QProcess::execute(
                   QStringLiteral("xdotool"),
                   {"mousemove", "--sync", "--window", QString::number(window), "8", "8", "click", "1"}) == 0;
    }

    // The window the manager holds active, 0 when none or without one.
    static WId activeWindow()
    {
        const QByteArray out = output("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
        const int hash = out.indexOf('#');
        return hash < 0 ? 0 : WId(out.mid(hash + 1).trimmed().toULongLong(nullptr, 16));
    }

    // A key pressed through the X server into the window that has the focus.
    static bool userKey(const QString &key)
    {
        return QProcess::execute(QStringLiteral("xdotool"), {"key", key}) == 0;
    }

private:
    static QByteArray output(const char *tool, const QStringList &arguments)
    {
        QProcess p;
        p.start(QLatin1String(tool), arguments);
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    }

    static bool viewable(WId window)
    {
        return output("xwininfo", {"-id", QString::number(window)}).contains("IsViewable");
    }

    bool m_withManager;
    QProcess m_server;
    QProcess m_manager;
};

// The main of a test program whose cases run on a display of its own: with
// openbox, or with "-unmanaged" as the first argument without a window
// manager. Ends with CTest's skip code when a tool is missing.
template <typename Test> int runOnOwnDisplay(int argc, char *argv[], ManagedDisplay *&display)
{
    const QString missing = ManagedDisplay::missingTool();
    if (!missing.isEmpty()) {
        std::printf("SKIP: %s is not installed\n", qPrintable(missing));
        return 77;
    }
    const bool unmanaged = argc > 1 && qstrcmp(argv[1], "-unmanaged") == 0;
    if (unmanaged) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    ManagedDisplay server(!unmanaged);
    const QString failed = server.start();
    if (!failed.isEmpty()) {
        std::printf("FAIL: %s\n", qPrintable(failed));
        return 1;
    }
    display = &server;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
