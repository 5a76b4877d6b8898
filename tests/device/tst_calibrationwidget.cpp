// The calibration window driving a real run on the simulated XV library:
// status texts, thumbnails, the buttons, ending and closing.

#include "CalibrationWidget.h"
#include "TestSupport.h"
#include "XvCallLog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace
{
// The eight thumbnail labels in run order; the shot k of a run fills the entry k-1, so "label_3"
// holds the third frame.
const char *const kThumbnails[] = {"label",   "label_2", "label_3", "label_4",
                                   "label_5", "label_6", "label_7", "label_8"};
}

// Every test gets a new window and call log from init, and cleanup drops both, the window before
// the log, so the log outlives the window's teardown.
class tst_CalibrationWidget : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Library calls of the current test, read by count and all, for example the number of "start
    // 0" entries or a final "release".
    std::unique_ptr<XvCallLog> m_log;
    std::unique_ptr<CalibrationWidget> m_window;

    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(name); }
    QString status() const { return label("label_message")->text(); }
    QPushButton *start() const { return m_window->findChild<QPushButton *>("pushButton_begin_expose"); }
    QPushButton *end() const { return m_window->findChild<QPushButton *>("pushButton_end_expose"); }
    // Counts the labels with a non-null pixmap: 0 after opening or a new start, 8 after a complete
    // run.
    int thumbnailsShown() const
    {
        int n = 0;
        for (const char *name : kThumbnails)
            n += label(name)->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        return n;
    }

private slots:
    // Written once before all tests; every window in this file runs against these XV settings.
    void initTestCase() { QVERIFY(writeXvSettings(8, 6)); }

    void init()
    {
        xvSimResetFaults();
        // An empty Calibration folder per test, so the xv_calibration.dat check in the full run
        // passes only if that run wrote the file itself.
        QDir("Calibration").removeRecursively();
        QVERIFY(QDir().mkpath("Calibration"));
        m_log = std::make_unique<XvCallLog>();
        m_window = std::make_unique<CalibrationWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_log.reset();
        xvSimResetFaults();
    }

    void opensWithEmptyStatusAndOnlyStartEnabled()
    {
        QCOMPARE(status(), QString());
        QVERIFY(start()->isEnabled());
        QVERIFY(!end()->isEnabled());
        QCOMPARE(thumbnailsShown(), 0);
    }

    void fullRunFillsThumbnailsInOrder()
    {
        QTest::mouseClick(start(), Qt::LeftButton);
        QVERIFY(!start()->isEnabled());
        QVERIFY(end()->isEnabled());
        // Before shot k the status is back at "等待曝光" with k-1 thumbnails; after the fire the label
        // for that shot gets a pixmap of the first label's size. For k = 3: two thumbnails, then
        // "label_3" fills.
        for (int k = 1; k <= 8; ++k) {
            QTRY_COMPARE(status(), QStringLiteral("等待曝光"));
            QCOMPARE(thumbnailsShown(), k - 1);
            xvSimFire(0);
            QTRY_VERIFY(!label(kThumbnails[k - 1])->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(label(kThumbnails[k - 1])->pixmap(Qt::ReturnByValue).size(), label("label")->size());
        }
        // After the eighth frame the run ends by itself: the final text, start enabled again, end
        // disabled and the calibration file on disk.
        QTRY_COMPARE(status(), QStringLiteral("校准完成"));
        QCOMPARE(thumbnailsShown(), 8);
        QVERIFY(start()->isEnabled());
        QVERIFY(!end()->isEnabled());
        QVERIFY(QFile::exists("Calibration/xv_calibration.dat"));

        // A new start clears the thumbnails of the last run.
        QTest::mouseClick(start(), Qt::LeftButton);
        // A plain QCOMPARE: the click itself clears the old thumbnails, before any event of the
        // new run is processed.
        QCOMPARE(thumbnailsShown(), 0);
    }

    void statusFollowsTheRun_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        // With the simulated detector unplugged, a start stops at the connecting text; with no
        // fault it goes on to the armed text.
        QTest::newRow("waiting for the detector") << "unplug"
                                                  << "连接设备中";
        QTest::newRow("armed") << ""
                               << "等待曝光";
    }
    void statusFollowsTheRun()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        if (fault == "unplug")
            xvSimUnplug();
        QTest::mouseClick(start(), Qt::LeftButton);
        QTRY_COMPARE(status(), text);
    }

    // Codes 1, 3, 14, 15, 16 and 20 give the library's messages, and 97 to 99 the window's own.
    // Every other code, including 0, 21, 96, 100 and -1, falls back to the generic text. Row 15's
    // leading blank is expected exactly.
    void failureTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "The detector is not connected";
        QTest::newRow("3") << 3 << "The detector already exposed and is receiving image data";
        QTest::newRow("14") << 14 << "Calibration file does not exist";
        QTest::newRow("15 keeps its blank") << 15 << " Failed to set low power mode for the detector";
        QTest::newRow("16") << 16 << "Failed to init detector, reason: Configuration file doesn't exist";
        QTest::newRow("20") << 20 << "Failed to generate calibration file, reason: Algorithm returns error";
        QTest::newRow("97") << 97 << "校准模式设置失败！";
        QTest::newRow("98") << 98 << "未找到设备！";
        QTest::newRow("99") << 99 << "设备断开！";
        QTest::newRow("0") << 0 << "其他错误";
        QTest::newRow("21") << 21 << "其他错误";
        QTest::newRow("96") << 96 << "其他错误";
        QTest::newRow("100") << 100 << "其他错误";
        QTest::newRow("-1") << -1 << "其他错误";
    }
    void failureTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // failRead is called directly, with no run started; it still leaves start enabled and end
        // disabled, as after a failed run.
        m_window->failRead(code);
        QCOMPARE(status(), text);
        QVERIFY(start()->isEnabled());
        QVERIFY(!end()->isEnabled());
    }

    void failedRunShowsItsCodeAndKeepsStoredFrames()
    {
        // The first two starts succeed, so two frames are taken before the run stops with the text
        // the failure table gives for code 14; the two thumbnails already shown stay.
        xvSimFailStart(3, 14);
        QTest::mouseClick(start(), Qt::LeftButton);
        for (int k = 1; k <= 2; ++k) {
            QTRY_COMPARE(m_log->count("start 0"), k);
            QTRY_COMPARE(status(), QStringLiteral("等待曝光"));
            xvSimFire(0);
        }
        QTRY_COMPARE(status(), QStringLiteral("Calibration file does not exist"));
        QCOMPARE(thumbnailsShown(), 2);
        QVERIFY(start()->isEnabled());
        QVERIFY(!end()->isEnabled());
    }

    void thumbnailIndexesOutsideTheRunChangeNothing()
    {
        // No frame has been stored, so even index 1 draws nothing, and 10, 0 and -3 lie outside
        // the eight labels.
        for (int index : {1, 10, 0, -3})
            m_window->showImg(index);
        QCOMPARE(thumbnailsShown(), 0);
    }

    void endDuringRunCancelsSilently()
    {
        QTest::mouseClick(start(), Qt::LeftButton);
        QTRY_COMPARE(status(), QStringLiteral("等待曝光"));
        QTest::mouseClick(end(), Qt::LeftButton);
        // The run has let go of the library by the time the click returns.
        QCOMPARE(m_log->count("release"), 1);
        QCOMPARE(status(), QString());
        QVERIFY(start()->isEnabled());
        QVERIFY(!end()->isEnabled());
        // Late signals of the ended run must not bring a text back.
        QCoreApplication::processEvents();
        QCOMPARE(status(), QString());
    }

    void closeDuringRunCancelsThenSignalsOnce()
    {
        QSignalSpy closed(m_window.get(), &CalibrationWidget::close_widget_signal);
        // The lambda captures the raw log pointer so "closed" lands in the same list as the
        // library calls, which makes the order of release and signal checkable.
        XvCallLog *log = m_log.get();
        connect(m_window.get(), &CalibrationWidget::close_widget_signal, this, [log] { log->add("closed"); });
        QTest::mouseClick(start(), Qt::LeftButton);
        QTRY_COMPARE(status(), QStringLiteral("等待曝光"));
        m_window->close();
        QCOMPARE(closed.size(), 1);
        // The last two log entries: the library is released before the close signal goes out, and
        // that signal is emitted exactly once.
        QCOMPARE(m_log->all().mid(m_log->all().size() - 2), (QStringList{"release", "closed"}));
        QVERIFY(m_window->isHidden());
        QVERIFY(start()->isEnabled());

        // Shown again: an empty status line.
        m_window->show();
        QCOMPARE(status(), QString());
    }
};

QTEST_MAIN(tst_CalibrationWidget)
#include "tst_calibrationwidget.moc"
