// The multi-scale contrast library, through its C entry point only.

#include "ImageTestApi.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

namespace
{

// cvtColor copies the gray value into all three channels of a new 8-bit BGR image.
cv::Mat toBgr(const cv::Mat &gray)
{
    cv::Mat bgr;
    cv::cvtColor(gray, bgr, cv::COLOR_GRAY2BGR);
    return bgr;
}

// Describes the Mat's own buffer in field order width, height, stride, format, pixels, channels.
// The stride is step[0], the bytes in one row.
ImageTestRecord recordOf(cv::Mat &bgr)
{
    return ImageTestRecord{bgr.cols,         bgr.rows, static_cast<std::int32_t>(bgr.step[0]),
                           kImageTestFormat, bgr.data, 3};
}

// Passes the Mat's data both inside the record and as the second argument, so the two pointers
// agree. The image is changed in place, and the library's status is returned.
int enhance(cv::Mat &bgr)
{
    ImageTestRecord record = recordOf(bgr);
    return IPFuncMUSICA(&record, bgr.data);
}

// Copies one channel out as a single-channel Mat, so changes to it never reach bgr.
cv::Mat channel(const cv::Mat &bgr, int c)
{
    cv::Mat out;
    cv::extractChannel(bgr, out, c);
    return out;
}

// Vertical step edge at the middle column.
cv::Mat stepImage(int rows, int cols, int left, int right)
{
    // Columns below cols / 2 hold left and the rest hold right; with 128 columns the edge lies
    // between columns 63 and 64.
    cv::Mat gray(rows, cols, CV_8UC1, cv::Scalar(left));
    gray.colRange(cols / 2, cols).setTo(right);
    return gray;
}

// A radiograph-like test card: smooth shading, soft blobs, fine texture and noise.
cv::Mat textureImage()
{
    // Built in float so that shading, ripples and texture add without clipping. Shading alone
    // spans about 14 to 210, from 60 + 0.4 × 259 ± 40 ± 6.
    cv::Mat f(300, 260, CV_32FC1);
    for (int i = 0; i < f.rows; ++i)
        for (int j = 0; j < f.cols; ++j)
            f.at<float>(i, j) = 60.f + 0.4f * j + 40.f * std::sin(i * 0.05f) * std::cos(j * 0.07f) +
                                6.f * std::sin(i * 0.9f + j * 0.4f);
    // A bright disc (200) and a dark disc (20) overwrite the shading inside their radii.
    cv::circle(f, {90, 120}, 40, cv::Scalar(200), cv::FILLED);
    cv::circle(f, {180, 200}, 25, cv::Scalar(20), cv::FILLED);
    cv::Mat noise(f.size(), CV_32FC1);
    // The fixed seed gives the same noise on every run, which the determinism and thread tests
    // need.
    cv::RNG rng(12345);
    rng.fill(noise, cv::RNG::NORMAL, 0, 3);
    cv::Mat gray;
    // Wrapping the sum in cv::Mat evaluates the expression; convertTo then rounds and saturates to
    // 0..255.
    cv::Mat(f + noise).convertTo(gray, CV_8UC1);
    return gray;
}

// Averages columns first to last - 1 over all rows.
double meanOfColumns(const cv::Mat &gray, int first, int last)
{
    return cv::mean(gray.colRange(first, last))[0];
}

} // namespace

class tst_Musica : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and puts back OpenCV's default thread count. Without it, a
    // test that sets one thread would leave later tests single-threaded.
    void cleanup() { cv::setNumThreads(-1); }

    void flatImageStaysFlat_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("black") << 0 << 64 << 64;
        QTest::newRow("white") << 255 << 64 << 64;
        QTest::newRow("mid, odd size") << 128 << 37 << 23;
        QTest::newRow("near black") << 1 << 300 << 200;
        QTest::newRow("near white") << 254 << 300 << 200;
        QTest::newRow("single pixel") << 77 << 1 << 1;
        QTest::newRow("single row") << 200 << 1 << 50;
    }
    // A flat image has no detail at any scale, so every channel must keep the value exactly.
    // countNonZero of the != mask counts the pixels that changed.
    void flatImageStaysFlat()
    {
        QFETCH(int, value);
        QFETCH(int, rows);
        QFETCH(int, cols);
        cv::Mat bgr(rows, cols, CV_8UC3, cv::Scalar::all(value));
        QCOMPARE(enhance(bgr), int(kImageTestOk));
        QCOMPARE(cv::countNonZero(channel(bgr, 0) != value), 0);
        QCOMPARE(cv::countNonZero(channel(bgr, 1) != value), 0);
        QCOMPARE(cv::countNonZero(channel(bgr, 2) != value), 0);
    }

    // Steps of five to eight levels, one of them falling, in dark, middle and bright ranges.
    void faintEdgeGainsContrast_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("dark, 6 levels") << 40 << 46;
        QTest::newRow("mid, 8 levels") << 100 << 108;
        QTest::newRow("bright, falling 5 levels") << 210 << 205;
    }
    void faintEdgeGainsContrast()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        const cv::Mat gray = stepImage(128, 128, left, right);
        cv::Mat bgr = toBgr(gray);
        QCOMPARE(enhance(bgr), int(kImageTestOk));
        // The green channel alone is enough, since gray input stays equal across channels (see
        // keepsMeanAndGrayAndIsDeterministic).
        const cv::Mat out = channel(bgr, 1);
        // Contrast right at the edge, averaged over three columns each side.
        const double before = meanOfColumns(gray, 64, 67) - meanOfColumns(gray, 61, 64);
        // before is exactly right − left, because columns 61..63 are left and 64..66 are right.
        // For a falling step both values are negative, so the ratio is still positive.
        const double after = meanOfColumns(out, 64, 67) - meanOfColumns(out, 61, 64);
        QVERIFY2(after / before > 1.5, qPrintable(QString("gain %1").arg(after / before)));
        // Far from the edge the plateaus keep their levels.
        QVERIFY(std::abs(meanOfColumns(out, 0, 8) - left) <= 1.5);
        QVERIFY(std::abs(meanOfColumns(out, 120, 128) - right) <= 1.5);
    }

    void strongEdgeHasNoClippingHalo_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("rising") << 20 << 235;
        QTest::newRow("falling") << 235 << 20;
        QTest::newRow("full swing") << 8 << 247;
    }
    void strongEdgeHasNoClippingHalo()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        const cv::Mat gray = stepImage(256, 256, left, right);
        cv::Mat bgr = toBgr(gray);
        QCOMPARE(enhance(bgr), int(kImageTestOk));
        const cv::Mat out = channel(bgr, 0);
        // Finds the lowest and highest output value over the whole image.
        double lo = 0, hi = 0;
        cv::minMaxLoc(out, &lo, &hi);
        const int inLo = std::min(left, right), inHi = std::max(left, right);
        // No ringing beyond the two plateaus, so nothing is pushed into 0 or 255.
        QVERIFY2(lo >= inLo - 4 && hi <= inHi + 4, qPrintable(QString("range %1..%2").arg(lo).arg(hi)));
        // The ends must also stay strictly inside 0..255. For the full swing 8..247 the allowed
        // range is 4..251.
        QVERIFY(lo > 0 && hi < 255);
        // Large steps are compressed, not erased: the edge keeps most of its height.
        const double step = meanOfColumns(out, 128, 131) - meanOfColumns(out, 125, 128);
        // For 20 → 235 the three-column step must exceed 0.8 × 215 = 172 levels.
        QVERIFY2(std::abs(step) > 0.8 * std::abs(right - left), qPrintable(QString::number(step)));
    }

    void keepsMeanAndGrayAndIsDeterministic()
    {
        const cv::Mat gray = textureImage();
        cv::Mat all = toBgr(gray);
        QCOMPARE(enhance(all), int(kImageTestOk));
        QVERIFY(std::abs(cv::mean(channel(all, 0))[0] - cv::mean(gray)[0]) < 0.5);
        QCOMPARE(cv::countNonZero(channel(all, 0) != channel(all, 1)), 0);
        QCOMPARE(cv::countNonZero(channel(all, 0) != channel(all, 2)), 0);
        // More than half the pixels must change, so equal channels and a kept mean cannot come
        // from an unchanged image.
        QVERIFY(cv::countNonZero(channel(all, 0) != gray) > int(gray.total() / 2)); // it does work

        cv::Mat again = toBgr(gray);
        // The status is checked on the first call; this run is kept only for its bytes.
        enhance(again);
        // Forces one thread for the third run; cleanup restores the default afterwards.
        cv::setNumThreads(1);
        cv::Mat single = toBgr(gray);
        enhance(single);
        QCOMPARE(cv::norm(all, again, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(all, single, cv::NORM_INF), 0.0);
    }

    void colourChannelsShiftTogether()
    {
        cv::Mat bgr = toBgr(textureImage());
        cv::Mat original = bgr.clone();
        // copyTo with a mask sets only the pixels whose blue value is below 230 to (0, 10, 20).
        // Adding original then gives those pixels original + (0, 10, 20). The other pixels, gray
        // and at least 230, double and saturate to 255.
        cv::Mat(bgr.size(), CV_8UC3, cv::Scalar(0, 10, 20)).copyTo(bgr, channel(bgr, 0) < 230);
        bgr += original;
        original = bgr.clone();
        QCOMPARE(enhance(bgr), int(kImageTestOk));
        cv::Mat d0, d2;
        // CV_16S keeps negative differences, which 8-bit subtraction would clip to 0.
        cv::subtract(channel(bgr, 0), channel(original, 0), d0, cv::noArray(), CV_16S);
        cv::subtract(channel(bgr, 2), channel(original, 2), d2, cv::noArray(), CV_16S);
        // Same change on every channel unless one of them saturated.
        const cv::Mat unsaturated = (channel(bgr, 2) < 255) & (channel(bgr, 0) > 0);
        QCOMPARE(cv::countNonZero((d0 != d2) & unsaturated), 0);
    }

    void recordStrideAndSizeAreHonoured()
    {
        const cv::Mat gray = textureImage();
        cv::Mat compact = toBgr(gray);
        QCOMPARE(enhance(compact), int(kImageTestOk));

        // Same pixels in a buffer with 7 spare bytes per row and one spare row.
        const int stride = 3 * gray.cols + 7;
        // One row more than the image, all filled with 0xAB, so any write outside the described
        // pixels shows up.
        std::vector<uchar> buffer(static_cast<std::size_t>(stride) * (gray.rows + 1), 0xAB);
        // Wraps the buffer without copying and uses stride as the row step.
        cv::Mat padded(gray.rows, gray.cols, CV_8UC3, buffer.data(), stride);
        // The sizes and types match, so copyTo writes into the wrapped buffer and fills only the
        // pixel bytes, leaving the padding at 0xAB.
        toBgr(gray).copyTo(padded);
        ImageTestRecord record{gray.cols, gray.rows, stride, kImageTestFormat, buffer.data(), 3};
        QCOMPARE(IPFuncMUSICA(&record, buffer.data()), int(kImageTestOk));

        // The padded run must give the same pixels as the compact one, so the stride changes only
        // the addressing.
        QCOMPARE(cv::norm(compact, padded, cv::NORM_INF), 0.0);
        for (int i = 0; i <= gray.rows; ++i) {
            // In an image row only bytes 3 × cols to stride − 1 are padding; the spare last row is
            // checked from byte 0.
            const int from = i < gray.rows ? 3 * gray.cols : 0;
            for (int j = from; j < stride; ++j)
                QCOMPARE(int(buffer[static_cast<std::size_t>(i) * stride + j]), 0xAB);
        }
    }

    void mismatchedRecordLeavesPixelsUntouched_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("null record") << 0;
        QTest::newRow("null pixels") << 1;
        QTest::newRow("record names other pixels") << 2;
        QTest::newRow("zero width") << 3;
        QTest::newRow("negative height") << 4;
        QTest::newRow("stride below 3 x width") << 5;
        QTest::newRow("four channels") << 6;
        QTest::newRow("one channel") << 7;
        QTest::newRow("unknown format tag") << 8;
    }
    // Each case breaks one thing. The call must return something other than kImageTestOk, and bgr
    // must stay byte for byte as it was.
    void mismatchedRecordLeavesPixelsUntouched()
    {
        QFETCH(int, fault);
        cv::Mat bgr = toBgr(textureImage());
        const cv::Mat original = bgr.clone();
        ImageTestRecord record = recordOf(bgr);
        ImageTestRecord *recordArg = &record;
        uchar *pixelArg = bgr.data;
        switch (fault) {
        case 0:
            recordArg = nullptr;
            break;
        case 1:
            pixelArg = nullptr;
            break;
        case 2:
            // The record now points at row 1 while pixelArg still points at row 0, so the two
            // pointers differ.
            record.pixels = bgr.ptr<uchar>(1);
            break;
        case 3:
            record.width = 0;
            break;
        case 4:
            record.height = -1;
            break;
        case 5:
            // One byte shorter than a row of three-byte pixels.
            record.stride = 3 * bgr.cols - 1;
            break;
        case 6:
            record.channels = 4;
            break;
        case 7:
            record.channels = 1;
            break;
        case 8:
            // Replaces the format tag with 0.
            record.format = 0;
            break;
        }
        QVERIFY(IPFuncMUSICA(recordArg, pixelArg) != kImageTestOk);
        QCOMPARE(cv::norm(bgr, original, cv::NORM_INF), 0.0);
    }
    // The pyramid levels run in row stripes on all threads: the bytes are those
    // of one thread, which runs each level whole.
    void allThreadsGiveOneThreadsBytes_data()
    {
        // 1025 rows give odd row counts as the levels halve, and 70 rows leave few rows to split.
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
        // The seed comes from the size, so each row has its own image and the same one on every
        // run.
        cv::RNG rng(static_cast<std::uint64_t>(rows * 7 + cols));
        rng.fill(gray, cv::RNG::UNIFORM, 0, 256);
        // Blurs the noise to sigma 3, with the kernel size derived from sigma. The pattern is then
        // smooth, and the step has structure to change.
        cv::GaussianBlur(gray, gray, cv::Size(0, 0), 3);
        const cv::Mat input = toBgr(gray);

        cv::Mat results[2];
        for (int run = 0; run < 2; ++run) {
            // Run 0 uses one thread; -1 restores OpenCV's default for run 1.
            cv::setNumThreads(run == 0 ? 1 : -1);
            // Each run works on its own clone of the same input.
            results[run] = input.clone();
            QCOMPARE(enhance(results[run]), int(kImageTestOk));
        }
        // Stops the equality below from passing because neither run changed anything.
        QVERIFY(cv::norm(results[0], input, cv::NORM_INF) > 0); // the step did something
        QCOMPARE(cv::norm(results[0], results[1], cv::NORM_INF), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_Musica)
#include "tst_musica.moc"
