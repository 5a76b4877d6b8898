/*
 * Pins the pixel arithmetic of ImageOps to fixed numbers: contrast, brightness and gamma on
 * one-row grey images, the gamma table and its lookup on OpenCV matrices, the conversions between
 * QImage and BGR matrices, the composed slider table against its step-by-step reference, the
 * geometric operations against Qt's own transforms, and denoise, sharpen and thumbnail averaging.
 * The helpers build images whose channels show which level went where: greyRow writes levels,
 * blueLevels reads one channel back, and allLevels covers every value with the channels out of
 * step. The slots share no state, and each data slot feeds its rows to the slot of the same name
 * through QFETCH.
 */
#include "ImageOps.h"

#include <QTransform>
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace
{

// One row holding the given grey levels (same value in blue, green, red).
QImage greyRow(const QVector<int> &levels)
{
    // RGB32 keeps each level exactly, so pixel(x, 0) reads back what was set.
    QImage img(levels.size(), 1, QImage::Format_RGB32);
    for (int x = 0; x < levels.size(); ++x)
        img.setPixel(x, 0, qRgb(levels[x], levels[x], levels[x]));
    return img;
}

// One channel is enough for grey input; channel mix-ups are left to the allLevels tests.
QVector<int> blueLevels(const QImage &img)
{
    QVector<int> out;
    for (int x = 0; x < img.width(); ++x)
        out << qBlue(img.pixel(x, 0));
    return out;
}

// Every level in each channel, with the channels out of step so that a mix-up
// of blue and red shows.
QImage allLevels()
{
    // Red rises with x and blue falls, while green also shifts with the row; at (10, 1), red is
    // 10, green (70 + 1) % 256 = 71 and blue 245.
    QImage img(256, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 256; ++x)
            img.setPixel(x, y, qRgb(x, (x * 7 + y) % 256, 255 - x));
    return img;
}

// 127 is the level every contrast row leaves fixed, and 0 and 255 show clamping.
const QVector<int> kProbe = {0, 50, 100, 127, 150, 200, 255};

} // namespace

class TestImageOps : public QObject
{
    Q_OBJECT
private slots:
    void contrast_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("0 unchanged") << 0 << kProbe;
        // The rows fit v + 1.5 * (v - 127), truncated and clamped: 100 gives 59.5, so 59, and 200
        // gives 309.5, so 255.
        QTest::newRow("120 float factor 1.5") << 120 << QVector<int>{0, 0, 59, 127, 184, 255, 255};
        // The rows fit 127 + (v - 127) / 2, truncated: 50 gives 88.5, so 88.
        QTest::newRow("-100 double branch") << -100 << QVector<int>{63, 88, 113, 127, 138, 163, 191};
        // With a third, 50 gives 50 - 77 / 3 = 24.33, so 24, and 150 gives 157.67, so 157.
        QTest::newRow("50 float factor 1/3") << 50 << QVector<int>{0, 24, 91, 127, 157, 224, 255};
        QTest::newRow("100 gives 2v-127") << 100 << QVector<int>{0, 0, 73, 127, 173, 255, 255};
        // 200 and above leave the float branch: (200*(v-127))/200.0 + v.
        QTest::newRow("200 integer branch") << 200 << QVector<int>{0, 0, 73, 127, 173, 255, 255};
    }
    void contrast()
    {
        QFETCH(int, amount);
        QFETCH(QVector<int>, expected);
        QCOMPARE(blueLevels(ImageOps::adjustContrast(greyRow(kProbe), amount)), expected);
    }

    void brightness_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // The amount is added and the result clamped: 240 + 26 is 266, so 255, while 59 + 26 gives
        // 85.
        QTest::newRow("+26 clamps high") << 26 << 240 << 255;
        QTest::newRow("-100 clamps low") << -100 << 50 << 0;
        QTest::newRow("+26 mid") << 26 << 59 << 85;
        QTest::newRow("0") << 0 << 77 << 77;
    }
    void brightness()
    {
        QFETCH(int, amount);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(blueLevels(ImageOps::adjustBrightness(greyRow({in}), amount)), QVector<int>{out});
    }

    void gammaTable_data()
    {
        QTest::addColumn<float>("gamma");
        QTest::addColumn<QVector<int>>("in");
        QTest::addColumn<QVector<int>>("out");
        const QVector<int> in = {0, 1, 64, 128, 200, 255};
        // Each entry is 255 * (v / 255)^gamma, truncated: 128 gives 152.1, so 152, and 1 gives
        // 3.99, so 3.
        QTest::newRow("0.75") << 0.75f << in << QVector<int>{0, 3, 90, 152, 212, 255};
        QTest::newRow("0.9") << 0.9f << in << QVector<int>{0, 1, 73, 137, 204, 255};
        QTest::newRow("1.0 identity") << 1.0f << in << in;
        // Level 0 also goes white, since pow(0, 0) is 1.
        QTest::newRow("0 all white") << 0.0f << in << QVector<int>{255, 255, 255, 255, 255, 255};
        QTest::newRow("2 darkens") << 2.0f << in << QVector<int>{0, 0, 16, 64, 156, 255};
    }
    void gammaTable()
    {
        QFETCH(float, gamma);
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        const ChannelLevels::Table t = ImageOps::gammaTable(gamma);
        QVector<int> got;
        for (int v : in)
            got << t[v];
        // The table and adjustGamma on an image must agree entry for entry.
        QCOMPARE(got, out);
        QCOMPARE(blueLevels(ImageOps::adjustGamma(greyRow(in), gamma)), out);
    }

    void gammaLutChannelCounts()
    {
        cv::Mat one(2, 2, CV_8UC1, cv::Scalar(64));
        cv::Mat four(2, 2, CV_8UC4, cv::Scalar(64, 64, 64, 64));
        cv::Mat dst;
        ImageOps::applyGammaLut(one, dst, 0.75f);
        // 64 maps to 90, the same as the table's 0.75 row.
        QCOMPARE(int(dst.at<uchar>(1, 1)), 90);
        ImageOps::applyGammaLut(four, dst, 0.75f);
        // A four-channel matrix is expected to keep 64 in its first channel.
        QCOMPARE(int(dst.at<cv::Vec4b>(1, 1)[0]), 64);
        QCOMPARE(one.at<uchar>(0, 0), uchar(64)); // source untouched
        // dst still holds the last result, so empty here shows that an empty source clears it.
        ImageOps::applyGammaLut(cv::Mat(), dst, 0.75f);
        QVERIFY(dst.empty());
    }

    void bgrRoundTripKeepsColours()
    {
        const QImage src = allLevels();
        const cv::Mat m = ImageOps::toBgrMat(src);
        QCOMPARE(m.type(), CV_8UC3);
        // Row 1, column 10 of allLevels, read in OpenCV's blue, green, red order.
        const cv::Vec3b px = m.at<cv::Vec3b>(1, 10);
        QCOMPARE(int(px[0]), 245);      // blue
        QCOMPARE(int(px[1]), (70 + 1)); // green
        QCOMPARE(int(px[2]), 10);       // red
        // The round trip must give back the same format and every pixel.
        QCOMPARE(ImageOps::matToQImage(m), src);
        QVERIFY(ImageOps::toBgrMat(QImage()).empty());
    }

    void matToQImageTypes()
    {
        cv::Mat grey(2, 3, CV_8UC1, cv::Scalar(40));
        const QImage g = ImageOps::matToQImage(grey);
        QCOMPARE(g.format(), QImage::Format_RGB32);
        QCOMPARE(g.pixel(2, 1), qRgb(40, 40, 40));
        cv::Mat four(1, 1, CV_8UC4, cv::Scalar(1, 2, 3, 255)); // B G R A words
        // Scalar(1, 2, 3, 255) is read as blue 1, green 2, red 3, hence qRgb(3, 2, 1).
        QCOMPARE(ImageOps::matToQImage(four).pixel(0, 0), qRgb(3, 2, 1));
        // Two-channel and 16-bit matrices have no conversion and give a null image.
        QVERIFY(ImageOps::matToQImage(cv::Mat(2, 2, CV_8UC2)).isNull());
        QVERIFY(ImageOps::matToQImage(cv::Mat(2, 2, CV_16UC1)).isNull());
        // A grey matrix may be freed right after: the image owns a copy.
        QImage kept;
        {
            cv::Mat tmp(1, 1, CV_8UC1, cv::Scalar(9));
            kept = ImageOps::matToQImage(tmp);
        }
        QCOMPARE(kept.pixel(0, 0), qRgb(9, 9, 9));
    }

    // The composed table must reproduce the step-by-step pipeline exactly.
    void sliderLutMatchesReference_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("gamma");
        // The contrasts take 99, 100 and 101 and 199 and 200 on both sides of where the contrast
        // rows change their arithmetic; 9 x 5 x 6 gives 270 rows.
        const int contrasts[] = {0, 1, 50, 99, 100, 101, 150, 199, 200};
        const int brightnesses[] = {0, 37, 100, 126, 200};
        const int gammas[] = {0, 1, 7, 10, 13, 200};
        for (int c : contrasts)
            for (int b : brightnesses)
                for (int g : gammas)
                    QTest::addRow("c%d b%d g%d", c, b, g) << c << b << g;
    }
    void sliderLutMatchesReference()
    {
        QFETCH(int, contrast);
        QFETCH(int, brightness);
        QFETCH(int, gamma);
        const QImage base = allLevels();
        // QImage equality compares every pixel in all three channels, and allLevels feeds every
        // input level to each channel.
        QCOMPARE(ImageOps::sliderPipeline(base, contrast, brightness, gamma),
                 ImageOps::sliderPipelineReference(base, contrast, brightness, gamma));
    }

    void neutralSlidersReproduceBase()
    {
        const QImage base = allLevels();
        // 100, 100 and 10 are the neutral slider positions: the output must equal the input
        // exactly.
        QCOMPARE(ImageOps::sliderPipeline(base, 100, 100, 10), base);
    }

    void nullImagesStayNull()
    {
        QVERIFY(ImageOps::sliderPipeline(QImage(), 120, 80, 7).isNull());
        QVERIFY(ImageOps::adjustContrast(QImage(), 120).isNull());
        QVERIFY(ImageOps::adjustGamma(QImage(), 0.5f).isNull());
        QVERIFY(ImageOps::denoise(QImage()).isNull());
        QVERIFY(ImageOps::sharpen(QImage()).isNull());
        QVERIFY(ImageOps::rotate90(QImage()).isNull());
        QVERIFY(ImageOps::mirror(QImage(), true, false).isNull());
        QVERIFY(ImageOps::invert(QImage()).isNull());
    }

    void presets()
    {
        // Presets 0, 1 and 2 are the gammas the display mode test expects for its modes 0, 1 and
        // 2.
        QCOMPARE(ImageOps::presetGamma(0), 1.0f);
        QCOMPARE(ImageOps::presetGamma(1), 0.9f);
        QCOMPARE(ImageOps::presetGamma(2), 0.75f);
        // Any other preset gives a negative value, not a gamma.
        QVERIFY(ImageOps::presetGamma(3) < 0);
        QVERIFY(ImageOps::presetGamma(-1) < 0);
    }

    void geometricOps()
    {
        QImage img(3, 2, QImage::Format_RGB32);
        img.fill(Qt::black);
        img.setPixel(0, 0, qRgb(255, 0, 0)); // marker top left
        const QImage r = ImageOps::rotate90(img);
        QCOMPARE(r.size(), QSize(2, 3));
        // A 3 x 2 image turns into 2 x 3, and the marker at (0, 0) moves to (1, 0).
        QCOMPARE(r.pixel(1, 0), qRgb(255, 0, 0)); // clockwise: top left goes top right
        QImage four = img;
        for (int i = 0; i < 4; ++i)
            four = ImageOps::rotate90(four);
        QCOMPARE(four, img);
        // The horizontal mirror moves the marker to (2, 0), and the vertical one moves it to (0,
        // 1).
        QCOMPARE(ImageOps::mirror(img, true, false).pixel(2, 0), qRgb(255, 0, 0));
        QCOMPARE(ImageOps::mirror(img, false, true).pixel(0, 1), qRgb(255, 0, 0));
        const QImage inv = ImageOps::invert(img);
        // Each channel becomes 255 minus itself, so red (255, 0, 0) turns into (0, 255, 255).
        QCOMPARE(inv.pixel(0, 0), qRgb(0, 255, 255));
        QCOMPARE(img.pixel(0, 0), qRgb(255, 0, 0)); // input untouched
    }

    // The quarter turn against Qt's own, for sizes and formats that take
    // other paths through the copy.
    void rotate90MatchesQtsTurn_data()
    {
        QTest::addColumn<QImage>("image");
        const auto noise = [](QSize size, QImage::Format format) {
            // Alpha is 255 throughout, so converting to RGB32 for the expected image loses
            // nothing.
            QImage img(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    img.setPixel(x, y, qRgba((x * 37 + y) % 256, (y * 11) % 256, (x ^ y) % 256, 255));
            return img.convertToFormat(format);
        };
        QTest::newRow("1 x 1") << noise(QSize(1, 1), QImage::Format_RGB32);
        QTest::newRow("1 x 9") << noise(QSize(1, 9), QImage::Format_RGB32);
        QTest::newRow("257 x 131") << noise(QSize(257, 131), QImage::Format_RGB32);
        QTest::newRow("131 x 257 grey") << noise(QSize(131, 257), QImage::Format_Grayscale8);
        QTest::newRow("64 x 33 ARGB") << noise(QSize(64, 33), QImage::Format_ARGB32);
        QTest::newRow("33 x 64 RGB888") << noise(QSize(33, 64), QImage::Format_RGB888);
    }
    void rotate90MatchesQtsTurn()
    {
        QFETCH(QImage, image);
        const QImage expected = image.convertToFormat(QImage::Format_RGB32)
                                    .transformed(QTransform().rotate(90.0), Qt::FastTransformation);
        const QImage got = ImageOps::rotate90(image);
        QCOMPARE(got.format(), QImage::Format_RGB32);
        QCOMPARE(got, expected);
    }

    void denoiseKeepsColourAndBlurs()
    {
        QImage img(5, 5, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 0));
        img.setPixel(2, 2, qRgb(90, 0, 0));
        const QImage out = ImageOps::denoise(img);
        // The 90 spreads as 90 / 9 = 10 over the pixels whose 3 x 3 neighbourhood holds it; (0, 0)
        // is too far away and stays black, and only red changes.
        QCOMPARE(out.pixel(2, 2), qRgb(10, 0, 0));
        QCOMPARE(out.pixel(1, 1), qRgb(10, 0, 0));
        QCOMPARE(out.pixel(0, 0), qRgb(0, 0, 0));
        // A 1 x 1 input keeps its size.
        QCOMPARE(ImageOps::denoise(QImage(1, 1, QImage::Format_RGB32)).size(), QSize(1, 1));
    }

    void sharpenIsGrey()
    {
        QImage img(6, 6, QImage::Format_RGB32);
        img.fill(qRgb(40, 40, 40));
        for (int x = 0; x < 6; ++x)
            img.setPixel(x, 3, qRgb(220, 10, 10)); // a red annotation line
        const QImage out = ImageOps::sharpen(img);
        QCOMPARE(out.size(), img.size());
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const QRgb p = out.pixel(x, y);
                // Even the red line must come out grey.
                QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            }
        // A flat area stays flat: the kernel sums to one.
        QImage flat(4, 4, QImage::Format_RGB32);
        flat.fill(qRgb(80, 80, 80));
        QCOMPARE(ImageOps::sharpen(flat).pixel(1, 1), qRgb(80, 80, 80));
        QCOMPARE(ImageOps::sharpen(QImage(1, 1, QImage::Format_RGB32)).size(), QSize(1, 1));
    }

    // Each thumbnail pixel is the mean of the source block it covers.
    void thumbnailAveragesBlocks_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("size");
        QTest::newRow("half, fits the bound") << QSize(8, 4) << QSize(4, 4) << QSize(4, 2);
        QTest::newRow("height limits") << QSize(8, 16) << QSize(100, 8) << QSize(4, 8);
        QTest::newRow("quarter of a tall frame") << QSize(16, 32) << QSize(4, 100) << QSize(4, 8);
    }
    void thumbnailAveragesBlocks()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, bound);
        QFETCH(QSize, size);
        // Gray levels by position: a block's mean is its centre's formula.
        QImage in(source, QImage::Format_Grayscale8);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                in.scanLine(y)[x] = uchar(10 * x + 3 * y + ((x + y) % 2 ? 4 : 0));
        const QImage out = ImageOps::thumbnail(in, bound);
        QCOMPARE(out.size(), size);
        QCOMPARE(out.format(), QImage::Format_RGB32);
        // The shrink factor f is the same on both axes in every row: 2, 2 and 4.
        const int f = source.width() / size.width();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                int sum = 0;
                for (int dy = 0; dy < f; ++dy)
                    for (int dx = 0; dx < f; ++dx)
                        sum += 10 * (f * x + dx) + 3 * (f * y + dy) + ((f * x + dx + f * y + dy) % 2 ? 4 : 0);
                // Rounded to nearest; for f = 2 at (0, 0), the levels 0, 14, 7 and 13 sum to 34,
                // and (34 + 2) / 4 gives 9.
                const int mean = (sum + f * f / 2) / (f * f);
                // A difference of one level is allowed for rounding.
                QVERIFY2(qAbs(qGray(out.pixel(x, y)) - mean) <= 1,
                         qPrintable(QString("%1,%2: %3, block mean %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(qGray(out.pixel(x, y)))
                                        .arg(mean)));
            }
    }

    void thumbnailOfNothing()
    {
        QVERIFY(ImageOps::thumbnail(QImage(), QSize(200, 335)).isNull());
        const QImage small(QSize(10, 20), QImage::Format_RGB32);
        // Small images are scaled up as well: 10 x 20 into 200 x 335 is bounded by the height, and
        // the width of 167.5 becomes 167.
        QCOMPARE(ImageOps::thumbnail(small, QSize(200, 335)).size(), QSize(167, 335));
    }
};

QTEST_GUILESS_MAIN(TestImageOps)
#include "tst_imageops.moc"
