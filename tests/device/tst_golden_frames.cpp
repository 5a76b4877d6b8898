// Both sensor families' pipelines against frames computed outside the
// program (tests/data/golden/make_golden.py, from the pipeline rules): any
// change of a tone rule, clip limit, tile grid, kernel size, gamma strength
// or of the multi-scale step's levels and amplification shows here.

#include "Device_XV.h"
#include "ImageTestApi.h"
#include "TestSupport.h"
#include "iRayPipeline.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace
{

// Frame sizes of the golden files; both multi-scale sides are odd, so each level's halving must
// handle a leftover row and column.
constexpr int kFpWidth = 198, kFpHeight = 256;
constexpr int kXvWidth = 256, kXvHeight = 330;
constexpr int kMsWidth = 451, kMsHeight = 467;

// Returns an empty array when the file cannot be opened, so a missing golden file fails the
// callers' size checks instead of crashing.
QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/tests/data/golden/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns an empty Mat unless the file holds exactly width*height bytes, for example 198*256 =
// 50688. The clone is needed because the Mat wraps the QByteArray's buffer, which is freed when
// bytes goes out of scope.
cv::Mat goldenGray(const char *name, int width, int height)
{
    const QByteArray bytes = golden(name);
    if (bytes.size() != width * height)
        return {};
    return cv::Mat(height, width, CV_8UC1, const_cast<char *>(bytes.constData())).clone();
}

// A work file as its pixels, whatever the BMP's palette or depth.
cv::Mat workFile(const char *path)
{
    return cv::imread(path, cv::IMREAD_GRAYSCALE);
}

struct Difference {
    int maxAbs = 0;
    int count = 0;
};

// absdiff gives each pixel's absolute difference. maxAbs is the largest of these and count is how
// many pixels differ. Both Mats must have the same size and type, or OpenCV throws.
Difference compare(const cv::Mat &actual, const cv::Mat &expected)
{
    Difference d;
    cv::Mat diff;
    cv::absdiff(actual, expected, diff);
    double maxValue = 0;
    cv::minMaxLoc(diff, nullptr, &maxValue);
    d.maxAbs = int(maxValue);
    d.count = cv::countNonZero(diff);
    return d;
}

} // namespace

class tst_GoldenFrames : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // Runs before every test slot. It clears images so that a work file left by an earlier slot
    // cannot satisfy a check, such as xvResult's check that ori_sdk.bmp is absent.
    void init()
    {
        QDir("images").removeRecursively();
        QVERIFY(QDir().mkpath("images"));
    }

    void flatPanelWorkFiles()
    {
        const QByteArray raw = golden("flatpanel_raw.u16");
        // The samples are 16 bits each, so the file holds 198*256*2 = 101376 bytes.
        QCOMPARE(raw.size(), kFpWidth * kFpHeight * 2);
        std::vector<std::uint16_t> pixels(size_t(kFpWidth) * kFpHeight);
        // The bytes are copied unchanged, so this only works when the host's byte order is also
        // little-endian.
        std::memcpy(pixels.data(), raw.constData(), size_t(raw.size())); // little-endian file
        // Receiving the frame runs the whole pipeline, which writes the work files that are read
        // back below.
        QVERIFY(device_iRay_receive_image(pixels.data(), kFpWidth, kFpHeight));

        // Integer steps: exact.
        const cv::Mat ori = workFile(kIrayOriginalFile);
        QCOMPARE(ori.size(), cv::Size(kFpWidth, kFpHeight));
        QCOMPARE(compare(ori, goldenGray("flatpanel_ori_sdk.u8", kFpWidth, kFpHeight)).count, 0);
        const cv::Mat clahe = workFile(kIrayClaheFile);
        QCOMPARE(compare(clahe, goldenGray("flatpanel_clahe.u8", kFpWidth, kFpHeight)).count, 0);

        // Floating-point step: a summation order may move a rounding by one.
        const cv::Mat gamma = workFile(kIrayGammaFile);
        const Difference d = compare(gamma, goldenGray("flatpanel_gamma.u8", kFpWidth, kFpHeight));
        QVERIFY2(d.maxAbs <= 1, qPrintable(QStringLiteral("largest difference %1").arg(d.maxAbs)));
        // At most 1% of pixels may differ, which is 506 of 50688.
        QVERIFY2(d.count * 100 <= kFpWidth * kFpHeight,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(d.count)));

        // The result is the multi-scale library's work on that image, made gray.
        cv::Mat bgr;
        // The multi-scale library takes a three-channel image, so the gray gamma image is spread
        // over three equal channels first.
        cv::cvtColor(gamma, bgr, cv::COLOR_GRAY2BGR);
        // The record describes bgr's buffer with its row stride. The result is read back from bgr
        // afterwards, so the call writes into that same buffer.
        ImageTestRecord record{bgr.cols, bgr.rows, int(bgr.step[0]), kImageTestFormat, bgr.data, 3};
        QCOMPARE(IPFuncMUSICA(&record, bgr.data), int(kImageTestOk));
        cv::Mat expected;
        cv::cvtColor(bgr, expected, cv::COLOR_BGR2GRAY);
        // Exact equality is required: the result work file must match this conversion pixel for
        // pixel.
        QCOMPARE(compare(workFile(kIrayResultFile), expected).count, 0);
    }

    // The multi-scale step against the script's own implementation of its
    // rules. The program tabulates the amplification and sums in single
    // precision: a value on a rounding edge may land one level off.
    void multiScaleStepAgainstReference_data()
    {
        // Each row names a golden input file, its reference output and the frame size they share.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QSize>("size");
        QTest::newRow("flat-panel gamma image, four reductions")
            << QByteArray("flatpanel_gamma.u8") << QByteArray("flatpanel_result.u8")
            << QSize(kFpWidth, kFpHeight);
        QTest::newRow("six reductions, odd sides")
            << QByteArray("musica_in.u8") << QByteArray("musica_out.u8") << QSize(kMsWidth, kMsHeight);
    }
    void multiScaleStepAgainstReference()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QFETCH(QSize, size);
        const cv::Mat gray = goldenGray(input.constData(), size.width(), size.height());
        const cv::Mat reference = goldenGray(expected.constData(), size.width(), size.height());
        // goldenGray yields an empty Mat for a missing or wrongly sized file, and this check turns
        // that into a failure.
        QVERIFY(!gray.empty() && !reference.empty());
        cv::Mat bgr;
        cv::cvtColor(gray, bgr, cv::COLOR_GRAY2BGR);
        ImageTestRecord record{bgr.cols, bgr.rows, int(bgr.step[0]), kImageTestFormat, bgr.data, 3};
        QCOMPARE(IPFuncMUSICA(&record, bgr.data), int(kImageTestOk));
        cv::Mat channels[3];
        cv::split(bgr, channels);
        QCOMPARE(compare(channels[0], channels[1]).count, 0); // gray stays gray
        QCOMPARE(compare(channels[0], channels[2]).count, 0);
        const Difference d = compare(channels[0], reference);
        QVERIFY2(d.maxAbs <= 1, qPrintable(QStringLiteral("largest difference %1").arg(d.maxAbs)));
        // Allows one pixel in a thousand. For 451*467 = 210617 pixels, count*1000 <= 210617 means
        // at most 210 pixels may differ.
        QVERIFY2(d.count * 1000 <= size.width() * size.height(),
                 qPrintable(QStringLiteral("%1 pixels differ").arg(d.count)));
    }

    void xvResult()
    {
        const QByteArray raw = golden("xv_raw.u32");
        // The samples are 32 bits each, so the file holds 256*330*4 = 337920 bytes.
        QCOMPARE(raw.size(), kXvWidth * kXvHeight * 4);
        std::vector<uint32_t> pixels(size_t(kXvWidth) * kXvHeight);
        std::memcpy(pixels.data(), raw.constData(), size_t(raw.size()));

        const QByteArray normalised = xv_normalise(pixels.data(), kXvWidth, kXvHeight);
        QCOMPARE(normalised, golden("xv_normalised.u8"));

        XvImage image{};
        image.width = kXvWidth;
        image.height = kXvHeight;
        image.pixels = pixels.data();
        // The flag is cleared first so the check below proves that this callback set it. Because
        // it is checked right after the call, the callback must finish before returning.
        xv_image_ready = false;
        device_xv_image_callback(&image);
        QVERIFY(xv_image_ready);
        const cv::Mat result = workFile("images/result.bmp");
        QCOMPARE(result.size(), cv::Size(kXvWidth, kXvHeight));
        QCOMPARE(compare(result, goldenGray("xv_result.u8", kXvWidth, kXvHeight)).count, 0);
        // The XV path must not write ori_sdk.bmp; clearing images in init is what makes this check
        // meaningful.
        QVERIFY(!QFile::exists("images/ori_sdk.bmp"));
    }
};

// QTEST_MAIN supplies main, which runs each private slot in turn with init before each.
QTEST_MAIN(tst_GoldenFrames)
#include "tst_golden_frames.moc"
