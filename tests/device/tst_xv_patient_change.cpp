// The XV sensor's frame after a patient change: the sensor is armed for the
// patient and tooth chosen then, and the device is only looked at every
// 200 ms, so the doctor may choose the next patient after the shot before
// the acquisition is even reported. The frame still belongs to the arming.
// Driven through the simulated XV library: a relay on its event callback
// changes the patient a set time after the shot and lets the frame come
// only afterwards.

#include "MainWindowFixture.h"

#include "CalibrationWidget.h"
#include "SensorTestSupport.h"
#include "XvCallLog.h"
#include "XvLibrary.h"

#include "DeviceControl.h"
#include "DeviceStatus.h"

#include <QAction>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace workbench_test;
using sensor_test::filedRows;
using sensor_test::rowWaitMs;
using sensor_test::waitForFrames;

namespace
{

// A hook the test thread sets while the sensor's thread may be reading it:
// set and taken under a lock, and run from the copy taken, so the lock is
// never held while the hook waits for the window.
template <typename Signature> class SensorHook
{
public:
    SensorHook &operator=(std::function<Signature> hook)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_hook = std::move(hook);
        return *this;
    }
    std::function<Signature> take() const
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_hook;
    }

private:
    mutable std::mutex m_lock;
    std::function<Signature> m_hook;
};

std::atomic<XvEventCallback> g_programEvents{nullptr};
// Run on the sensor's thread when an exposure starts or times out, in place
// of passing the event on; empty: passed on as it came.
SensorHook<void(XvEventCallback)> g_atShot;
SensorHook<void(XvEventCallback)> g_atTimeout;
// Hooks running on the sensor's thread now. A row that ended early lets them
// finish, serving their calls to the window, before the sensor is closed:
// the close waits for that thread, which may wait for the window.
std::atomic<int> g_hooksRunning{0};

const XvFunctions &linked()
{
    static const XvFunctions table = xvLinkedLibrary();
    return table;
}

int XV_CALL relayEvent(int id)
{
    const XvEventCallback program = g_programEvents.load();
    const std::function<void(XvEventCallback)> hook = id == Xv::EvtExposureStarted   ? g_atShot.take()
                                                      : id == Xv::EvtExposureTimeout ? g_atTimeout.take()
                                                                                     : nullptr;
    if (hook) {
        ++g_hooksRunning;
        hook(program);
        --g_hooksRunning;
        return 1;
    }
    return program ? program(id) : 1;
}

void XV_CALL relaySetEvent(XvEventCallback callback, void *context)
{
    g_programEvents = callback;
    linked().setEventCallback(relayEvent, context);
}

std::atomic<XvImageCallback> g_programImages{nullptr};
// Runs on the sensor's thread once its read-out has handed a frame over,
// before the program has it; empty: nothing.
SensorHook<void()> g_atHandOver;

int XV_CALL relayImage(XvImage *image)
{
    if (const std::function<void()> hook = g_atHandOver.take()) {
        ++g_hooksRunning;
        hook();
        --g_hooksRunning;
    }
    const XvImageCallback program = g_programImages.load();
    return program ? program(image) : 1;
}

void XV_CALL relaySetImage(XvImageCallback callback, void *context)
{
    g_programImages = callback;
    linked().setImageCallback(relayImage, context);
}

// Armings the sensor took, counted on the calling thread.
std::atomic<int> g_armings{0};

int XV_CALL relayStart()
{
    const int r = linked().startExposure();
    if (r == 0)
        ++g_armings;
    return r;
}

// The sensor settings of initTestCase with the given read-out time.
bool writeXvSettingsWithReadOut(int transferMs)
{
    if (!writeXvSettings(300, 400))
        return false;
    QFile ini("sdk/Settings/xv.ini");
    if (!ini.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromLatin1(ini.readAll());
    ini.close();
    text.replace("TransferMs=0", QString("TransferMs=%1").arg(transferMs));
    return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(text.toLatin1()) == text.size();
}

} // namespace

class tst_XvPatientChange : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    TestPatient m_other; // the second patient of armXvForTooth36
    std::unique_ptr<QSignalSpy> m_answers;
    QString m_otherId;          // written and read on the window's thread only
    int m_nextTooth = 0;        // the same
    QString m_statusAtHandOver; // the same
    // The window asked for an arming; released at a row's end as well, so a
    // hook waiting for it ends.
    QSemaphore m_armingAsked;

    // The XV window with the given read-out, a second patient (m_other,
    // m_otherId), the first one chosen and tooth 36 armed for her; the
    // arming's answers from her choice on in m_answers.
    void armXvForTooth36(int readOutMs)
    {
        setUpWindow(WithPatient, [readOutMs] {
            sensor_test::freshRun("XV");
            QVERIFY(writeXvSettingsWithReadOut(readOutMs));
        });
        m_other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        m_otherId = m_other.idText();
        m_answers = std::make_unique<QSignalSpy>(w->deviceControl(), &DeviceControl::arming_answered);
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));
        QTest::mouseClick(toothLabel(36), Qt::LeftButton);
        QTRY_VERIFY(w->isExposing());
    }

public:
    // Called by name from the sensor's thread, without arguments: nothing
    // made there is read here, so the thread checker has no hand-over to miss.
    Q_INVOKABLE void chooseOtherPatient()
    {
        w->sPatientInfo(m_otherId, "Han Meimei", "13800000000", "2024-05-02", "1992-06-07");
    }
    Q_INVOKABLE void chooseFirstPatient() { choose(*w, patient); }
    Q_INVOKABLE void deleteFirstPatient()
    {
        QVERIFY(model->deletePatient(patient.id).done());
        w->sPatientDeleted(patient.id);
    }
    Q_INVOKABLE void clickNextTooth() { QTest::mouseClick(toothLabel(m_nextTooth), Qt::LeftButton); }
    // Returns once the window's thread has run what was posted to it before.
    Q_INVOKABLE void settle() {}
    Q_INVOKABLE void noteStatus() { m_statusAtHandOver = w->findChild<QLabel *>("label_device")->text(); }

    QLabel *toothLabel(int tooth) const
    {
        return w->findChild<QLabel *>(ToothChoice::labels()[ToothChoice::toggleOfTooth(tooth)].label);
    }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        // A small sensor that connects and reads out at once: the frame's
        // timing is the relay's alone.
        QVERIFY(writeXvSettings(300, 400));
        QVERIFY(sensor_test::installXvCalibration());
        XvFunctions table = linked();
        table.setEventCallback = relaySetEvent;
        table.setImageCallback = relaySetImage;
        table.startExposure = relayStart;
        setXvLibrary(table);
    }

    void cleanupTestCase() { setXvLibrary(xvLinkedLibrary()); }

    void init() { m_armingAsked.tryAcquire(m_armingAsked.available()); }

    void cleanup()
    {
        m_armingAsked.release(1000);
        if (!QTest::qWaitFor([] { return g_hooksRunning.load() == 0; }, 30000))
            qWarning("a sensor hook is still running");
        g_atShot = nullptr;
        g_atTimeout = nullptr;
        g_atHandOver = nullptr;
        m_answers.reset();
        shutDownWindow();
        QVERIFY(writeXvSettings(300, 400));
    }

    void xvFrameAfterPatientChangeStaysWithItsArming_data()
    {
        QTest::addColumn<int>("afterMs");
        for (int ms : {0, 50, 100, 150, 190})
            QTest::newRow(qPrintable(QString("%1 ms").arg(ms))) << ms;
    }
    void xvFrameAfterPatientChangeStaysWithItsArming()
    {
        QFETCH(int, afterMs);
        setUpWindow(WithPatient, [] { sensor_test::freshRun("XV"); });
        const TestPatient other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(15000));
        QTest::mouseClick(w->findChild<QLabel *>("label_30"), Qt::LeftButton); // tooth 36
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->isExposing());

        m_otherId = other.idText();
        const auto chooseOther = [this] {
            QMetaObject::invokeMethod(this, "chooseOtherPatient", Qt::BlockingQueuedConnection);
        };
        // At 0 ms the program learns of the shot only after the change.
        g_atShot = [afterMs, chooseOther](XvEventCallback program) {
            if (afterMs == 0)
                chooseOther();
            if (program)
                program(Xv::EvtExposureStarted);
            if (afterMs > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
                chooseOther();
            }
        };
        m_notices.clear();
        xvSimFire(0);
        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QCOMPARE(w->currentPatientId(), other.idText());
        QTRY_VERIFY(m_notices.texts().join('|').contains("图像已存入拍摄时的患者：Li Lei (" +
                                                         patient.idText() + ")"));
        QVERIFY(w->imageList().isEmpty()); // the list shows the new patient's images

        // Nothing of the first patient stays armed: the next frame is the
        // new patient's, with the tooth chosen for her.
        g_atShot = nullptr;
        QTest::mouseClick(toothLabel(11), Qt::LeftButton);
        xvSimFire(0);
        waitForFrames(2);
        QCOMPARE(filedRows(),
                 QStringList({patient.recordId + " 36 images/1.bmp", other.recordId + " 11 images/2.bmp"}));
        QTRY_COMPARE(w->imageList().size(), 1);
    }

    // Both roads of a patient change while the first patient's frame is read
    // out (400 ms), timed on the sensor's own thread, which hands the frame
    // over only after the change: forward, the next patient is only chosen;
    // reverse, her tooth is clicked as well. The sensor itself takes a new
    // arming once the read-out has handed the frame over, before the program
    // has it: the next patient's arming must wait until the frame is filed.
    void xvFrameOfTheEarlierArmingWhateverIsChosenDuringTheReadOut_data()
    {
        QTest::addColumn<int>("changeMs"); // after the shot; -1: at the hand-over
        QTest::addColumn<int>("clickMs");  // after the change; -1: no tooth clicked
        for (int ms : {50, 150, 300, 450})
            QTest::newRow(qPrintable(QString("forward, change %1 ms").arg(ms))) << ms << -1;
        const QVector<QPair<int, int>> reverse = {{50, 100}, {150, 0}, {150, 250}, {300, 150}, {450, 0}};
        for (const auto &[changeMs, clickMs] : reverse)
            QTest::newRow(
                qPrintable(QString("reverse, change %1 ms, tooth %2 ms later").arg(changeMs).arg(clickMs)))
                << changeMs << clickMs;
        QTest::newRow("forward, change at the hand-over") << -1 << -1;
        QTest::newRow("reverse, change and tooth at the hand-over") << -1 << 0;
    }
    void xvFrameOfTheEarlierArmingWhateverIsChosenDuringTheReadOut()
    {
        QFETCH(int, changeMs);
        QFETCH(int, clickMs);
        armXvForTooth36(400);
        if (QTest::currentTestFailed())
            return;
        const TestPatient &other = m_other;
        m_nextTooth = 11;
        // The window asks for an arming from a task of its own; the next one
        // comes only after the patient change and the tooth click.
        const QMetaObject::Connection asked =
            connect(w.get(), &Reading::expose_signal, [this] { m_armingAsked.release(); });
        const auto change = [this](int clickAfterMs) {
            QMetaObject::invokeMethod(this, "chooseOtherPatient", Qt::BlockingQueuedConnection);
            if (clickAfterMs < 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(clickAfterMs));
            QMetaObject::invokeMethod(this, "clickNextTooth", Qt::BlockingQueuedConnection);
            if (!m_armingAsked.tryAcquire(1, 60000))
                return;
            // The arming posted to the window's thread has run.
            QMetaObject::invokeMethod(this, "settle", Qt::BlockingQueuedConnection);
        };
        if (changeMs < 0) {
            g_atHandOver = [change, clickMs] { change(clickMs); };
        } else {
            g_atShot = [change, changeMs, clickMs](XvEventCallback program) {
                if (program)
                    program(Xv::EvtExposureStarted);
                std::this_thread::sleep_for(std::chrono::milliseconds(changeMs));
                change(clickMs);
            };
        }
        m_notices.clear();
        xvSimFire(0);
        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QTRY_VERIFY(m_notices.texts().join('|').contains("图像已存入拍摄时的患者：Li Lei (" +
                                                         patient.idText() + ")"));
        QCOMPARE(w->currentPatientId(), other.idText());
        QCOMPARE(w->toothChoice().firstChosen(), clickMs < 0 ? 0 : 11);

        // The sensor is armed again for the new patient with her own choice,
        // made now when she had none.
        g_atShot = nullptr;
        g_atHandOver = nullptr;
        if (clickMs < 0)
            QTest::mouseClick(toothLabel(11), Qt::LeftButton);
        xvSimFire(0);
        waitForFrames(2);
        QCOMPARE(filedRows(),
                 QStringList({patient.recordId + " 36 images/1.bmp", other.recordId + " 11 images/2.bmp"}));
        QTRY_COMPARE(w->imageList().size(), 1);
        disconnect(asked);
    }

    // The arming holds the patient, not the first tooth: the same patient's
    // choice moved to another tooth before the shot stamps that tooth.
    void xvFrameTakesTheToothTheSamePatientMovedTo()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("XV"); });
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(15000));
        const auto label = [this](int tooth) {
            return w->findChild<QLabel *>(ToothChoice::labels()[ToothChoice::toggleOfTooth(tooth)].label);
        };
        QTest::mouseClick(label(36), Qt::LeftButton);
        QTRY_VERIFY(w->isExposing());
        QTest::mouseClick(label(11), Qt::LeftButton);
        QCOMPARE(w->toothChoice().firstChosen(), 11);
        xvSimFire(0);
        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 11 images/1.bmp"});
    }

    // The next patient chosen while the first one's frame is read out
    // (1.5 s), then the sensor closed for the calibration or unplugged. The
    // close waits for the frame and files it under its arming; an unplugged
    // sensor delivers nothing, and the lost frame's record goes to nobody.
    // Either way the sensor, back, takes the new patient's own tooth.
    void closeOrUnplugDuringTheReadOut_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("closed for the calibration") << false;
        QTest::newRow("unplugged") << true;
    }
    void closeOrUnplugDuringTheReadOut()
    {
        QFETCH(bool, unplug);
        armXvForTooth36(1500);
        if (QTest::currentTestFailed())
            return;
        const TestPatient &other = m_other;
        xvSimFire(0);
        QTRY_VERIFY_WITH_TIMEOUT(w->isUploading(), rowWaitMs(15000));
        chooseOtherPatient();
        QVERIFY(w->isUploading()); // still read out

        if (unplug) {
            QCOMPARE(xvSimFault("unplug"), 0);
            QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 0, rowWaitMs(15000));
            QCOMPARE(xvSimFault("replug"), 0);
        } else {
            w->findChild<QAction *>("device_calibration")->trigger();
            QVERIFY(w->calibrationWindow()->isVisible());
            waitForFrames(1);
            QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
            QTRY_VERIFY(m_notices.texts().join('|').contains("图像已存入拍摄时的患者：Li Lei (" +
                                                             patient.idText() + ")"));
            QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 0, rowWaitMs(15000));
            w->calibrationWindow()->close();
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));
        QCOMPARE(w->currentPatientId(), other.idText());
        const int armings = g_armings.load();
        QTest::mouseClick(toothLabel(11), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(g_armings.load() > armings, rowWaitMs(15000));
        xvSimFire(0);
        const QStringList before =
            unplug ? QStringList() : QStringList{patient.recordId + " 36 images/1.bmp"};
        waitForFrames(before.size() + 1);
        QCOMPARE(filedRows(),
                 before + QStringList{other.recordId + QString(" 11 images/%1.bmp").arg(before.size() + 1)});
        QVERIFY(sensor_test::keptFrames().isEmpty());
    }
    // The record is fixed at the sensor's own report of the shot: a tooth
    // clicked right after it, before the monitor's next look, is the next
    // exposure's and leaves the frame in flight alone.
    void xvToothClickedRightAfterTheShotIsTheNextExposures()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("XV"); });
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(15000));
        QTest::mouseClick(toothLabel(36), Qt::LeftButton);
        QTRY_VERIFY(w->isExposing());
        m_nextTooth = 37;
        g_atShot = [this](XvEventCallback program) {
            if (program)
                program(Xv::EvtExposureStarted);
            QMetaObject::invokeMethod(this, "clickNextTooth", Qt::BlockingQueuedConnection);
        };
        xvSimFire(0);
        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QCOMPARE(w->toothChoice().firstChosen(), 37);

        g_atShot = nullptr;
        xvSimFire(0);
        waitForFrames(2);
        QCOMPARE(filedRows(),
                 QStringList({patient.recordId + " 36 images/1.bmp", patient.recordId + " 37 images/2.bmp"}));
    }

    // The sensor is armed only for the patient on show and a tooth chosen
    // for her since she was chosen, however the arming comes: the re-arm
    // after a late frame (patient changed during its read-out, or changed
    // and changed back), after its owner was deleted in flight, or after a
    // time-out. Each road ends with no arming; the next shot waits for the
    // doctor's tooth and is filed under it.
    void xvArmsOnlyForAToothChosenForTheShownPatient_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("answer"); // the re-arm's, an ExposureLedger::Arming
        QTest::addColumn<QString>("firstFiled");
        const int noTooth = int(ExposureLedger::Arming::NoTooth);
        QTest::newRow("late frame after a patient change") << "change" << noTooth << "36";
        QTest::newRow("late frame after A, B and A again") << "change back" << noTooth << "36";
        QTest::newRow("owner deleted in flight") << "delete" << int(ExposureLedger::Arming::NoPatient) << "";
        QTest::newRow("time-out after a patient change") << "time-out" << noTooth << "";
    }
    void xvArmsOnlyForAToothChosenForTheShownPatient()
    {
        QFETCH(QString, road);
        QFETCH(int, answer);
        QFETCH(QString, firstFiled);
        armXvForTooth36(400);
        if (QTest::currentTestFailed())
            return;
        const TestPatient &other = m_other;
        QSignalSpy &answers = *m_answers;
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, rowWaitMs(15000));
        QCOMPARE(answers.first().at(0).toInt(), int(ExposureLedger::Arming::Allowed));

        const auto atEvent = [this, road](XvEventCallback program, int event) {
            if (event == Xv::EvtExposureStarted && program)
                program(event);
            if (road == "delete") {
                QMetaObject::invokeMethod(this, "deleteFirstPatient", Qt::BlockingQueuedConnection);
            } else {
                QMetaObject::invokeMethod(this, "chooseOtherPatient", Qt::BlockingQueuedConnection);
                if (road == "change back")
                    QMetaObject::invokeMethod(this, "chooseFirstPatient", Qt::BlockingQueuedConnection);
            }
            if (event == Xv::EvtExposureTimeout && program)
                program(event);
        };
        g_atShot = [atEvent](XvEventCallback p) { atEvent(p, Xv::EvtExposureStarted); };
        g_atTimeout = [atEvent](XvEventCallback p) { atEvent(p, Xv::EvtExposureTimeout); };
        xvSimFire(road == "time-out" ? 1 : 0);
        // The re-arm after the frame (or the time-out) is answered at once.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, rowWaitMs(15000));
        QCOMPARE(answers.at(1).at(0).toInt(), answer);
        const QStringList first =
            firstFiled.isEmpty() ? QStringList() : QStringList{patient.recordId + " 36 images/1.bmp"};
        QCOMPARE(filedRows(), first);
        QCOMPARE(w->toothChoice().firstChosen(), 0);
        QTRY_COMPARE(w->findChild<QLabel *>("label_device")->text(), DeviceStatus::chooseToothText());

        // A shot now is taken only once a tooth is chosen for the one on show.
        g_atShot = nullptr;
        g_atTimeout = nullptr;
        xvSimFire(0);
        if (road == "delete")
            chooseOtherPatient();
        QTest::mouseClick(toothLabel(11), Qt::LeftButton);
        waitForFrames(first.size() + 1, sensor_test::keptFrames().size());
        const TestPatient &shown = road == "change back" ? patient : other;
        QCOMPARE(filedRows().mid(first.size()).first().section(' ', 0, 1), shown.recordId + " 11");
        QCOMPARE(answers.at(2).at(0).toInt(), int(ExposureLedger::Arming::Allowed));
    }

    // A tooth chosen for the next patient while the frame before is read
    // out waits for that frame: until the arming is made the status line
    // says the sensor is not ready, never "waiting for exposure".
    void xvNotReadyUntilTheHeldBackArmingIsMade()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("XV"); });
        const TestPatient other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        QSignalSpy answers(w->deviceControl(), &DeviceControl::arming_answered);
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(15000));
        QTest::mouseClick(toothLabel(36), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, rowWaitMs(15000));

        m_otherId = other.idText();
        m_nextTooth = 11;
        m_statusAtHandOver.clear();
        connect(w->deviceControl(), &DeviceControl::arming_answered, this, [this](int answer) {
            if (answer == int(ExposureLedger::Arming::FrameInFlight))
                m_armingAsked.release();
        });
        g_atShot = [this](XvEventCallback program) {
            if (program)
                program(Xv::EvtExposureStarted);
            QMetaObject::invokeMethod(this, "chooseOtherPatient", Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(this, "clickNextTooth", Qt::BlockingQueuedConnection);
        };
        // The read-out lasts until the window asked for the next arming.
        g_atHandOver = [this] {
            if (m_armingAsked.tryAcquire(1, 60000))
                QMetaObject::invokeMethod(this, "noteStatus", Qt::BlockingQueuedConnection);
        };
        xvSimFire(0);
        waitForFrames(1);
        g_atShot = nullptr;
        g_atHandOver = nullptr;
        QCOMPARE(m_statusAtHandOver, DeviceStatus::previousImageText());
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});

        // Armed once the frame is filed: the prompt comes back.
        QTRY_COMPARE_WITH_TIMEOUT(answers.last().at(0).toInt(), int(ExposureLedger::Arming::Allowed),
                                  rowWaitMs(15000));
        QTRY_VERIFY(w->findChild<QLabel *>("label_device")->text().startsWith(DeviceStatus::exposePrompt(1)));
        QVERIFY(!w->isArmingWaiting());
        xvSimFire(0);
        waitForFrames(2);
        QCOMPARE(filedRows().last(), other.recordId + " 11 images/2.bmp");
    }
};

QTEST_MAIN(tst_XvPatientChange)
#include "tst_xv_patient_change.moc"
