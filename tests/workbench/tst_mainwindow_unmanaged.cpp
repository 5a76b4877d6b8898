// The main window where no window manager acts on window states. Qt's
// "minimal" platform is such a place: it keeps a window's geometry whatever
// state it is shown in (the offscreen platform of the other tests maximizes
// by itself, as a window manager would).
#include "AppShutdown.h"
#include "Reading.h"
#include "TestSupport.h"

#include <QApplication>
#include <QScreen>
#include <QThreadPool>
#include <QtTest>

class tst_MainWindowUnmanaged : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("minimal"));
        QThreadPool::globalInstance()->setMaxThreadCount(100);
    }

    void init()
    {
        resetDatabases();
        AppShutdown::resetForTests();
    }

    // Shown maximized (as the login does), it covers the screen's free area
    // instead of keeping its designed size in a corner.
    void maximizedWindowCoversTheScreen()
    {
        Reading w;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(w.size() != available.size());
        w.showMaximized();
        QCOMPARE(w.frameGeometry(), available);
        w.close();
    }
};

int main(int argc, char *argv[])
{
    // Fonts for the texts of the window; the platform draws nothing on screen.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QApplication app(argc, argv);
    tst_MainWindowUnmanaged test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_unmanaged.moc"
