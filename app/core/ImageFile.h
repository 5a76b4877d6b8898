#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;

// Reading and writing image files so that a damaged file is never taken for
// an image and a stored file is never left half-written. Any thread.
namespace ImageFile
{

enum class ReadError { None, Missing, TooLarge, Damaged };

struct ReadResult {
    QImage image; // null unless error is None
    ReadError error = ReadError::Missing;
    QSize size; // from the header; valid for TooLarge
};

// Refused before decoding above this many pixels (the settings may lower or
// raise it).
constexpr qint64 kDefaultMaxPixels = 100'000'000;

// Decodes path only when the file is complete and well-formed: a BMP's pixel
// data must lie wholly inside the file, a JPEG must reach its end marker,
// hold at least a bit per 8 x 8 block of the size it announces and decode
// without a single warning, and the decoder must not fail. Images above
// maxPixels are refused from their header, before any pixel memory is taken.
ReadResult readStrict(const QString &path, qint64 maxPixels = kDefaultMaxPixels);
// The same structural check on bytes already read; true for formats it does
// not know (their decoder decides).
bool isComplete(const QByteArray &bytes);

// Encodes image into the device; the default is QImageWriter.
using Encoder = std::function<bool(const QImage &, QIODevice *, const char *format, int quality)>;

// Writes image to path whole or not at all: the bytes go to a temporary file
// beside it, which replaces path only once complete. On failure path keeps
// what it held before. error, when given, receives the reason.
bool saveWhole(const QImage &image, const QString &path, const char *format, int quality = -1,
               const Encoder &encoder = Encoder(), QString *error = nullptr);
// The error saveWhole gives when the memory to encode or read back ran out.
QString outOfMemoryError();

} // namespace ImageFile
