// The adaptive gamma's gray route: its local mean (the same floats as OpenCV's
// float box filter over the unit values, for any split into row ranges) and the
// three-channel copy it makes on the way.

#include "AdaptiveGamma.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>

namespace
{

// Noise over two smooth shapes, so that sums vary in every low bit.
cv::Mat sampleImage(int rows, int cols, int seed)
{
    cv::Mat gray(rows, cols, CV_8UC1);
    cv::RNG rng(static_cast<std::uint64_t>(seed));
    rng.fill(gray, cv::RNG::UNIFORM, 0, 256);
    cv::ellipse(gray, {cols / 3, rows / 2}, {cols / 6 + 1, rows / 3 + 1}, 0, 0, 360, cv::Scalar(230),
                cv::FILLED);
    return gray;
}

} // namespace

class tst_GammaLocalMean : public QObject
{
    Q_OBJECT

private slots:
    void matchesFloatBoxFilter_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("ranges");
        QTest::addColumn<int>("level"); // -1: the sample image
        QTest::newRow("frame, one range") << 1700 << 1300 << 43 << 1 << -1;
        QTest::newRow("frame, in seven ranges") << 1700 << 1300 << 43 << 7 << -1;
        QTest::newRow("all white, largest sums") << 200 << 180 << 63 << 3 << 255;
        QTest::newRow("box larger than the image") << 5 << 7 << 9 << 2 << -1;
        QTest::newRow("box far larger than the image") << 6 << 4 << 21 << 3 << -1;
        QTest::newRow("one pixel") << 1 << 1 << 3 << 1 << -1;
        QTest::newRow("one row") << 1 << 50 << 5 << 1 << -1;
        QTest::newRow("one column") << 40 << 1 << 7 << 4 << -1;
        QTest::newRow("box of one") << 30 << 20 << 1 << 2 << -1;
        QTest::newRow("large box") << 300 << 260 << 199 << 5 << -1;
    }
    void matchesFloatBoxFilter()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, a);
        QFETCH(int, ranges);
        QFETCH(int, level);
        const cv::Mat gray = level < 0 ? sampleImage(rows, cols, rows * 31 + cols)
                                       : cv::Mat(rows, cols, CV_8UC1, cv::Scalar(level));
        cv::Mat unit, expected;
        gray.convertTo(unit, CV_32FC1, 1.0 / 255);
        cv::blur(unit, expected, cv::Size(a, a), cv::Point(-1, -1), cv::BORDER_REFLECT_101);

        cv::Mat mean(gray.size(), CV_32FC1, cv::Scalar(-1));
        double sum = 0;
        for (int r = 0; r < ranges; ++r)
            sum += gamma_local_mean(gray, a, cv::Range(rows * r / ranges, rows * (r + 1) / ranges), mean);

        int differing = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                if (std::memcmp(&mean.at<float>(i, j), &expected.at<float>(i, j), sizeof(float)) != 0 &&
                    differing++ == 0)
                    qWarning("first difference at (%d, %d): %.9g instead of %.9g", i, j,
                             double(mean.at<float>(i, j)), double(expected.at<float>(i, j)));
        QCOMPARE(differing, 0);
        // The means are sums rounded to float: the total is good to their rounding.
        const double expectedSum = cv::sum(expected)[0];
        QVERIFY2(
            std::fabs(sum - expectedSum) <= 1e-7 * std::max(1.0, expectedSum),
            qPrintable(QString("sum %1 instead of %2").arg(sum, 0, 'g', 17).arg(expectedSum, 0, 'g', 17)));
    }

    // The three-channel copy made row by row is the gray result in three equal
    // channels, for images normal and dark as a whole (the latter done twice).
    void threeChannelCopyMatchesGray_data()
    {
        QTest::addColumn<int>("top"); // levels 0..top
        QTest::newRow("normal image") << 255;
        QTest::newRow("dark image") << 30;
    }
    void threeChannelCopyMatchesGray()
    {
        QFETCH(int, top);
        cv::Mat gray(301, 237, CV_8UC1); // odd width: a tail after the vector blocks
        cv::RNG rng(8);
        rng.fill(gray, cv::RNG::UNIFORM, 0, top + 1);
        const cv::Mat alone = gamma_correction_gray(gray, -1, 0.58f);
        cv::Mat out, bgr(3, 3, CV_8UC3, cv::Scalar::all(1)); // wrong size: made anew
        gamma_correction_gray(gray, -1, 0.58f, out, &bgr);
        QCOMPARE(cv::norm(out, alone, cv::NORM_INF), 0.0);
        cv::Mat expected;
        cv::cvtColor(alone, expected, cv::COLOR_GRAY2BGR);
        QCOMPARE(bgr.type(), CV_8UC3);
        QCOMPARE(bgr.size(), gray.size());
        QCOMPARE(cv::norm(bgr, expected, cv::NORM_INF), 0.0);

        gamma_correction_gray(cv::Mat(), -1, 0.58f, out, &bgr);
        QVERIFY(out.empty() && bgr.empty());
    }
};

QTEST_GUILESS_MAIN(tst_GammaLocalMean)
#include "tst_gammalocalmean.moc"
