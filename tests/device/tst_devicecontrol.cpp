// The coordinator: state reports, per-frame stamping and storing, the XV
// re-arm and its calibration warning, and exit during an upload.

#include "DeviceControl.h"
#include "DeviceRelay.h"
#include "DeviceSettings.h"
#include "Device_XV.h"
#include "Device_iRay.h"
#include "Localconfig.h"
#include "ResultStamp.h"
#include "StoreFailure.h"
#include "DailyLog.h"
#include "InterruptedRun.h"
#include "TestSupport.h"
#include "XvLibrary.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <thread>

namespace
{

std::atomic<int> g_startResult{0};
std::atomic<int> g_startCalls{0};

int XV_CALL okInit(const char *)
{
    return 0;
}
void XV_CALL noRelease() {}
const char *XV_CALL version()
{
    return "scripted";
}
bool XV_CALL modeOk(int)
{
    return true;
}
int XV_CALL generate(const char *, const char *)
{
    return 0;
}
int XV_CALL scriptedStart()
{
    ++g_startCalls;
    return g_startResult.load();
}
int XV_CALL stop()
{
    return 0;
}
void XV_CALL setImage(XvImageCallback, void *) {}
void XV_CALL setEvent(XvEventCallback, void *) {}

void writeFrame(const QSize &size, int level = 90)
{
    QImage frame(size, QImage::Format_Grayscale8);
    frame.fill(level);
    QVERIFY(frame.save(QStringLiteral("images/result.bmp"), "BMP"));
}

QDialog *warningDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("Dialog_Device"))
            return static_cast<QDialog *>(w);
    return nullptr;
}

// Counts how often a widget is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

QList<int> states(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class tst_DeviceControl : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    DeviceControl *m_control = nullptr;
    DeviceRelay *m_relay = nullptr;

    void useType(const QString &type)
    {
        Localconfig config;
        QVERIFY(config.getDeviceConfig().done());
        QVERIFY(config.updateDeviceConfig(type, "DC", "50uGy"));
    }

    // A sensor is armed only for a patient on show and a tooth chosen for her.
    void useTypeForArming(const QString &type)
    {
        useType(type);
        m_control->update_now_patient_slot("000012", "7", "Li");
        m_control->update_now_tooth_slot(36);
    }

private slots:
    void init()
    {
        resetDatabases();
        for (const QString &f : QDir("images").entryList({"*.bmp"}, QDir::Files))
            QFile::remove("images/" + f);
        for (auto *flag : {&iray_connected, &iray_acquiring, &iray_image_ready, &xv_connected, &xv_acquiring,
                           &xv_image_ready, &xv_timeout})
            *flag = false;
        g_startResult = 0;
        g_startCalls = 0;
        setXvLibrary({okInit, noRelease, version, modeOk, generate, scriptedStart, stop, setImage, setEvent});
        m_control = new DeviceControl;
        m_relay = new DeviceRelay(m_control);
    }
    void cleanup()
    {
        delete m_relay;
        m_relay = nullptr;
        delete m_control;
        m_control = nullptr;
        if (QDialog *d = warningDialog())
            d->hide();
    }

    void stampGeometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("xv");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("points");
        QTest::newRow("flat panel 1000x800") << QSize(1000, 800) << false << QRect(200, 10, 600, 400) << 40;
        QTest::newRow("XV 1000x800") << QSize(1000, 800) << true << QRect(100, 10, 800, 400) << 24;
        QTest::newRow("flat panel, odd width")
            << QSize(1299, 1701) << false << QRect(259, 10, 779, 850) << 40;
        QTest::newRow("XV, tiny") << QSize(9, 3) << true << QRect(0, 10, 7, 1) << 24;
    }
    void stampGeometry()
    {
        QFETCH(QSize, size);
        QFETCH(bool, xv);
        QFETCH(QRect, rect);
        QFETCH(int, points);
        QCOMPARE(ResultStamp::textRect(size.width(), size.height(), xv), rect);
        QCOMPARE(ResultStamp::fontPointSize(xv), points);
    }

    void stampText()
    {
        QCOMPARE(ResultStamp::text(0), QStringLiteral("牙位 : "));
        QCOMPARE(ResultStamp::text(85), QStringLiteral("牙位 : 85"));
    }

    void stampStaysInsideItsBox()
    {
        QImage frame(1000, 800, QImage::Format_Grayscale8);
        frame.fill(40);
        const QImage out = ResultStamp::stamp(frame, 36, false);
        QCOMPARE(out.size(), frame.size());
        const QRect box = ResultStamp::textRect(1000, 800, false);
        QRect painted;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (qGray(out.pixel(x, y)) != 40)
                    painted |= QRect(x, y, 1, 1);
        QVERIFY(!painted.isEmpty());
        QVERIFY2(box.contains(painted), "the text is painted inside its box");
        QVERIFY(ResultStamp::stamp(QImage(), 36, false).isNull());
    }

    // What each pass reports for which flags is the decision's table
    // (tst_monitordecision); here the flags reach it and the reports the main
    // window's thread, in order.
    void reportsConnectionChanges()
    {
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        iray_connected = true;
        QTRY_COMPARE(states(spy), QList<int>{1});
        iray_connected = false;
        QTRY_COMPARE(states(spy), (QList<int>{1, 0}));
    }

    // A clinic's support reads when the sensor came and went, and which.
    void connectionChangesGoToTheDailyLog()
    {
        QDir("log").removeRecursively();
        QVERIFY(QDir().mkpath("log"));
        DailyLog::install("log");
        const auto uninstall = qScopeGuard([] { DailyLog::uninstall(); });
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        iray_connected = true;
        QTRY_COMPARE(states(spy), QList<int>{1});
        iray_connected = false;
        QTRY_COMPARE(states(spy), (QList<int>{1, 0}));
        QFile log(DailyLog::filePath("log", QDate::currentDate()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        const int connected = text.indexOf("sensor connected, type K1");
        QVERIFY2(connected >= 0, qPrintable(text));
        QVERIFY2(text.indexOf("sensor disconnected, type K1") > connected, qPrintable(text));
    }

    // A frame the pipeline finished is either stored or, after a kill before
    // it was, kept by the next start; never both, never neither.
    void finishedFrameOfAKilledRunIsKeptAtStart()
    {
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        writeFrame(QSize(64, 48), 90);
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 3);
        QVERIFY(QFile::exists("images/1.bmp"));
        QCOMPARE(InterruptedRun::keepUnstoredFrame("images"), QString());

        // The next frame is finished, and the program killed before the
        // coordinator looked.
        writeFrame(QSize(64, 48), 70);
        const QString kept = InterruptedRun::keepUnstoredFrame("images");
        QVERIFY(kept.startsWith("images/unrecorded-"));
        QCOMPARE(QImage(kept).pixelColor(5, 5), QColor(70, 70, 70));
        QVERIFY(!QFile::exists("images/2.bmp"));
        QFile::remove(kept);
    }

    void reportsEachAcquisitionOnce()
    {
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        iray_connected = true;
        iray_acquiring = true;
        QTRY_COMPARE(states(spy), (QList<int>{1, 2}));
        // Its image ends it; the next one is new.
        writeFrame(QSize(64, 48));
        iray_acquiring = false;
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_COMPARE(states(spy), (QList<int>{1, 2, 3}));
        iray_acquiring = true;
        QTRY_COMPARE(states(spy), (QList<int>{1, 2, 3, 2}));
    }

    // The main window files it under tooth 0: no numbered file without a row.
    void frameWithoutToothIsAnnouncedAsToothZero()
    {
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        writeFrame(QSize(320, 240));
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 3);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first(), (QVariantList{0, QStringLiteral("images/1.bmp")}));
        const QImage stored("images/1.bmp");
        QCOMPARE(stored.size(), QSize(320, 240));
        QCOMPARE(stored.depth(), 32); // 24-bit file, read back as RGB
        QVERIFY(!iray_image_ready);
    }

    // The sensor model's correction is in the file before the window hears
    // of it: the one write of the image, so no kill leaves it uncorrected.
    void storedImageCarriesTheSensorCorrection_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("level");
        // K1: contrast 120 (factor 1.5) then brightness 26: 100 -> 59.5 -> 59 -> 85.
        QTest::newRow("K1") << "K1" << 85;
        QTest::newRow("K1.5") << "K1.5" << 59;
        QTest::newRow("K2") << "K2" << 100;
        QTest::newRow("unknown type") << "K9" << 100;
    }
    void storedImageCarriesTheSensorCorrection()
    {
        QFETCH(QString, type);
        QFETCH(int, level);
        // The type is the coordinator's from its start.
        delete m_relay;
        delete m_control;
        useType(type);
        m_control = new DeviceControl;
        m_relay = new DeviceRelay(m_control);

        QColor atAnnouncement;
        connect(m_relay, &DeviceRelay::add_result, this,
                [&](int, QString path) { atAnnouncement = QImage(path).pixelColor(5, 200); });
        QSignalSpy uncorrected(m_control, &DeviceControl::result_uncorrected);
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        writeFrame(QSize(320, 240), 100);
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 3);
        QVERIFY(atAnnouncement.isValid());
        QCOMPARE(atAnnouncement, QColor(level, level, level));
        QVERIFY(uncorrected.isEmpty());
        // The frame as the pipeline left it is what the next start compares.
        QCOMPARE(InterruptedRun::keepUnstoredFrame("images"), QString());
    }

    void frameWithToothIsAnnouncedBeforeState3()
    {
        QList<QString> order;
        connect(m_control, &DeviceControl::add_result, this,
                [&](int tooth, QString path) { order << QStringLiteral("add %1 %2").arg(tooth).arg(path); });
        connect(m_control, &DeviceControl::change_device_state, this,
                [&](int s) { order << QStringLiteral("state %1").arg(s); });
        m_control->update_now_tooth_slot(36);
        writeFrame(QSize(400, 300));
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_COMPARE(order, (QList<QString>{"add 36 images/1.bmp", "state 3"}));
        QVERIFY(QFile::exists("images/1.bmp"));

        // The tooth stays chosen; the next image takes the next number.
        writeFrame(QSize(400, 300));
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_COMPARE(order.size(), 4);
        QCOMPARE(order.at(2), QStringLiteral("add 36 images/2.bmp"));
    }

    void unreadableFrameStoresNothingButEndsUpload()
    {
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        m_control->update_now_tooth_slot(11);
        QFile bad("images/result.bmp");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not an image");
        bad.close();
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 3);
        QVERIFY(results.isEmpty());
        QVERIFY(!QFile::exists("images/1.bmp"));
    }

    // A result frame cut short (here to 1000 bytes) decodes as a mostly blank
    // image; it must not become a stored result.
    void truncatedFrameIsReportedAndKeptAsItCame()
    {
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        QSignalSpy failures(m_relay, &DeviceRelay::store_failed);
        m_control->update_now_tooth_slot(11);
        writeFrame(QSize(400, 300));
        QFile frame("images/result.bmp");
        QVERIFY(frame.resize(1000));
        QVERIFY(frame.open(QIODevice::ReadOnly));
        const QByteArray cut = frame.readAll();
        frame.close();
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 3);
        QVERIFY(results.isEmpty());
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().at(0).toInt(), int(StoreFailure::ImageDamaged));
        const QString kept = failures.first().at(1).toString();
        QVERIFY2(QFileInfo(kept).fileName().startsWith("unrecorded-"), qPrintable(kept));
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), cut);
        QVERIFY(!QFile::exists("images/1.bmp"));
        QFile::remove(kept);
    }

    void toothOutsideChartClearsChoice()
    {
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        QSignalSpy states(m_relay, &DeviceRelay::change_device_state);
        m_control->update_now_tooth_slot(36);
        m_control->update_now_tooth_slot(86);
        writeFrame(QSize(100, 100));
        iray_image_ready.store(true, std::memory_order_release);
        QTRY_VERIFY(!states.isEmpty());
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().at(0).toInt(), 0);
    }

    void closeReportsDisconnectedEvenIfBackAtOnce()
    {
        // The XV family: no back-end thread touches its flag here.
        useType("XV");
        m_control->open_device_slot();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        xv_connected = true;
        QTRY_COMPARE(states(spy), QList<int>{1});
        m_control->close_device_slot();
        xv_connected = true; // reconnected before the monitor looked again
        QTRY_COMPARE(states(spy), (QList<int>{1, 0, 1}));
    }

    void xvTypeIsExact_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("armCalls");
        QTest::newRow("XV") << "XV" << 1;
        QTest::newRow("lower case") << "xv" << 0;
        QTest::newRow("flat panel") << "K1.5" << 0;
    }
    void xvTypeIsExact()
    {
        QFETCH(QString, type);
        QFETCH(int, armCalls);
        useTypeForArming(type);
        m_control->open_device_slot();
        m_control->expose_slot();
        QCOMPARE(g_startCalls.load(), armCalls);
    }

    void missingCalibrationShowsWarningOnce()
    {
        useTypeForArming("XV");
        m_control->open_device_slot();
        g_startResult = 14;
        QSignalSpy errors(m_control, &DeviceControl::device_error_signal);
        QDialog *dialog = warningDialog();
        QVERIFY(dialog);
        ShowCounter counter;
        dialog->installEventFilter(&counter);
        m_control->expose_slot();
        m_control->expose_slot();
        QCOMPARE(errors.size(), 2);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(counter.shows, 1);

        // Another window came to the front meanwhile: the next failure brings
        // the open warning back in front rather than showing nothing.
        QWidget front;
        front.show();
        front.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        m_control->expose_slot();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(counter.shows, 1);

        // "返回" closes it; the next failure shows it again.
        dialog->findChild<QPushButton *>("pushButton")->click();
        QVERIFY(!dialog->isVisible());
        m_control->expose_slot();
        QTRY_COMPARE(counter.shows, 2);

        // Other codes only report. On the GUI thread the warning is shown
        // within expose_slot, so there is nothing to wait for.
        dialog->hide();
        g_startResult = 1;
        m_control->expose_slot();
        QCOMPARE(errors.size(), 5);
        QCOMPARE(counter.shows, 2);
        dialog->removeEventFilter(&counter);
    }

    // Arming shows only that the library could read the file: the import
    // keeps the file before it until an exposure through the new one gave a
    // picture, whether the sensor armed or refused.
    void armingMadeAnImportedCalibrationWorking_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("armed") << 0;
        QTest::newRow("refused: damaged for this sensor") << 13;
    }
    void armingMadeAnImportedCalibrationWorking()
    {
        QFETCH(int, code);
        const QByteArray working("XVCAL1 1\n\0\0\0\x40", 13);    // a gain of 2.0
        const QByteArray imported("XVCAL1 1\n\0\0\x80\x3f", 13); // 1.0
        const QByteArray next("XVCAL1 1\n\0\0\0\x3f", 13);       // 0.5
        QDir("Calibration").removeRecursively();
        QVERIFY(QDir().mkpath("Calibration"));
        QVERIFY(QDir().mkpath("picked"));
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        };
        auto importPicked = [&](const QByteArray &bytes) {
            return write("picked/xv_calibration.dat", bytes) &&
                   DeviceSettings::importFile("picked/xv_calibration.dat", "Calibration/") ==
                       DeviceSettings::Import::Copied;
        };
        QVERIFY(write("Calibration/xv_calibration.dat", working));
        QVERIFY(importPicked(imported));
        useTypeForArming("XV");
        m_control->open_device_slot();
        g_startResult = code;
        m_control->expose_slot();
        QVERIFY(importPicked(next));
        QFile previous("Calibration/xv_calibration.dat.previous");
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), working);
    }

    // A sensor that will not arm says why, in the daily log, and a file the
    // library cannot use brings up the calibration warning like a missing one.
    void armingRefusedWithoutDialogOrLogLine_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cause"); // the library's text for the code
        QTest::addColumn<bool>("warning");
        QTest::newRow("calibration file damaged") << 13 << "Failed to load calibration file" << true;
        QTest::newRow("calibration file missing") << 14 << "Calibration file does not exist" << true;
        QTest::newRow("not connected") << 1 << "The detector is not connected" << false;
        QTest::newRow("still receiving")
            << 3 << "The detector already exposed and is receiving image data" << false;
    }
    void armingRefusedWithoutDialogOrLogLine()
    {
        QFETCH(int, code);
        QFETCH(QString, cause);
        QFETCH(bool, warning);
        QDir("log").removeRecursively();
        QVERIFY(QDir().mkpath("log"));
        DailyLog::install("log");
        const auto uninstall = qScopeGuard([] { DailyLog::uninstall(); });
        useTypeForArming("XV");
        m_control->open_device_slot();
        g_startResult = code;
        QSignalSpy errors(m_control, &DeviceControl::device_error_signal);
        m_control->expose_slot();
        QCOMPARE(errors.size(), 1);
        QDialog *dialog = warningDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->isVisible(), warning);
        QFile log(DailyLog::filePath("log", QDate::currentDate()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(QStringLiteral("code %1").arg(code)) && text.contains(cause),
                 qPrintable(text));
    }

    void xvRearmsAfterImageAndTimeout()
    {
        useTypeForArming("XV");
        m_control->open_device_slot();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        writeFrame(QSize(120, 90));
        xv_image_ready.store(true, std::memory_order_release);
        QTRY_COMPARE(g_startCalls.load(), 1);
        xv_timeout = true;
        QTRY_COMPARE(g_startCalls.load(), 2);
        QVERIFY(!xv_timeout); // taken before the re-arm
    }

    void exitWaitsForUploadInProgress()
    {
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        m_control->update_now_tooth_slot(21);
        iray_connected = true;
        iray_acquiring = true;
        DeviceControl *control = m_control;
        // The frame completes once the exit is under way.
        std::thread frame([control] {
            while (!control->exitRequested())
                std::this_thread::yield();
            QImage f(200, 100, QImage::Format_Grayscale8);
            f.fill(10);
            f.save(QStringLiteral("images/result.bmp"), "BMP");
            iray_image_ready.store(true, std::memory_order_release);
            iray_acquiring = false;
        });
        m_control->app_exit_slot();
        frame.join();
        QVERIFY(m_control->monitorFinished());
        QVERIFY(QFile::exists("images/1.bmp"));
        QCOMPARE(results.size(), 1); // delivered before the exit returned
    }

    void exitIsPrompt()
    {
        QElapsedTimer t;
        t.start();
        m_control->app_exit_slot();
        QVERIFY(m_control->monitorFinished());
        // Well under the monitor's 5000 ms sleeping pause: exit wakes the wait
        // instead of sitting it out (generous for a loaded machine).
        QVERIFY(t.elapsed() < 3000);
    }
};

QTEST_MAIN(tst_DeviceControl)
#include "tst_devicecontrol.moc"
