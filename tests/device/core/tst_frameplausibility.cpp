// Whether an XV frame is a picture: frames the simulated sensor makes through
// its own calibration and through broken ones, and drawn frames at the edges
// of each rule.

#include "FramePlausibility.h"
#include "TestWorkDir.h"
#include "XvSensorRun.h"

#include <QDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using FramePlausibility::Verdict;

// Registers the frame vector so it can be a QTest data column.
Q_DECLARE_METATYPE(std::vector<uint32_t>)

namespace
{

using Frame = std::vector<uint32_t>;
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Fills the frame row by row, with pixel (x, y) at y × 64 + x.
Frame drawn(const std::function<uint32_t(int x, int y)> &value)
{
    Frame f(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            f[size_t(y) * kWidth + size_t(x)] = value(x, y);
    return f;
}

// A slow ramp across the frame from low to high, plus noise of the given
// spread; the share of pixels (from the left) set to pinned.
Frame ramp(double low, double high, double noise, double share = 0, uint32_t pinned = 0)
{
    // The fixed seed gives every ramp the same noise on each run, so verdicts near an edge do not
    // change between runs.
    std::mt19937 rng(7);
    std::normal_distribution<double> n(0, 1);
    return drawn([&](int x, int) {
        if (x < share * kWidth)
            return pinned;
        // The ramp is linear over the columns from low at x 0 to high at x 63, then rounded and
        // clamped to 0..16383.
        const double v = low + (high - low) * x / (kWidth - 1) + noise * n(rng);
        return uint32_t(std::lround(std::clamp(v, 0.0, 16383.0)));
    });
}

// The simulated sensor at its shipped size, and its calibration.
struct Sensor {
    XvSensor sensor = sensor_run::shippedSensor();
    std::vector<float> gains;
};

const Sensor &sensor()
{
    static const Sensor s = [] {
        Sensor s;
        bool exists = false;
        if (s.sensor.width > 0 && sensor_run::calibrate(s.sensor, "raw", ".") == 0)
            s.gains = readCalibration("./xv_calibration.dat", &exists);
        return s;
    }();
    return s;
}

} // namespace

class tst_FramePlausibility : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // An exposure of the phantom through each calibration, as the simulated
    // library delivers it.
    void exposureThroughCalibration_data()
    {
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<int>("verdict");
        QTest::newRow("the sensor's own") << "own" << int(Verdict::Plausible);
        QTest::newRow("all gains a half") << "0.5" << int(Verdict::Plausible);
        QTest::newRow("random gains from a half to two") << "random" << int(Verdict::Noise);
        QTest::newRow("all gains two") << "2" << int(Verdict::Plausible);
        QTest::newRow("all gains a thousand") << "1000" << int(Verdict::Saturated);
        QTest::newRow("all gains zero") << "0" << int(Verdict::Blank);
    }
    void exposureThroughCalibration()
    {
        QFETCH(QString, calibration);
        QFETCH(int, verdict);
        const Sensor &s = sensor();
        QVERIFY(s.sensor.width > 0);
        QCOMPARE(s.gains.size(), size_t(s.sensor.width) * size_t(s.sensor.height));
        std::vector<float> gains = s.gains;
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> any(0.5f, 2.0f);
        for (float &g : gains)
            g = calibration == "own" ? g : calibration == "random" ? any(rng) : calibration.toFloat();
        const Frame frame = s.sensor.frame(false, 11, gains);
        QCOMPARE(int(FramePlausibility::judge(frame.data(), s.sensor.width, s.sensor.height)), verdict);
    }

    // Each rule at its edge: 1 % of the full scale is 163.83 counts, a quarter
    // of 64 columns is 16.
    void drawnFrames_data()
    {
        QTest::addColumn<std::vector<uint32_t>>("frame");
        QTest::addColumn<int>("verdict");
        QTest::newRow("ramp over a fifth of the scale") << ramp(4000, 7300, 20) << int(Verdict::Plausible);
        QTest::newRow("one value") << Frame(size_t(kWidth) * kHeight, 16287) << int(Verdict::Blank);
        QTest::newRow("ramp over 150 counts") << ramp(8000, 8150, 0) << int(Verdict::Blank);
        QTest::newRow("ramp over 200 counts") << ramp(8000, 8200, 0) << int(Verdict::Plausible);
        QTest::newRow("flat with noise") << ramp(8000, 8000, 200) << int(Verdict::Noise);
        QTest::newRow("independent pixels over the whole scale")
            << drawn([rng = std::mt19937(5)](int, int) mutable { return uint32_t(rng() % 16384); })
            << int(Verdict::Noise);
        QTest::newRow("columns alternating")
            << drawn([](int x, int) { return x % 2 ? 12000u : 4000u; }) << int(Verdict::Noise);
        QTest::newRow("a quarter at zero") << ramp(4000, 7300, 20, 0.25, 0) << int(Verdict::Plausible);
        QTest::newRow("over a quarter at zero") << ramp(4000, 7300, 20, 0.27, 0) << int(Verdict::Saturated);
        QTest::newRow("over a quarter at full scale")
            << ramp(4000, 7300, 20, 0.27, 16383) << int(Verdict::Saturated);
        QTest::newRow("over a quarter past 14 bits")
            << ramp(4000, 7300, 20, 0.27, 70000) << int(Verdict::Saturated);
    }
    void drawnFrames()
    {
        QFETCH(std::vector<uint32_t>, frame);
        QFETCH(int, verdict);
        QCOMPARE(int(FramePlausibility::judge(frame.data(), kWidth, kHeight)), verdict);
    }

    void tooSmallToJudge_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no pixels") << 0 << 0;
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("one row") << 64 << 1;
        QTest::newRow("one column") << 1 << 48;
    }
    void tooSmallToJudge()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The pixels would pass as a picture at full size, so Blank comes from the size alone; a
        // null frame of full size is Blank too.
        const Frame frame = ramp(0, 16383, 0);
        QCOMPARE(FramePlausibility::judge(frame.data(), width, height), Verdict::Blank);
        QCOMPARE(FramePlausibility::judge(nullptr, kWidth, kHeight), Verdict::Blank);
    }
};

QTEST_GUILESS_MAIN(tst_FramePlausibility)
#include "tst_frameplausibility.moc"
