// Gray route of the adaptive gamma: the vectorised row gives exactly the bytes of
// the per-pixel rule, also right beside every rounding step.

#include "AdaptiveGamma.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{

constexpr float kK = 0.58f;

// Floats ordered by their bit patterns: positive floats only.
std::uint32_t bitsOf(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float floatOf(std::uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

struct Sample {
    std::vector<uchar> levels;
    std::vector<float> means;

    void add(int level, float mean)
    {
        levels.push_back(static_cast<uchar>(level));
        means.push_back(mean);
    }
};

// Means where the rule's output for `level` changes, found by bisection between
// grid points over [lo, hi] (positive floats), each with its neighbours in ulps
// and in small steps.
void addSteps(Sample &s, int level, float lo, float hi, float k, float offset)
{
    constexpr int kGrid = 512;
    std::uint32_t prev = bitsOf(lo);
    uchar prevByte = gamma_gray_pixel(static_cast<uchar>(level), lo, k, offset);
    for (int i = 1; i <= kGrid; ++i) {
        const float m = lo + (hi - lo) * static_cast<float>(i) / kGrid;
        const std::uint32_t cur = bitsOf(m);
        const uchar byte = gamma_gray_pixel(static_cast<uchar>(level), m, k, offset);
        if (byte != prevByte) {
            std::uint32_t a = prev, b = cur; // output differs between a and b
            while (b - a > 1) {
                const std::uint32_t mid = a + (b - a) / 2;
                if (gamma_gray_pixel(static_cast<uchar>(level), floatOf(mid), k, offset) == prevByte)
                    a = mid;
                else
                    b = mid;
            }
            for (int d = -8; d <= 8; ++d)
                s.add(level, floatOf(b + static_cast<std::uint32_t>(d)));
            for (float step : {1e-6f, 3e-6f, 1e-5f, 3e-5f, 1e-4f})
                for (float sign : {-1.f, 1.f})
                    s.add(level, floatOf(b) + sign * step);
        }
        prev = cur;
        prevByte = byte;
    }
}

// Every rounding step of every level over the whole range of means, the special
// means with their neighbours, and a random spread; odd in length, so that a
// tail after the last whole block goes through too.
Sample stepsAndSpread(float k, float offset, unsigned seed, int spread)
{
    Sample s;
    const float liftEnd = k - 0.4f;
    for (int level = 0; level < 256; ++level) {
        if (liftEnd > 0) {
            addSteps(s, level, 0.f, liftEnd, k, offset);
            addSteps(s, level, liftEnd, k, k, offset);
        } else {
            addSteps(s, level, 0.f, k, k, offset);
        }
        addSteps(s, level, k, 1.0f, k, offset);
        for (float m : {0.f, 1.f, 1.0000001f, k, liftEnd})
            for (int d = -2; d <= 2; ++d)
                if (m > 0 || d >= 0)
                    s.add(level, floatOf(bitsOf(m) + static_cast<std::uint32_t>(d)));
    }
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> mean(0.f, 1.f);
    for (int i = 0; i < spread; ++i)
        s.add(static_cast<int>(rng() % 256), mean(rng));
    if (s.means.size() % 2 == 0)
        s.add(7, 0.3f);
    return s;
}

// The row from `start` on through `route` against the per-pixel rule: empty
// when every byte matches, else how many differ and the first of them.
QString rowMismatches(const Sample &s, int start, float k, float offset, GammaRoute route)
{
    const int n = static_cast<int>(s.means.size()) - start;
    std::vector<uchar> out(static_cast<std::size_t>(n));
    gamma_gray_row(s.levels.data() + start, s.means.data() + start, n, k, offset, out.data(), route);
    int mismatches = 0;
    QString first;
    for (int i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(start + i);
        const uchar expected = gamma_gray_pixel(s.levels[at], s.means[at], k, offset);
        if (out[static_cast<std::size_t>(i)] != expected && mismatches++ == 0)
            first = QString("level %1 mean %2: %3 instead of %4")
                        .arg(s.levels[at])
                        .arg(double(s.means[at]), 0, 'g', 9)
                        .arg(out[static_cast<std::size_t>(i)])
                        .arg(expected);
    }
    return mismatches == 0 ? QString()
                           : QString("%1 of %2 differ, first %3").arg(mismatches).arg(n).arg(first);
}

} // namespace

Q_DECLARE_METATYPE(GammaRoute)

class tst_GammaFastPath : public QObject
{
    Q_OBJECT

private slots:
    void rowMatchesPixelRule_data()
    {
        QTest::addColumn<float>("k");
        QTest::addColumn<float>("offset");
        const float limit = -0.4f; // rounds below -0.4: still the dark rule
        QTest::newRow("normal image") << kK << 0.05f;
        QTest::newRow("normal, just above the dark limit") << kK << std::nextafter(limit, 0.f);
        QTest::newRow("dark image, at the limit") << kK << limit;
        QTest::newRow("dark image") << kK << -0.5f;
        QTest::newRow("black image") << kK << -kK;
        QTest::newRow("weak strength") << 0.9f << 0.0f;
        QTest::newRow("strong strength") << 0.3f << 0.1f;
        QTest::newRow("tiny strength, exponents overflow") << 0.004f << 0.1f;
    }
    void rowMatchesPixelRule()
    {
        QFETCH(float, k);
        QFETCH(float, offset);
        // The route the processor takes, over a larger random spread.
        const QString mismatches =
            rowMismatches(stepsAndSpread(k, offset, 13, 400000), 0, k, offset, GammaRoute::Widest);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    // Each vector route on its own, whichever the processor would take: the
    // 128-bit one must stay exact on machines that have a wider one.
    void eachRouteMatchesPixelRule_data()
    {
        QTest::addColumn<GammaRoute>("route");
        QTest::addColumn<float>("k");
        QTest::addColumn<float>("offset");
        const float limit = -0.4f;
        const struct {
            const char *name;
            GammaRoute route;
        } routes[] = {{"128-bit", GammaRoute::Simd128}, {"AVX2", GammaRoute::Avx2}};
        for (const auto &r : routes) {
            const QByteArray name = r.name;
            QTest::newRow(name + ", normal image") << r.route << kK << 0.05f;
            QTest::newRow(name + ", just above the dark limit")
                << r.route << kK << std::nextafter(limit, 0.f);
            QTest::newRow(name + ", dark image") << r.route << kK << -0.5f;
            QTest::newRow(name + ", strong strength") << r.route << 0.3f << 0.1f;
            QTest::newRow(name + ", tiny strength") << r.route << 0.004f << 0.1f;
        }
    }
    void eachRouteMatchesPixelRule()
    {
        QFETCH(GammaRoute, route);
        QFETCH(float, k);
        QFETCH(float, offset);
        if (!gamma_route_available(route))
            QSKIP("this processor or build has no such route");
        const Sample s = stepsAndSpread(k, offset, 31, 200000);
        // From an odd start as well, so that no load is aligned by chance.
        for (int start : {0, 3}) {
            const QString mismatches = rowMismatches(s, start, k, offset, route);
            QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
        }
    }

    // A radiograph-like image, gray, through the one-plane entry and through the
    // three-channel one with a single pixel off gray (which takes the HSV route):
    // the same bytes everywhere else, on one thread and on all.
    void grayEntryMatchesColourRoute_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("all threads") << -1;
    }
    void grayEntryMatchesColourRoute()
    {
        QFETCH(int, threads);
        cv::setNumThreads(threads);
        cv::Mat gray(700, 560, CV_8UC1);
        cv::RNG rng(5);
        rng.fill(gray, cv::RNG::UNIFORM, 0, 60);
        cv::ellipse(gray, {180, 350}, {80, 230}, 0, 0, 360, cv::Scalar(200), cv::FILLED);
        cv::ellipse(gray, {390, 350}, {80, 230}, 0, 0, 360, cv::Scalar(160), cv::FILLED);
        cv::GaussianBlur(gray, gray, cv::Size(0, 0), 5);
        cv::Mat colour;
        cv::cvtColor(gray, colour, cv::COLOR_GRAY2BGR);
        // One channel lowered: V, the maximum, stays as it is.
        cv::Vec3b &px = colour.at<cv::Vec3b>(0, 0);
        QVERIFY(px[0] > 0);
        px[0] -= 1;

        const cv::Mat viaGray = gamma_correction_gray(gray, -1, kK);
        cv::Mat viaColour;
        cv::extractChannel(gamma_correction(colour, -1, kK), viaColour, 1);
        cv::setNumThreads(-1);
        QCOMPARE(viaGray.type(), CV_8UC1);
        cv::Mat differs = viaGray != viaColour;
        differs.at<uchar>(0, 0) = 0;
        QCOMPARE(cv::countNonZero(differs), 0);
    }

    void grayEntryRejectsInvalidInput()
    {
        QVERIFY(gamma_correction_gray(cv::Mat(), -1, kK).empty());
        QVERIFY(gamma_correction_gray(cv::Mat(20, 20, CV_8UC3, cv::Scalar::all(9)), -1, kK).empty());
        QVERIFY(gamma_correction_gray(cv::Mat(20, 20, CV_8UC1, cv::Scalar(9)), -1, 0.f).empty());
    }
};

QTEST_GUILESS_MAIN(tst_GammaFastPath)
#include "tst_gammafastpath.moc"
