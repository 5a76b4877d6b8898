// The multi-scale step splits its pyramid levels into row stripes on all
// threads: the bytes are those of one thread, which runs each level whole.

#include "ImageTestApi.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

// IPFuncMUSICA must give the same bytes with one thread and with OpenCV's default thread count.
class tst_MusicaStripes : public QObject
{
    Q_OBJECT

private slots:
    // Restores the default thread count after each test, since run 0 leaves one thread set.
    void cleanup() { cv::setNumThreads(-1); }

    void allThreadsGiveOneThreadsBytes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("frame") << 1700 << 1300;
        QTest::newRow("odd sides") << 603 << 411;
        QTest::newRow("odd rows, every level odd") << 1025 << 96;
        QTest::newRow("few rows") << 70 << 500;
    }
    void allThreadsGiveOneThreadsBytes()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        cv::Mat gray(rows, cols, CV_8UC1);
        cv::RNG rng(static_cast<std::uint64_t>(rows * 7 + cols));
        rng.fill(gray, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(gray, gray, cv::Size(0, 0), 3);
        cv::Mat input;
        // Gray to BGR gives three equal channels in a new continuous buffer.
        cv::cvtColor(gray, input, cv::COLOR_GRAY2BGR);

        cv::Mat results[2];
        for (int run = 0; run < 2; ++run) {
            cv::setNumThreads(run == 0 ? 1 : -1);
            results[run] = input.clone();
            // The record takes the stride from the clone's step and points at the clone's own
            // data, which is also passed as the second argument.
            ImageTestRecord record{cols, rows, int(results[run].step[0]), kImageTestFormat, results[run].data,
                                   3};
            QCOMPARE(IPFuncMUSICA(&record, results[run].data), int(kImageTestOk));
        }
        // Without a change to the input, the equality below would pass trivially.
        QVERIFY(cv::norm(results[0], input, cv::NORM_INF) > 0); // the step did something
        QCOMPARE(cv::norm(results[0], results[1], cv::NORM_INF), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_MusicaStripes)
#include "tst_musicastripes.moc"
