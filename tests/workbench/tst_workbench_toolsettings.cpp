// The tool windows (length calibration, colours, preset texts, custom text):
// a tool window comes forward whenever it is opened and stays tied above the
// main window.
#include "MainWindowFixture.h"

#include <QAction>
#include <QWindow>

using namespace workbench_test;

class tst_WorkbenchToolSettings : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

    QAction *customEntry()
    {
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == "自定义")
                return a;
        return nullptr;
    }
    void openTool(const QString &action)
    {
        if (action.isEmpty())
            customEntry()->trigger();
        else
            w->findChild<QAction *>(action)->trigger();
    }
    void activateMain()
    {
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.get()));
    }

private slots:
    void init()
    {
        setUpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        m_notices.clear();
    }
    void cleanup() { tearDownWindow(); }

    // A click into the main window used to bury a tool window, and opening
    // it again left it there; a click into the viewer then drew.
    void toolWindowComesForwardEachTime_data()
    {
        QTest::addColumn<QString>("action"); // empty: the text menu's custom entry
        QTest::addColumn<QString>("kind");
        QTest::newRow("length calibration") << "distance_setting"
                                            << "Distancesetting";
        QTest::newRow("colours") << "color_setting"
                                 << "Color_choosedialog";
        QTest::newRow("preset texts") << "hint_text_setting"
                                      << "Hint_Setting";
        QTest::newRow("custom text") << ""
                                     << "TextDialog";
    }
    void toolWindowComesForwardEachTime()
    {
        QFETCH(QString, action);
        QFETCH(QString, kind);
        activateMain();
        openTool(action);
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != w.get());
        QWidget *tool = QApplication::activeWindow();
        QCOMPARE(tool->metaObject()->className(), kind.toLatin1().constData());
        // Tied to the main window: a window manager keeps it above.
        QVERIFY(tool->windowHandle());
        QCOMPARE(tool->windowHandle()->transientParent(), w->windowHandle());

        activateMain();
        openTool(action);
        QVERIFY(tool->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        tool->close();
    }
};

QTEST_MAIN(tst_WorkbenchToolSettings)
#include "tst_workbench_toolsettings.moc"
