#include "ChannelLevels.h"

#include <vector>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

namespace ChannelLevels
{

int clampLevel(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

QImage asRgb32(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

int brightnessLevel(int v, int amount)
{
    return clampLevel(v + amount);
}

int contrastLevel(int v, int a)
{
    if (a >= 1 && a <= 199) {
        // The factor is worked out in double and then held in single precision,
        // as is the per-level product; truncation comes before clamping.
        const float k = static_cast<float>(1.0 / (1.0 - a / 200.0) - 1.0);
        const float r = static_cast<float>(v - 127) * k + static_cast<float>(v);
        return clampLevel(static_cast<int>(r));
    }
    const double r = (a * (v - 127)) / 200.0 + v;
    return clampLevel(static_cast<int>(r));
}

QImage applyTable(const QImage &image, const Table &lut)
{
    const QImage src = asRgb32(image);
    if (src.isNull())
        return QImage();
    QImage out(src.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    // Blue and green share one 16-bit table so each word costs two look-ups.
    std::vector<quint16> pair(65536);
    cv::parallel_for_(
        cv::Range(0, 256),
        [&](const cv::Range &his) {
            for (int hi = his.start; hi < his.end; ++hi)
                for (int lo = 0; lo < 256; ++lo)
                    pair[(hi << 8) | lo] = static_cast<quint16>((lut[hi] << 8) | lut[lo]);
        },
        4);
    const int w = src.width();
    const quint16 *pairs = pair.data();
    const uchar *in0 = src.constBits();
    uchar *out0 = out.bits();
    const qsizetype inStride = src.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    // Rows are independent; the slider redraws at full size on every move.
    cv::parallel_for_(
        cv::Range(0, src.height()),
        [&](const cv::Range &rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const auto *in = reinterpret_cast<const quint32 *>(in0 + y * inStride);
                auto *o = reinterpret_cast<quint32 *>(out0 + y * outStride);
                for (int x = 0; x < w; ++x) {
                    const quint32 p = in[x];
                    o[x] = 0xff000000u | (quint32(lut[(p >> 16) & 0xff]) << 16) | pairs[p & 0xffff];
                }
            }
        },
        8);
    return out;
}

} // namespace ChannelLevels
