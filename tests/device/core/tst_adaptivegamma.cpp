// Adaptive gamma: window size, the two loop bodies and the whole step.

#include "AdaptiveGamma.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>

namespace
{

// The k passed to both loop bodies and to gamma_correction in every test. A flat 8-bit value of
// 148 sits at it (0.58 × 255 ≈ 147.9), which is why that flat-image row comes back unchanged.
constexpr float kK = 0.58f;

// Float planes handed to the loop bodies by pointer. value and blurred have one channel, bgr has
// three, and all have one pixel per row.
struct Planes {
    cv::Mat value, blurred, bgr;
};

// One pixel per row: value v, local mean b, all three channels c.
Planes column(std::initializer_list<float> v, std::initializer_list<float> b, std::initializer_list<float> c)
{
    Planes p;
    // Passing true copies the list into memory the Mat owns, so the plane stays valid after the
    // temporary vector is gone.
    p.value = cv::Mat(std::vector<float>(v), true);
    p.blurred = cv::Mat(std::vector<float>(b), true);
    cv::Mat one(std::vector<float>(c), true);
    // The same column goes into all three channels, so one expected number checks every channel of
    // a pixel.
    cv::merge(std::vector<cv::Mat>{one, one, one}, p.bgr);
    return p;
}

bool near(float actual, double expected)
{
    // The tolerance is absolute (1e-5) for expected values up to 1 and relative above that. For
    // example, 0.5 allows ±1e-5 and 200 allows ±0.002.
    return std::abs(actual - expected) <= 1e-5 * std::max(1.0, std::abs(expected));
}

cv::Mat flatBgr(int rows, int cols, int value)
{
    // Every channel of every pixel holds value, so the local mean equals the pixel everywhere.
    return cv::Mat(rows, cols, CV_8UC3, cv::Scalar::all(value));
}

} // namespace

class tst_AdaptiveGamma : public QObject
{
    Q_OBJECT

private slots:
    // Resets OpenCV to its default thread count after each test, because
    // sameResultOnAnyThreadCountAndInputKept drops it to one thread.
    void cleanup() { cv::setNumThreads(-1); }

    void kernelSize_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        // The automatic sizes here fit the shorter side divided by 30, with an even result stepped
        // down to the odd number below. For example, 1500 / 30 = 50 gives 49, and 60 / 30 = 2
        // gives 1.
        QTest::newRow("side 60") << 60 << 200 << -1 << 1;
        QTest::newRow("side 90") << 200 << 90 << -1 << 3;
        QTest::newRow("1300 x 1000") << 1300 << 1000 << -1 << 33;
        QTest::newRow("1300 x 1700") << 1700 << 1300 << -1 << 43;
        QTest::newRow("2000 x 1500") << 1500 << 2000 << -1 << 49;
        QTest::newRow("side 59") << 59 << 59 << -1 << 1;
        QTest::newRow("side 29") << 29 << 500 << -1 << 1;
        QTest::newRow("1 x 1") << 1 << 1 << -1 << 1;
        // Only -1 asks for a size worked out from the image. A given even size steps down (8
        // becomes 7), and 0 or -4 become 1.
        QTest::newRow("given even") << 100 << 100 << 8 << 7;
        QTest::newRow("given odd") << 100 << 100 << 5 << 5;
        QTest::newRow("given 0") << 100 << 100 << 0 << 1;
        QTest::newRow("given -4") << 100 << 100 << -4 << 1;
    }
    void kernelSize()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, requested);
        QFETCH(int, expected);
        QCOMPARE(gamma_kernel_size(rows, cols, requested), expected);
    }

    // Rows: neutral neighbourhood, bright neighbourhood, black neighbourhood.
    void mixBodyFollowsTheLocalMean()
    {
        // The local means k, 1 and 0 give one pixel for each of the three cases named above.
        Planes p = column({0.5f, 0.5f, 0.5f}, {kK, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        // The body is called directly on rows 0 to 2 instead of through parallel_for_, so it runs
        // on this thread and the rows are fixed.
        ParallelMix(&p.value, &p.blurred, &p.bgr, kK)(cv::Range(0, 3));
        // After the mix, bgr holds only the extra term that is added for dark neighbourhoods, not
        // the corrected pixel.
        const cv::Vec3f *f = p.bgr.ptr<cv::Vec3f>();
        const float *v = p.value.ptr<float>();

        // b == k: exponent exactly 1, nothing extra.
        QCOMPARE(v[0], 0.5f);
        QCOMPARE(f[0], cv::Vec3f(0, 0, 0));

        // b == 1: V ^ 2^(0.42 / 0.58 * 1.42^3), about V ^ 4.21.
        const double h = std::pow(2.0, 0.42 / 0.58 * std::pow(1.42, 3));
        // Pins the constant quoted above. 0.42 / 0.58 ≈ 0.724, times 1.42³ ≈ 2.863, gives ≈ 2.073,
        // and 2^2.073 ≈ 4.208.
        QVERIFY(std::abs(h - 4.21) < 0.005);
        // 0.5^4.21 ≈ 0.054. The value is printed on failure.
        QVERIFY2(near(v[1], std::pow(0.5, h)), qPrintable(QString::number(v[1])));
        QCOMPARE(f[1], cv::Vec3f(0, 0, 0));

        // b == 0: mix 0.6, o 0.62 -> V becomes 0.4 sqrt(V), each channel 0.6 c^0.62.
        QVERIFY2(near(v[2], 0.4 * std::sqrt(0.5)), qPrintable(QString::number(v[2])));
        for (int c = 0; c < 3; ++c)
            QVERIFY2(near(f[2][c], 0.6 * std::pow(0.5, 0.62)), qPrintable(QString::number(f[2][c])));
    }

    void darkBodyRaisesChannels_data()
    {
        QTest::addColumn<float>("blurred");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("channel");
        // Expected exponent 2^((b − k) / k + offset). For the dim row, (0.1 − 0.58) / 0.58 − 0.45
        // ≈ −1.278, giving ≈ 0.412, so a channel of 0.2 rises to about 0.515.
        QTest::newRow("dim neighbourhood") << 0.1f << -0.45f << 0.2f;
        QTest::newRow("black neighbourhood") << 0.0f << -0.55f << 0.05f;
        QTest::newRow("neutral neighbourhood") << kK << -0.41f << 0.7f;
        // 0 raised to any positive exponent stays 0, so a black pixel must stay black.
        QTest::newRow("black pixel") << 0.1f << -0.45f << 0.0f;
    }
    void darkBodyRaisesChannels()
    {
        QFETCH(float, blurred);
        QFETCH(float, offset);
        QFETCH(float, channel);
        Planes p = column({channel}, {blurred}, {channel});
        // ParallelBGR is given no value plane; it reads only the local mean and the channels.
        ParallelBGR(&p.blurred, &p.bgr, kK, offset)(cv::Range(0, 1));
        const double f = std::pow(2.0, (double(blurred) - kK) / kK + offset);
        const cv::Vec3f out = p.bgr.at<cv::Vec3f>(0);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(near(out[c], std::pow(double(channel), f)), qPrintable(QString::number(out[c])));
    }

    void bodiesWriteOnlyTheirRows()
    {
        // A local mean of 1 in every row guarantees that row 1 changes (0.3^4.21), so an untouched
        // row shows up.
        Planes p = column({0.3f, 0.3f, 0.3f}, {1.0f, 1.0f, 1.0f}, {0.3f, 0.3f, 0.3f});
        // Deep copies are made here, because copying a Planes shares the pixel buffers.
        const Planes before{p.value.clone(), p.blurred.clone(), p.bgr.clone()};
        // Only row 1 is processed; rows 0 and 2 must stay bit for bit as they were.
        ParallelMix(&p.value, &p.blurred, &p.bgr, kK)(cv::Range(1, 2));
        QCOMPARE(p.value.at<float>(0), 0.3f);
        QCOMPARE(p.value.at<float>(2), 0.3f);
        QVERIFY(p.value.at<float>(1) != 0.3f);
        QCOMPARE(cv::norm(p.bgr.row(0), before.bgr.row(0), cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(p.bgr.row(2), before.bgr.row(2), cv::NORM_INF), 0.0);

        // This copy shares value and blurred with before. Only bgr is written below, and the next
        // line gives it a buffer of its own so that before.bgr stays a true reference.
        Planes q = before;
        q.bgr = before.bgr.clone();
        // Row 2, with b = 1 and offset −0.5, gives the exponent 2^(0.724 − 0.5) ≈ 1.168, so 0.3
        // becomes about 0.245.
        ParallelBGR(&q.blurred, &q.bgr, kK, -0.5f)(cv::Range(2, 3));
        QCOMPARE(cv::norm(q.bgr.rowRange(0, 2), before.bgr.rowRange(0, 2), cv::NORM_INF), 0.0);
        QVERIFY(q.bgr.at<cv::Vec3f>(2)[0] != 0.3f);
    }

    // Flat images: the local mean is the value itself, and the image mean decides
    // the branch (45 is dark as a whole, 46 is not).
    void flatImage_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // Black and white are fixed points. Values below 148 are raised and values above it are
        // lowered.
        QTest::newRow("black") << 0 << 0;
        QTest::newRow("1, dark branch") << 1 << 39;
        QTest::newRow("20, dark branch") << 20 << 95;
        QTest::newRow("45, last dark") << 45 << 113;
        QTest::newRow("46, first normal") << 46 << 88;
        QTest::newRow("100") << 100 << 121;
        QTest::newRow("148, near k") << 148 << 148;
        QTest::newRow("200, darkened") << 200 << 176;
        QTest::newRow("254") << 254 << 251;
        QTest::newRow("white") << 255 << 255;
    }
    void flatImage()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        // The image is 90 × 120, which is large enough for the automatic window to be wider than
        // one pixel.
        const cv::Mat out = gamma_correction(flatBgr(90, 120, value), -1, kK);
        QCOMPARE(out.type(), CV_8UC3);
        QCOMPARE(out.size(), cv::Size(120, 90));
        double lo = 0, hi = 0;
        // The three channels are viewed as one so that minMaxLoc takes every channel value. lo and
        // hi both equal to expected proves the output is uniform.
        cv::minMaxLoc(out.reshape(1), &lo, &hi);
        QCOMPARE(int(lo), expected);
        QCOMPARE(int(hi), expected);
    }

    // A dark patch in a bright image takes the extra lift: 18 + 22 at its centre.
    void darkPatchInBrightImage()
    {
        cv::Mat in = flatBgr(300, 300, 200);
        // The patch is a 100 × 100 square of 10 with its centre at (150, 150), far enough from
        // both the patch edges and the image border.
        in(cv::Rect(100, 100, 100, 100)).setTo(cv::Scalar::all(10));
        const cv::Mat out = gamma_correction(in, -1, kK);
        QCOMPARE(out.at<cv::Vec3b>(150, 150), cv::Vec3b(40, 40, 40));
        // A pixel far from the patch must match the flat row for 200.
        QCOMPARE(out.at<cv::Vec3b>(20, 20), cv::Vec3b(176, 176, 176));
    }

    void smallImagesDoNotFail_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("1 x 1") << 1 << 1;
        // Each case has at least one side under 30, where the automatic window comes out as 1.
        QTest::newRow("29 x 400") << 29 << 400;
        QTest::newRow("400 x 29") << 400 << 29;
        QTest::newRow("1 x 100") << 1 << 100;
    }
    void smallImagesDoNotFail()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        cv::Mat in(rows, cols, CV_8UC3);
        // Pixel values are drawn from 0 to 255; the upper bound of randu is excluded.
        cv::randu(in, 0, 256);
        const cv::Mat out = gamma_correction(in, -1, kK);
        QCOMPARE(out.type(), CV_8UC3);
        QCOMPARE(out.size(), in.size());
    }

    void rejectsInvalidInput_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("side");
        QTest::addColumn<float>("k");
        // Each row has exactly one flaw: an empty image, the wrong channel count or depth, or a k
        // that is not a finite positive number.
        QTest::newRow("empty") << CV_8UC3 << 0 << kK;
        QTest::newRow("one channel") << CV_8UC1 << 40 << kK;
        QTest::newRow("16-bit") << CV_16UC3 << 40 << kK;
        QTest::newRow("float") << CV_32FC3 << 40 << kK;
        QTest::newRow("k zero") << CV_8UC3 << 40 << 0.0f;
        QTest::newRow("k negative") << CV_8UC3 << 40 << -0.58f;
        QTest::newRow("k NaN") << CV_8UC3 << 40 << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("k infinite") << CV_8UC3 << 40 << std::numeric_limits<float>::infinity();
    }
    void rejectsInvalidInput()
    {
        QFETCH(int, type);
        QFETCH(int, side);
        QFETCH(float, k);
        // A side of 0 gives a default-constructed Mat, which is empty.
        const cv::Mat in = side > 0 ? cv::Mat(side, side, type, cv::Scalar::all(100)) : cv::Mat();
        // Invalid input must come back as an empty Mat; an exception would fail the test.
        QVERIFY(gamma_correction(in, -1, k).empty());
    }

    // Gray images take a single-plane route; one pixel with unequal channels
    // (same maximum, so the same V everywhere) sends the image down the
    // three-channel HSV route. Every other pixel must come out the same.
    void grayRouteMatchesColourRoute_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("gradient with dark patch (both normal cases)") << 0;
        QTest::newRow("dark as a whole") << 1;
    }
    void grayRouteMatchesColourRoute()
    {
        QFETCH(int, scene);
        cv::Mat gray(240, 320, CV_8UC1);
        cv::RNG rng(99);
        rng.fill(gray, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(gray, gray, cv::Size(0, 0), 2);
        for (int i = 0; i < gray.rows; ++i)
            for (int j = 0; j < gray.cols; ++j) {
                // Scene 0 uses 6 for columns 0 to 99 and a ramp after that (100 × 255 / 320 = 79,
                // rising to 254). Scene 1 uses 30 everywhere.
                const int base = scene == 0 ? (j < 100 ? 6 : j * 255 / gray.cols) : 30;
                // The blurred noise is scaled around its middle by a third and added to the base,
                // clamped to 0–255.
                gray.at<uchar>(i, j) = cv::saturate_cast<uchar>(base + (gray.at<uchar>(i, j) - 127) / 3);
            }
        cv::Mat in;
        // The three channels are equal in every pixel, which sends this image down the gray route.
        cv::cvtColor(gray, in, cv::COLOR_GRAY2BGR);
        cv::Mat colour = in.clone();
        cv::Vec3b &px = colour.at<cv::Vec3b>(120, 200);
        // Checks that the blue channel is above zero, so that subtracting one cannot wrap 0 to
        // 255.
        QVERIFY(px[0] > 0);
        // Green and red keep the old value, so the pixel's maximum, and with it V, is unchanged.
        px[0] -= 1;

        const cv::Mat viaGray = gamma_correction(in, -1, kK);
        const cv::Mat viaColour = gamma_correction(colour, -1, kK);
        // The comparison gives 255 in each channel element that differs.
        cv::Mat differs = (viaGray != viaColour);
        // The altered pixel is expected to differ, so it is cleared from the mask.
        differs.at<cv::Vec3b>(120, 200) = cv::Vec3b(0, 0, 0);
        // countNonZero takes a single channel, hence the reshape.
        QCOMPARE(cv::countNonZero(differs.reshape(1)), 0);
    }

    void sameResultOnAnyThreadCountAndInputKept()
    {
        // A width of 333 does not split evenly between threads.
        cv::Mat in(400, 333, CV_8UC3);
        cv::RNG rng(7);
        rng.fill(in, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(in, in, cv::Size(0, 0), 6);
        // A deep copy to prove that gamma_correction leaves its input untouched.
        const cv::Mat original = in.clone();
        const cv::Mat all = gamma_correction(in, -1, kK);
        QCOMPARE(cv::norm(in, original, cv::NORM_INF), 0.0);
        // The default thread count is restored in cleanup, even if a check below fails.
        cv::setNumThreads(1);
        const cv::Mat single = gamma_correction(in, -1, kK);
        // The results must be equal bit for bit, not just close.
        QCOMPARE(cv::norm(all, single, cv::NORM_INF), 0.0);
    }
};

// Starts a QCoreApplication only, with no GUI, and runs each slot.
QTEST_GUILESS_MAIN(tst_AdaptiveGamma)
#include "tst_adaptivegamma.moc"
