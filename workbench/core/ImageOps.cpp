/*
 * Pixel operations of the workbench, each taking an image and returning a new one. Tone changes go
 * through 256-entry tables: brightness and contrast through mapChannels on 32-bit words, and gamma
 * through an OpenCV matrix made by toBgrMat, with matToQImage bringing results back as
 * Format_RGB32. sliderPipelineReference chains the three tone steps one pass at a time, while
 * sliderLut folds them into one table in the same order. Filters, rotation and thumbnails also
 * cross into OpenCV, some wrapping the destination QImage's buffer so the library writes straight
 * into it.
 */
#include "ImageOps.h"

#include "ChannelLevels.h"

#include <QDebug>
#include <QImageReader>
#include <algorithm>
#include <vector>
#include <math.h>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace ImageOps
{

using ChannelLevels::asRgb32;
using ChannelLevels::brightnessLevel;
using ChannelLevels::clampLevel;
using ChannelLevels::contrastLevel;

namespace
{

// Applies one table to blue, green and red of every word; alpha is kept.
template <typename PerWord> QImage mapWords(QImage image, PerWord perWord)
{
    image = asRgb32(image);
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        // The non-const scanLine detaches shared data, so the caller's image is never written
        // through.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = perWord(line[x]);
    }
    return image;
}

QImage mapChannels(QImage image, const ChannelLevels::Table &lut)
{
    return mapWords(std::move(image), [&lut](quint32 p) {
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Each is looked up on its
        // own and the top byte passes through, so 0xFF102030 becomes 0xFF followed by lut[0x10],
        // lut[0x20] and lut[0x30].
        return (p & 0xff000000u) | (quint32(lut[(p >> 16) & 0xff]) << 16) |
               (quint32(lut[(p >> 8) & 0xff]) << 8) | quint32(lut[p & 0xff]);
    });
}

} // namespace

ChannelLevels::Table gammaTable(float gamma)
{
    ChannelLevels::Table t{};
    for (int i = 0; i < 256; ++i) {
        // Level i becomes (i/255)^gamma times 255, truncated. With gamma 0.5, level 64 maps to 127
        // (0.251^0.5 = 0.501, and 0.501 × 255 is 127.7). With gamma 0, every level, 0 included,
        // maps to 255 because powf(x, 0) is 1.
        const float p = powf(static_cast<float>(i / 255.0), gamma) * 255.0f;
        t[i] = static_cast<std::uint8_t>(clampLevel(static_cast<int>(p)));
    }
    return t;
}

QImage adjustBrightness(QImage image, int amount)
{
    ChannelLevels::Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = static_cast<std::uint8_t>(brightnessLevel(v, amount));
    return mapChannels(std::move(image), t);
}

QImage adjustContrast(QImage image, int amount)
{
    ChannelLevels::Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = static_cast<std::uint8_t>(contrastLevel(v, amount));
    return mapChannels(std::move(image), t);
}

void applyGammaLut(const cv::Mat &src, cv::Mat &dst, float gamma)
{
    // dst is a copy even when the lookup is skipped, so src is never changed.
    dst = src.clone();
    if (dst.empty() || dst.depth() != CV_8U || (dst.channels() != 1 && dst.channels() != 3))
        return;
    const ChannelLevels::Table t = gammaTable(gamma);
    // Channels are interleaved, so a row holds cols times channels bytes, and each byte goes
    // through the same table.
    const int bytesPerRow = dst.cols * dst.channels();
    for (int y = 0; y < dst.rows; ++y) {
        uchar *row = dst.ptr<uchar>(y);
        for (int x = 0; x < bytesPerRow; ++x)
            row[x] = t[row[x]];
    }
}

cv::Mat toBgrMat(const QImage &image)
{
    if (image.isNull())
        return cv::Mat();
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull())
        return cv::Mat();
    // The stride is passed because Qt pads each line to four bytes: a 3-pixel BGR888 line holds 9
    // bytes of pixels but takes 12. The view only borrows bgr's buffer, so the clone is what
    // outlives this function.
    const cv::Mat view(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                       static_cast<size_t>(bgr.bytesPerLine()));
    return view.clone();
}

QImage matToQImage(const cv::Mat &m)
{
    if (m.empty() || m.depth() != CV_8U)
        return QImage();
    const int stride = static_cast<int>(m.step[0]);
    switch (m.channels()) {
    case 1:
        // The QImage borrows m's data. Converting it to Format_RGB32, a different format, yields a
        // new image that owns its pixels, so the result stays valid after m is gone.
        return QImage(m.data, m.cols, m.rows, stride, QImage::Format_Grayscale8)
            .convertToFormat(QImage::Format_RGB32);
    case 3:
        return QImage(m.data, m.cols, m.rows, stride, QImage::Format_BGR888)
            .convertToFormat(QImage::Format_RGB32);
    case 4:
        return QImage(m.data, m.cols, m.rows, stride, QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_RGB32);
    default:
        return QImage();
    }
}

QImage adjustGamma(QImage image, float gamma)
{
    const cv::Mat src = toBgrMat(image);
    if (src.empty()) {
        qDebug() << "Error: Could not load image";
        // On failure the input comes back as it was, not as a null image.
        return image;
    }
    cv::Mat dst;
    applyGammaLut(src, dst, gamma);
    return matToQImage(dst);
}

float gammaFromPosition(int gammaPosition)
{
    return static_cast<float>(gammaPosition * 0.1);
}

QImage sliderPipelineReference(const QImage &base, int contrastPosition, int brightnessPosition,
                               int gammaPosition)
{
    if (base.isNull())
        return QImage();
    // Brightness and contrast take offsets from the neutral 100, so position 130 means +30 and
    // position 70 means -30.
    QImage out = adjustBrightness(base.copy(), brightnessPosition - 100);
    out = adjustContrast(out, contrastPosition - 100);
    return adjustGamma(out, gammaFromPosition(gammaPosition));
}

ChannelLevels::Table sliderLut(int contrastPosition, int brightnessPosition, int gammaPosition)
{
    const ChannelLevels::Table g = gammaTable(gammaFromPosition(gammaPosition));
    ChannelLevels::Table t{};
    for (int v = 0; v < 256; ++v) {
        const int b = brightnessLevel(v, brightnessPosition - 100);
        // The table composes the steps in the reference's order (brightness, then contrast, then
        // gamma), so one lookup per channel does the work of the three passes.
        t[v] = g[contrastLevel(b, contrastPosition - 100)];
    }
    return t;
}

QImage sliderPipeline(const QImage &base, int contrastPosition, int brightnessPosition, int gammaPosition)
{
    return ChannelLevels::applyTable(base, sliderLut(contrastPosition, brightnessPosition, gammaPosition));
}

QImage thumbnail(const QImage &image, const QSize &bound)
{
    if (image.isNull())
        return image;
    const QSize target = image.size().scaled(bound, Qt::KeepAspectRatio);
    if (target.isEmpty())
        return QImage();
    const QImage src = asRgb32(image);
    // Growing in either direction goes through Qt's smooth scale; only a true shrink reaches the
    // area average.
    if (target.width() > src.width() || target.height() > src.height())
        return src.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(target, QImage::Format_RGB32);
    if (src.isNull() || out.isNull())
        return QImage();
    // Each source pixel counts once, as in Qt's smooth scale, in a fraction
    // of its time on a full-size frame.
    const cv::Mat in(src.height(), src.width(), CV_8UC4, const_cast<uchar *>(src.constBits()),
                     static_cast<size_t>(src.bytesPerLine()));
    // The matrix wraps out's buffer with its stride. Since size and type already match, cv::resize
    // writes into it without reallocating, so out holds the result. For example, a 4000 x 3000
    // image in a 200 x 200 bound gives 200 x 150.
    cv::Mat shrunk(out.height(), out.width(), CV_8UC4, out.bits(), static_cast<size_t>(out.bytesPerLine()));
    cv::resize(in, shrunk, shrunk.size(), 0, 0, cv::INTER_AREA);
    return out;
}

QImage readFile(const QString &path)
{
    QImageReader reader(path);
    // Orientation stored in the file is not applied, so pixels come back as stored.
    reader.setAutoTransform(false);
    return asRgb32(reader.read());
}

float presetGamma(int index)
{
    switch (index) {
    case 0:
        return 1.0f;
    case 1:
        return 0.9f;
    case 2:
        return 0.75f;
    default:
        return -1.0f;
    }
}

QImage denoise(const QImage &image)
{
    const cv::Mat src = toBgrMat(image);
    if (src.empty())
        return QImage();
    cv::Mat dst;
    cv::blur(src, dst, cv::Size(3, 3));
    return matToQImage(dst);
}

QImage sharpen(const QImage &image)
{
    cv::Mat m = toBgrMat(image);
    if (m.empty())
        return QImage();
    cv::GaussianBlur(m, m, cv::Size(3, 3), 0, 0);
    cv::cvtColor(m, m, cv::COLOR_BGR2GRAY);
    // The kernel's weights sum to 1, so flat areas keep their level while a pixel differing from
    // its four neighbours is pushed further from them.
    const cv::Mat kernel = (cv::Mat_<schar>(3, 3) << 0, -1, 0, -1, 5, -1, 0, -1, 0);
    cv::Mat out;
    cv::filter2D(m, out, CV_8U, kernel);
    cv::convertScaleAbs(out, out, 1, 0);
    return matToQImage(out);
}

QImage invert(const QImage &image)
{
    // InvertRgb flips blue, green and red and leaves the top byte alone.
    QImage out = asRgb32(image).copy();
    if (!out.isNull())
        out.invertPixels(QImage::InvertRgb);
    return out;
}

QImage rotate90(const QImage &image)
{
    const QImage src = asRgb32(image);
    if (src.isNull())
        return QImage();
    // The destination is allocated, and checked, before anything is written
    // into it: Qt's own quarter turn writes into one it never checked.
    QImage out(src.height(), src.width(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const cv::Mat in(src.height(), src.width(), CV_8UC4, const_cast<uchar *>(src.constBits()),
                     static_cast<size_t>(src.bytesPerLine()));
    cv::Mat turned(out.height(), out.width(), CV_8UC4, out.bits(), static_cast<size_t>(out.bytesPerLine()));
    // Transposed, then mirrored left to right: clockwise, in the buffer given.
    cv::transpose(in, turned);
    // A 4 x 2 image becomes 2 x 4, and source pixel (x, y) lands at (1 - y, x), so the top-left
    // corner ends at the top-right.
    cv::flip(turned, turned, 1);
    return out;
}

QImage mirror(const QImage &image, bool horizontal, bool vertical)
{
    if (image.isNull())
        return QImage();
    return asRgb32(image).mirrored(horizontal, vertical);
}

} // namespace ImageOps
