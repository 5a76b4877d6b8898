// Flat-panel pipeline: raw frame -> work files -> "images/result.bmp".

#include "AdaptiveGamma.h"
#include "ImageTestApi.h"
#include "iRayPipeline.h"

#include "TestSupport.h"

#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace
{

// IMREAD_UNCHANGED keeps the file's channel count, so an 8-bit paletted gray bitmap loads as
// CV_8UC1. A missing or unreadable file gives an empty Mat.
cv::Mat readGray(const char *path)
{
    return cv::imread(path, cv::IMREAD_UNCHANGED);
}

cv::Mat toGray(const cv::Mat &bgr)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    return gray;
}

// A detector-like frame: exposure falls off across the sensor, a tooth-shaped
// shadow absorbs most of it.
std::vector<std::uint16_t> syntheticFrame(int width, int height)
{
    // Each value is a base (9000 in the shadow, 40000 outside), plus 80 per column, plus 13 × ((7i
    // + 3j) mod 17). At the centre of 213 × 157 (i 78, j 106): 864 mod 17 = 14, so 9000 + 8480 +
    // 182 = 17662.
    std::vector<std::uint16_t> raw(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            const double dx = (j - width / 2.0) / width, dy = (i - height / 2.0) / height;
            // The shadow is an ellipse about 0.11 of the width and 0.22 of the height from the
            // centre. A 1 × 1 frame has dx −0.5, so its only pixel is outside it.
            const bool shadow = dx * dx * 4 + dy * dy < 0.05;
            raw[static_cast<std::size_t>(i) * width + j] =
                static_cast<std::uint16_t>((shadow ? 9000 : 40000) + 80 * j + 13 * ((i * 7 + j * 3) % 17));
        }
    return raw;
}

// A failed QVERIFY returns from this helper only; the test is still marked failed, but the caller
// goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns an empty array when the file cannot be opened, which the tests read as no file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Pipeline : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // Runs before each test function and each data row, so every case starts with an empty images
    // folder. It also removes folders made by failedRunLeavesNoResult.
    void init()
    {
        QDir images("images");
        images.removeRecursively();
        QVERIFY(QDir().mkpath("images"));
    }

    // The expected values are floor(raw × 255 / max): 999 gives 254.745 → 254, 4 gives 1.02 → 1, 3
    // gives 0.765 → 0, and 12003 / 60015 × 255 is exactly 51. A max of 0 yields 0.
    void normalise_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0 << 1000 << 0;
        QTest::newRow("maximum") << 1000 << 1000 << 255;
        QTest::newRow("truncated, not rounded") << 999 << 1000 << 254;
        QTest::newRow("just above 1") << 4 << 1000 << 1;
        QTest::newRow("below 1") << 3 << 1000 << 0;
        QTest::newRow("full scale") << 65535 << 65535 << 255;
        // Multiplying by a precomputed 255 / max loses the exact quotient here.
        QTest::newRow("exact maximum 60008") << 60008 << 60008 << 255;
        QTest::newRow("exact quotient 51") << 12003 << 60015 << 51;
        QTest::newRow("max zero") << 5 << 0 << 0;
    }
    void normalise()
    {
        QFETCH(int, raw);
        QFETCH(int, max);
        QFETCH(int, expected);
        QCOMPARE(iray_normalise(std::uint16_t(raw), std::uint16_t(max)), expected);
    }

    // Fixes points of iray_tone: 0 and 1 map to 0, and 250 and above map to 255.
    void toneCurve_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 28;
        QTest::newRow("50") << 50 << 133;
        QTest::newRow("125") << 125 << 192;
        QTest::newRow("249") << 249 << 254;
        QTest::newRow("250") << 250 << 255;
        QTest::newRow("255") << 255 << 255;
    }
    void toneCurve()
    {
        QFETCH(int, n);
        QFETCH(int, expected);
        QCOMPARE(int(iray_tone(n)), expected);
    }

    // With max 255 every raw value is its own normalised value. Width 5 keeps
    // the rows off any 4-byte boundary.
    void originalFileIsMappedAndInverted()
    {
        // clang-format off
        const std::vector<std::uint16_t> raw{255, 0, 2,   249, 250,
                                             1,   3, 254, 128, 255,
                                             0,   0, 0,   0,   2};
        // clang-format on
        QVERIFY(device_iRay_receive_image(raw.data(), 5, 3));

        // Reads the raw bytes so the BMP header can be checked as written.
        const QByteArray file = readBytes(kIrayOriginalFile);
        QVERIFY(file.size() > 30);
        // Byte 28 is the low byte of the bits-per-pixel field: a 14-byte file header plus offset
        // 14 in the info header.
        QCOMPARE(int(uchar(file[28])), 8); // bits per pixel: a paletted gray image
        // Each pixel is 255 minus the tone of its normalised value. Raw 2 stays 2, tones to 28 and
        // becomes 227; raw 254 tones to 255 and becomes 0.
        const cv::Mat ori = readGray(kIrayOriginalFile);
        QCOMPARE(ori.type(), CV_8UC1);
        QCOMPARE(ori.size(), cv::Size(5, 3));
        // clang-format off
        const std::vector<int> expected{0,   255, 227, 1,  0,
                                        255, 218, 0,   61, 0,
                                        255, 255, 255, 255, 227};
        // clang-format on
        for (int i = 0; i < 15; ++i)
            QCOMPARE(int(ori.at<uchar>(i / 5, i % 5)), expected[static_cast<std::size_t>(i)]);
    }

    // Every raw value and the max are 0, which normalises to 0, tones to 0 and inverts to 255. The
    // run still succeeds and writes a result.
    void blackFrameBecomesWhite()
    {
        const std::vector<std::uint16_t> raw(40 * 30, 0);
        QVERIFY(device_iRay_receive_image(raw.data(), 40, 30));
        const cv::Mat ori = readGray(kIrayOriginalFile);
        QCOMPARE(cv::countNonZero(ori != 255), 0);
        QVERIFY(QFile::exists(kIrayResultFile));
    }

    void tinyFramesGoThrough_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("3 x 1") << 3 << 1;
        QTest::newRow("1 x 7") << 1 << 7;
        QTest::newRow("29 x 29") << 29 << 29;
    }
    void tinyFramesGoThrough()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const std::vector<std::uint16_t> raw = syntheticFrame(width, height);
        QVERIFY(device_iRay_receive_image(raw.data(), width, height));
        const cv::Mat result = readGray(kIrayResultFile);
        QCOMPARE(result.size(), cv::Size(width, height));
        // A single pixel is its own max, so it normalises to 255, tones to 255 and inverts to 0.
        if (width * height == 1)
            QCOMPARE(int(readGray(kIrayOriginalFile).at<uchar>(0, 0)), 0);
    }

    // Each work file is the previous one taken through its step, in order.
    void workFilesChainTheSteps()
    {
        const int width = 213, height = 157;
        const std::vector<std::uint16_t> raw = syntheticFrame(width, height);
        QVERIFY(device_iRay_receive_image(raw.data(), width, height));

        const cv::Mat ori = readGray(kIrayOriginalFile);
        const cv::Mat clahe = readGray(kIrayClaheFile);
        const cv::Mat gamma = readGray(kIrayGammaFile);
        const cv::Mat result = readGray(kIrayResultFile);
        for (const cv::Mat &m : {ori, clahe, gamma, result}) {
            QCOMPARE(m.type(), CV_8UC1);
            QCOMPARE(m.size(), cv::Size(width, height));
        }
        // Each file is compared with its step applied to the file before it as read back from
        // disk, so the BMP round trip is part of the chain.
        QCOMPARE(cv::norm(ori, iray_frame_to_gray(raw.data(), width, height), cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(clahe, iray_clahe(ori), cv::NORM_INF), 0.0);

        // The equalised file is loaded as three equal channels for gamma_correction; the gamma
        // file must be the gray conversion of that result.
        cv::Mat enhanced = gamma_correction(cv::imread(kIrayClaheFile, cv::IMREAD_COLOR), -1, 0.58f);
        QCOMPARE(cv::norm(gamma, toGray(enhanced), cv::NORM_INF), 0.0);
        // A stride of 3 × width holds only when enhanced is one continuous buffer.
        ImageTestRecord record{width, height, 3 * width, kImageTestFormat, enhanced.data, 3};
        QCOMPARE(IPFuncMUSICA(&record, enhanced.data), int(kImageTestOk));
        QCOMPARE(cv::norm(result, toGray(enhanced), cv::NORM_INF), 0.0);
        QVERIFY(cv::norm(result, gamma, cv::NORM_INF) > 0); // the multi-scale step did something

        // Only finished files are left behind.
        QCOMPARE(QDir("images").entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"3_CLAHE.bmp", "3_Gamma.bmp", "ori_sdk.bmp", "result.bmp"}));
    }

    void failedRunLeavesNoResult_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("null frame") << "null";
        QTest::newRow("zero width") << "width";
        QTest::newRow("negative height") << "height";
        QTest::newRow("original unwritable") << "dir:images/ori_sdk.bmp";
        QTest::newRow("equalised unwritable") << "dir:images/3_CLAHE.bmp";
        QTest::newRow("gamma unwritable") << "dir:images/3_Gamma.bmp";
    }
    void failedRunLeavesNoResult()
    {
        QFETCH(QString, fault);
        // The stale result makes the test show that a failed run removes the old result, not just
        // that it never writes one.
        writeBytes(kIrayResultFile, "stale"); // the previous frame's result
        if (fault.startsWith("dir:"))         // a folder in the way makes that write fail
            QVERIFY(QDir().mkpath(fault.mid(4)));

        const std::vector<std::uint16_t> raw = syntheticFrame(64, 48);
        const std::uint16_t *pixels = fault == "null" ? nullptr : raw.data();
        const int width = fault == "width" ? 0 : 64;
        const int height = fault == "height" ? -48 : 48;

        QVERIFY(!device_iRay_receive_image(pixels, width, height));
        QVERIFY(!QFile::exists(kIrayResultFile));
        // The equalised file was written before the gamma step failed, so it stays while the
        // result is gone.
        if (fault == "dir:images/3_Gamma.bmp") // steps after the failure did not run
            QVERIFY(QFile::exists(kIrayClaheFile));
    }

    void processingStopsOnMissingOrBadOriginal_data()
    {
        QTest::addColumn<QByteArray>("original"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not an image") << QByteArray("BM this is not a bitmap");
    }
    void processingStopsOnMissingOrBadOriginal()
    {
        QFETCH(QByteArray, original);
        writeBytes(kIrayResultFile, "stale");
        writeBytes(kIrayClaheFile, "older work file");
        if (!original.isEmpty())
            writeBytes(kIrayOriginalFile, original);

        // A missing or non-bitmap original must fail, remove the old result and leave the older
        // equalised file's bytes as they were.
        QVERIFY(!device_iRay_process_image(kIrayOriginalFile));
        QVERIFY(!QFile::exists(kIrayResultFile));
        QCOMPARE(readBytes(kIrayClaheFile), QByteArray("older work file"));
    }

    void writeBmpIsAllOrNothing()
    {
        // An empty image, a 16-bit image and a missing folder each fail and must leave no file
        // behind.
        QVERIFY(!iray_write_bmp(cv::Mat(), "images/a.bmp"));
        QVERIFY(!iray_write_bmp(cv::Mat(4, 4, CV_16UC1, cv::Scalar(1)), "images/a.bmp"));
        QVERIFY(!iray_write_bmp(cv::Mat(4, 4, CV_8UC1, cv::Scalar(1)), "missing/a.bmp"));
        QVERIFY(!QFile::exists("images/a.bmp"));

        const cv::Mat image(3, 7, CV_8UC1, cv::Scalar(42));
        QVERIFY(iray_write_bmp(image, "images/a.bmp"));
        QCOMPARE(cv::norm(readGray("images/a.bmp"), image, cv::NORM_INF), 0.0);
        // A write that succeeds leaves only a.bmp in the folder and no other file.
        QCOMPARE(QDir("images").entryList(QDir::Files | QDir::Hidden), QStringList{"a.bmp"});
    }
};

QTEST_GUILESS_MAIN(tst_Pipeline)
#include "tst_pipeline.moc"
