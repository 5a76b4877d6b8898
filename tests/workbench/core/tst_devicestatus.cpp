// The main window's device area as plain state: texts per state, the
// simulated upload progress and its generations, and the hint turns.

#include "DeviceStatus.h"

#include <QtTest>

class tst_DeviceStatus : public QObject
{
    Q_OBJECT

private slots:
    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("tooth");
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("clearTooth");
        QTest::newRow("0") << 0 << true << false << "传感器未连接" << 1 << 0 << true;
        QTest::newRow("1") << 1 << false << false << "传感器已连接,请选择牙位" << 0 << 0 << false;
        QTest::newRow("2 with tooth") << 2 << true << false << "数据上传中" << -1 << 1 << false;
        QTest::newRow("2 without tooth") << 2 << false << true << "" << -1 << -1 << false;
        QTest::newRow("3 with tooth") << 3 << true << false << "" << -1 << -1 << false;
        QTest::newRow("3 without tooth") << 3 << false << true << "" << -1 << -1 << false;
        QTest::newRow("unknown state acts as 3") << 7 << true << false << "" << -1 << -1 << false;
    }
    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(bool, tooth);
        QFETCH(bool, ignored);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(int, bar);
        QFETCH(bool, clearTooth);
        DeviceStatus status;
        const int epoch = status.epoch();
        const auto e = status.onState(state, tooth);
        QCOMPARE(e.ignored, ignored);
        QCOMPARE(e.text, text);
        QCOMPARE(e.showIcon, icon);
        QCOMPARE(e.showBar, bar);
        QCOMPARE(e.clearTooth, clearTooth);
        QCOMPARE(status.epoch() != epoch, !ignored); // ignored states leave texts alone
    }

    void onlyDisconnectDisarms()
    {
        for (int state : {0, 1, 2, 3}) {
            DeviceStatus status;
            QCOMPARE(status.onState(state, true).disarm, state == 0);
        }
    }

    void failedExposureHoldsItsText_data()
    {
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("text");
        QTest::newRow("timed out") << true << QStringLiteral("曝光超时，请重新曝光");
        QTest::newRow("no image") << false << QStringLiteral("曝光失败,请重新曝光");
    }

    void failedExposureHoldsItsText()
    {
        QFETCH(bool, timedOut);
        QFETCH(QString, text);
        DeviceStatus status;
        status.onState(2, true);
        const int uploadRun = status.generation();
        status.onState(3, true);
        const int epoch = status.epoch();
        const auto e = status.onExposeFailed(timedOut);
        QCOMPARE(e.text, text);
        QCOMPARE(e.showBar, 0);
        QCOMPARE(e.uploading, 0);
        QVERIFY(!e.holdFull);
        // A hint computed before, or during the hold, cannot overwrite it.
        QVERIFY(!status.acceptsHint(epoch));
        QVERIFY(!status.acceptsHint(status.epoch()));
        // The full-bar hold of the state 3 before no longer ends anything.
        QVERIFY(!status.finishHold(uploadRun + 1));
        QVERIFY(!status.advance(uploadRun, 5).show);
        status.releaseFailure(status.generation());
        QVERIFY(status.acceptsHint(status.epoch()));
        // The next acquisition takes over a held failure too.
        status.onExposeFailed(timedOut);
        status.onState(2, true);
        QVERIFY(status.acceptsHint(status.epoch()));
    }

    void exposePrompts()
    {
        QStringList prompts;
        for (int dots = 1; dots <= 6; ++dots)
            prompts << DeviceStatus::exposePrompt(dots);
        QCOMPARE(prompts, (QStringList{"等待曝光.", "等待曝光..", "等待曝光...", "等待曝光....",
                                       "等待曝光.....", "等待曝光......"}));
    }

    void progressNeverPassesNinetyNine()
    {
        DeviceStatus status;
        QVERIFY(status.onState(2, true).startRun);
        const int run = status.generation();
        QList<int> shown;
        DeviceStatus::Step s;
        do {
            s = status.advance(run, 9);
            if (s.show)
                shown << s.value;
        } while (s.next);
        QCOMPARE(shown.last(), 99);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        // Steps of 0 keep the run going without moving.
        DeviceStatus slow;
        slow.onState(2, true);
        const auto zero = slow.advance(slow.generation(), 0);
        QVERIFY(zero.show && zero.next && zero.value == 0);
    }

    void exactlyNinetyNineEndsRun()
    {
        DeviceStatus status;
        status.onState(2, true);
        const int run = status.generation();
        for (int i = 0; i < 11; ++i)
            status.advance(run, 9);
        const auto s = status.advance(run, 0);
        QCOMPARE(s.value, 99);
        QVERIFY(!s.next);
    }

    void laterStatesEndTheRun_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("image stored") << 3;
        QTest::newRow("new upload") << 2;
        QTest::newRow("disconnected") << 0;
    }
    void laterStatesEndTheRun()
    {
        QFETCH(int, state);
        DeviceStatus status;
        status.onState(2, true);
        const int run = status.generation();
        QVERIFY(status.advance(run, 5).next);
        status.onState(state, true);
        const auto s = status.advance(run, 5);
        QVERIFY(!s.show);
        QVERIFY(!s.next);
    }

    // The tooth choice may end while an upload is on show (the doctor moved
    // to another patient): its end still clears the bar and the lock, once.
    void uploadOnShowEndsWithoutATooth()
    {
        DeviceStatus status;
        status.onState(2, true);
        const auto stored = status.onState(3, false);
        QVERIFY(!stored.ignored);
        QVERIFY(stored.holdFull);
        QCOMPARE(stored.barValue, 100);
        QVERIFY(status.finishHold(status.generation()));
        QVERIFY(status.onState(3, false).ignored);
        QVERIFY(status.onState(2, false).ignored);
    }

    void fullBarHoldBelongsToItsState()
    {
        DeviceStatus status;
        status.onState(2, true);
        const auto stored = status.onState(3, true);
        QVERIFY(stored.holdFull);
        QCOMPARE(stored.barValue, 100);
        const int hold = status.generation();
        QVERIFY(status.finishHold(hold));
        // A new upload during the hold keeps its bar.
        status.onState(2, true);
        QVERIFY(!status.finishHold(hold));
        QVERIFY(status.advance(status.generation(), 1).show);
    }

    void staleHintTextLosesToState()
    {
        DeviceStatus status;
        status.onState(1, false);
        const int hintEpoch = status.epoch(); // the hint task computes a prompt...
        status.onState(2, true);              // ...the upload starts before it lands
        QVERIFY(!status.acceptsHint(hintEpoch));
        QVERIFY(status.acceptsHint(status.epoch()));
    }

    void hintTurns()
    {
        DeviceHintTurn t;
        t.run(); // no sensor: nothing at all
        QVERIFY(t.text.isEmpty() && !t.emitExpose && !t.emitStop);

        t.sensorConnected = 1;
        t.run();
        QCOMPARE(t.text, DeviceStatus::chooseToothText());
        QVERIFY(!t.emitExpose);

        t.toothChosen = true;
        QStringList texts;
        int exposes = 0;
        for (int i = 0; i < 8; ++i) {
            t.run();
            exposes += t.emitExpose;
            texts << t.text;
        }
        QCOMPARE(exposes, 1); // armed once while the tooth stays chosen
        QCOMPARE(texts.first(), QStringLiteral("等待曝光."));
        QCOMPARE(texts.at(5), QStringLiteral("等待曝光......"));
        QCOMPARE(texts.at(6), QStringLiteral("等待曝光."));

        t.uploading = true;
        t.run();
        QVERIFY(t.text.isEmpty()); // the upload text stays
        const int dots = t.dots;
        t.uploading = false;

        t.toothChosen = false;
        t.run();
        QVERIFY(t.emitStop);
        QVERIFY(!t.exposing);
        t.run();
        QVERIFY(!t.emitStop);
        QCOMPARE(t.dots, dots); // the counter only moves with the prompt
    }

    // An arming held back for an earlier frame in flight: the sensor takes
    // no exposure yet, so the line says so rather than "waiting for
    // exposure", over an upload on show too; the prompt returns once armed.
    void heldBackArmingIsNotReady()
    {
        DeviceHintTurn t;
        t.sensorConnected = 1;
        t.toothChosen = true;
        t.armingWaits = true;
        for (bool uploading : {false, true}) {
            t.uploading = uploading;
            t.run();
            QCOMPARE(t.text, QStringLiteral("正在读取上一张图像，传感器尚未就绪"));
        }
        t.armingWaits = false;
        t.uploading = false;
        t.run();
        QCOMPARE(t.text, QStringLiteral("等待曝光."));
        t.toothChosen = false;
        t.armingWaits = true;
        t.run();
        QCOMPARE(t.text, DeviceStatus::chooseToothText()); // a tooth comes first
    }
};

QTEST_GUILESS_MAIN(tst_DeviceStatus)
#include "tst_devicestatus.moc"
