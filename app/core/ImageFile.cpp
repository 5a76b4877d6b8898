#include "ImageFile.h"

#include "FileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace
{

quint32 le32(const QByteArray &b, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &b, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

// Header and pixel-data bounds of a Windows bitmap.
bool bmpComplete(const QByteArray &b)
{
    const qint64 fileSize = b.size();
    if (fileSize < 26)
        return false;
    const qint64 offBits = le32(b, 10);
    const qint64 dibSize = le32(b, 14);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    qint64 sizeImage = 0;
    if (dibSize == 12) {
        width = le16(b, 18);
        height = le16(b, 20);
        bits = le16(b, 24);
    } else if (dibSize >= 40 && fileSize >= 14 + 40) {
        width = qint32(le32(b, 18));
        height = qint32(le32(b, 22));
        bits = le16(b, 28);
        compression = le32(b, 30);
        sizeImage = le32(b, 34);
    } else {
        return false;
    }
    if (width <= 0 || height == 0 || offBits < 14 + dibSize || offBits > fileSize)
        return false;
    height = qAbs(height);
    switch (compression) {
    case 0: // uncompressed
    case 3: // bit fields
    case 6: {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        const qint64 rowBytes = ((width * bits + 31) / 32) * 4;
        return offBits + rowBytes * height <= fileSize;
    }
    case 1: // run-length encoded: the header states the data length
    case 2:
        return sizeImage > 0 && offBits + sizeImage <= fileSize;
    default:
        return true; // embedded JPEG/PNG: their decoder decides
    }
}

// Width and height from a Windows bitmap's header; invalid when it is none.
// Qt's reader gives no size for bitmaps beyond its own limits, which would
// then be read whole only to be taken for damaged.
QSize bmpHeaderSize(const QByteArray &b)
{
    if (!b.startsWith("BM") || b.size() < 26)
        return QSize();
    const qint64 dibSize = le32(b, 14);
    qint64 width = 0;
    qint64 height = 0;
    if (dibSize == 12) {
        width = le16(b, 18);
        height = le16(b, 20);
    } else if (dibSize >= 40) {
        width = qint32(le32(b, 18));
        height = qAbs(qint64(qint32(le32(b, 22))));
    }
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return QSize();
    return QSize(int(width), int(height));
}

// Walks the JPEG markers up to the end marker; a file cut anywhere before it
// fails.
bool jpegComplete(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData());
    const qint64 n = b.size();
    qint64 i = 2;
    bool inScan = false;
    while (i < n) {
        if (inScan) {
            // Entropy-coded data: 0xFF 0x00 is a stuffed byte, 0xFF 0xD0..D7 a
            // restart marker; any other marker ends the scan.
            if (p[i] != 0xFF) {
                ++i;
                continue;
            }
            if (i + 1 >= n)
                return false;
            const uchar m = p[i + 1];
            if (m == 0x00 || (m >= 0xD0 && m <= 0xD7) || m == 0xFF) {
                i += m == 0xFF ? 1 : 2;
                continue;
            }
            inScan = false;
            continue;
        }
        if (p[i] != 0xFF)
            return false;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const uchar marker = p[i++];
        if (marker == 0xD9)
            return true;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (i + 2 > n)
            return false;
        const qint64 length = qint64(p[i]) << 8 | p[i + 1];
        if (length < 2 || i + length > n)
            return false;
        i += length;
        if (marker == 0xDA)
            inScan = true;
    }
    return false;
}

// Whether a JPEG of fileSize bytes can hold size pixels: every 8 x 8 block
// of its fullest component costs at least one bit of entropy-coded data (its
// DC difference's code), whatever the tables and the scan order.
bool jpegCanHold(qint64 fileSize, const QSize &size)
{
    const qint64 blocks = (qint64(size.width()) + 7) / 8 * ((qint64(size.height()) + 7) / 8);
    return fileSize * 8 >= blocks;
}

struct StrictJpegErrors {
    jpeg_error_mgr manager; // first: libjpeg hands back its address
    std::jmp_buf failed;
};

[[noreturn]] void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<StrictJpegErrors *>(info->err)->failed, 1);
}

// Level -1 is a warning about the data (a segment cut short, a bad code, a
// marker met in the middle of a scan): the decoder would go on and fill the
// rest of the picture with grey.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        jpegFailed(info);
}

// Runs libjpeg over every entropy-coded bit of the file and fails on its first
// warning. Decoded at an eighth of the size, gray where it can: the entropy
// decoder, which finds every fault, still reads each coefficient.
bool jpegDecodesCleanly(const QByteArray &bytes)
{
    jpeg_decompress_struct info;
    StrictJpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegMessage;
    // Nothing with a destructor lives here: a fault jumps back over it. The
    // row comes from the decoder's own pool.
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    if (info.jpeg_color_space == JCS_YCbCr)
        info.out_color_space = JCS_GRAYSCALE;
    jpeg_calc_output_dimensions(&info);
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The bytes QImageWriter gives for a 24-bit BMP of a 32-bit image, written
// straight into storage of the final size: Qt's writer converts the image
// and grows its buffer line by line, which on a result frame costs more than
// writing the file. False for an image Qt would not write as 24 bits.
bool encodeBmp24(const QImage &image, QByteArray *bytes)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        return false;
    const qint64 width = image.width();
    const qint64 height = image.height();
    const qint64 rowBytes = width * 3;
    const qint64 fileStep = (rowBytes + 3) & ~qint64(3);
    constexpr qint64 kHeaderSize = 14 + 40;
    const qint64 fileSize = kHeaderSize + fileStep * height;
    if (fileSize > INT_MAX - 1)
        return false;
    bytes->resize(int(fileSize));
    auto *p = reinterpret_cast<uchar *>(bytes->data());
    const auto put = [&p](quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            *p++ = uchar(v >> (8 * i));
    };
    *p++ = 'B';
    *p++ = 'M';
    put(quint32(fileSize), 4);
    put(0, 4);
    put(quint32(kHeaderSize), 4);
    put(40, 4);
    put(quint32(width), 4);
    put(quint32(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4); // no compression
    put(quint32(fileStep * height), 4);
    // Qt writes its default resolution (72 dpi) when the image has none.
    put(quint32(image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834), 4);
    put(quint32(image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834), 4);
    put(0, 4);
    put(0, 4);
    for (qint64 y = height - 1; y >= 0; --y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(int(y)));
        uchar *out = p;
        for (qint64 x = 0; x < width; ++x) {
            *out++ = uchar(qBlue(pixel[x]));
            *out++ = uchar(qGreen(pixel[x]));
            *out++ = uchar(qRed(pixel[x]));
        }
        std::fill(out, p + fileStep, uchar(0));
        p += fileStep;
    }
    return true;
}

bool isBmp(const char *format)
{
    return format && qstricmp(format, "bmp") == 0;
}

} // namespace

namespace ImageFile
{

bool isComplete(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return bmpComplete(bytes);
    if (bytes.startsWith("\xFF\xD8"))
        return jpegComplete(bytes);
    return true;
}

ReadResult readStrict(const QString &path, qint64 maxPixels)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ReadError::Missing;
        return result;
    }
    // The header first: a huge image is refused before its bytes are read.
    const QByteArray head = file.peek(26);
    result.size = bmpHeaderSize(head);
    if (!result.size.isValid()) {
        QImageReader header(&file);
        header.setAutoTransform(false);
        result.size = header.size();
    }
    if (result.size.isValid() && qint64(result.size.width()) * result.size.height() > maxPixels) {
        result.error = ReadError::TooLarge;
        return result;
    }
    // A header that announces more pixels than the file can carry is a lie:
    // refused before the decoder takes memory for them.
    if (head.startsWith("\xFF\xD8") && result.size.isValid() && !jpegCanHold(file.size(), result.size)) {
        result.error = ReadError::Damaged;
        return result;
    }
    file.seek(0);
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty() || !isComplete(bytes) ||
        (bytes.startsWith("\xFF\xD8") && !jpegDecodesCleanly(bytes))) {
        result.error = ReadError::Damaged;
        return result;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) {
        result.size = size;
        result.error = ReadError::TooLarge;
        return result;
    }
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = QImage();
        result.error = ReadError::Damaged;
        return result;
    }
    result.size = result.image.size();
    result.error = ReadError::None;
    return result;
}

namespace
{

bool saveEncoded(const QImage &image, const QString &path, const char *format, int quality,
                 const Encoder &encoder, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Encoded in memory first: the file is then written, synced and read
    // back before it replaces anything.
    QByteArray bytes;
    // Room for the whole encoding taken here, where running short throws into
    // the caller's catch, not deep inside an encoder.
    bytes.reserve(int(std::min<qint64>(image.sizeInBytes() + 65536, INT_MAX - 64)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool encoded = false;
    if (!encoder && isBmp(format) && encodeBmp24(image, &bytes)) {
        encoded = true;
    } else if (encoder) {
        encoded = encoder(image, &buffer, format, quality);
    } else {
        QImageWriter writer(&buffer, format);
        writer.setQuality(quality);
        encoded = writer.write(image);
        if (!encoded)
            return fail(writer.errorString());
    }
    if (!encoded)
        return fail(QStringLiteral("encoding failed"));
    const FileWrite::Result written = FileWrite::replaceWhole(path, bytes);
    if (!written.ok())
        return fail(written.text());
    return true;
}

} // namespace

bool saveWhole(const QImage &image, const QString &path, const char *format, int quality,
               const Encoder &encoder, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("no image"));
    // The encoder's buffers and the read-back grow with the image; short of
    // memory the save fails and what path held stays.
    try {
        return saveEncoded(image, path, format, quality, encoder, error);
    } catch (const std::bad_alloc &) {
        return fail(outOfMemoryError());
    }
}

QString outOfMemoryError()
{
    return QStringLiteral("out of memory");
}

} // namespace ImageFile
