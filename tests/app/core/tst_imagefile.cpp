// Strict image reading (incomplete files and oversized images are refused)
// and whole-or-nothing writing.

#include "ImageFile.h"
#include "TestWorkDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// A gradient, so a half-decoded image differs from a whole one.
QImage gradient(int w, int h)
{
    // Red rises with x and green with y, from 0 up to just under 255. For w = 97, x = 96 gives
    // 252.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
    return image;
}

// Saves into an in-memory buffer. Quality 95 matters for JPG; the BMP writer ignores it.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// Stores v at byte offset at, least significant byte first, as BMP header fields are stored.
void putLe32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Width and height of the first baseline frame header, big-endian.
void putJpegSize(QByteArray &b, int w, int h)
{
    // After the FF C0 marker come a two-byte length and a one-byte precision. Height therefore
    // sits at +5 and +6, and width at +7 and +8.
    const int sof = b.indexOf("\xFF\xC0");
    // On failure, QVERIFY returns from this helper only, with the failure recorded.
    QVERIFY(sof > 0);
    b[sof + 5] = char(h >> 8), b[sof + 6] = char(h & 0xFF);
    b[sof + 7] = char(w >> 8), b[sof + 8] = char(w & 0xFF);
}

} // namespace

class tst_ImageFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Returns an empty path if the file cannot be opened or not every byte is written; the caller
    // checks for that.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void readStrict_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("error");
        QTest::addColumn<QSize>("size");
        // Errors travel through the table as int, since ReadError is given no metatype here.
        const int none = int(ImageFile::ReadError::None);
        const int damaged = int(ImageFile::ReadError::Damaged);
        const int tooLarge = int(ImageFile::ReadError::TooLarge);
        const qint64 limit = ImageFile::kDefaultMaxPixels;

        const QByteArray bmp24 = encode(gradient(301, 203), "BMP");
        const QByteArray bmp8 = encode(gradient(64, 40).convertToFormat(QImage::Format_Grayscale8), "BMP");
        const QByteArray jpg = encode(gradient(320, 240), "JPG");
        QTest::newRow("BMP 24-bit") << bmp24 << limit << none << QSize(301, 203);
        QTest::newRow("BMP 8-bit with palette") << bmp8 << limit << none << QSize(64, 40);
        QTest::newRow("JPG") << jpg << limit << none << QSize(320, 240);
        QTest::newRow("JPG with bytes after its end")
            << jpg + QByteArray(64, '\0') << limit << none << QSize(320, 240);

        // 54 bytes is the BMP file header (14) plus the info header (40). The cut keeps those and
        // half the pixel data after them.
        QTest::newRow("BMP, half its pixel data")
            << bmp24.left(54 + (bmp24.size() - 54) / 2) << limit << damaged << QSize();
        QTest::newRow("BMP, one byte short") << bmp24.left(bmp24.size() - 1) << limit << damaged << QSize();
        QTest::newRow("BMP cut to 1000 bytes") << bmp24.left(1000) << limit << damaged << QSize();
        QByteArray badOffset = bmp24;
        // Offset 10 holds the start of the pixel data; it is set to point 10 bytes past the end of
        // the file.
        putLe32(badOffset, 10, quint32(bmp24.size() + 10));
        QTest::newRow("BMP, pixel offset past the end") << badOffset << limit << damaged << QSize();
        QTest::newRow("JPG cut in half") << jpg.left(jpg.size() / 2) << limit << damaged << QSize();
        // Dropping the last two bytes removes the FF D9 end marker.
        QTest::newRow("JPG without its end marker")
            << jpg.left(jpg.size() - 2) << limit << damaged << QSize();
        // Cut at half and given an end marker: the decoder warns of a data
        // segment ended early and greys the rest.
        QTest::newRow("JPG cut in half, end marker added")
            << jpg.left(jpg.size() / 2) + "\xFF\xD9" << limit << damaged << QSize();
        // A small file announcing 9999 x 9999 (under the pixel limit): its
        // 1.56 million blocks need at least 195,313 bytes.
        QByteArray lying = encode(gradient(16, 16), "JPG");
        // Keeps the file small, so the announced size could not possibly be backed by data.
        QVERIFY(lying.size() < 2000);
        putJpegSize(lying, 9999, 9999);
        QTest::newRow("JPG announcing 9999 x 9999 in a small file") << lying << limit << damaged << QSize();
        // A flat picture is the cheapest a JPEG gets, and still whole.
        QImage flat(4000, 3000, QImage::Format_RGB32);
        flat.fill(qRgb(90, 90, 90));
        // This row expects the default limit to admit 4000 × 3000, that is 12,000,000 pixels.
        QTest::newRow("flat JPG of 4000 x 3000") << encode(flat, "JPG") << limit << none << QSize(4000, 3000);
        QTest::newRow("not an image") << QByteArray("plain text, not pixels") << limit << damaged << QSize();
        QTest::newRow("empty file") << QByteArray() << limit << damaged << QSize();

        // Refused from the header alone: the file holds no such pixel data.
        QByteArray hugeJpg = jpg;
        putJpegSize(hugeJpg, 20000, 20000);
        // A refused image still reports the size read from its header.
        QTest::newRow("JPG header of 20000 x 20000") << hugeJpg << limit << tooLarge << QSize(20000, 20000);
        QByteArray hugeBmp = bmp24;
        // Offsets 18 and 22 are width and height in the info header. 12000 × 9000 is 108,000,000
        // pixels.
        putLe32(hugeBmp, 18, 12000);
        putLe32(hugeBmp, 22, 9000);
        QTest::newRow("BMP header of 12000 x 9000") << hugeBmp << limit << tooLarge << QSize(12000, 9000);
        // Beyond what Qt's own reader gives a size for.
        putLe32(hugeBmp, 18, 20000);
        putLe32(hugeBmp, 22, 20000);
        QTest::newRow("BMP header of 20000 x 20000") << hugeBmp << limit << tooLarge << QSize(20000, 20000);
        // A negative height, stored in two's complement, marks top-down rows; its size must still
        // read as 20000.
        putLe32(hugeBmp, 22, quint32(-20000)); // rows stored top down
        QTest::newRow("top-down BMP header of 20000 x 20000")
            << hugeBmp << limit << tooLarge << QSize(20000, 20000);
        // 301 × 203 is 61,103 pixels, so a limit of 61,102 is one pixel short.
        QTest::newRow("just above a lowered limit")
            << bmp24 << qint64(301 * 203 - 1) << tooLarge << QSize(301, 203);
        // The limit is inclusive: an image of exactly that many pixels is read.
        QTest::newRow("exactly at the limit") << bmp24 << qint64(301 * 203) << none << QSize(301, 203);
    }
    void readStrict()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, limit);
        QFETCH(int, error);
        QFETCH(QSize, size);
        // Every row writes to the same name, overwriting the previous row's file.
        const QString path = write("input", bytes);
        QVERIFY(!path.isEmpty());
        const ImageFile::ReadResult read = ImageFile::readStrict(path, limit);
        QCOMPARE(int(read.error), error);
        // An image is returned exactly when there is no error.
        QCOMPARE(read.image.isNull(), error != int(ImageFile::ReadError::None));
        // Damaged rows give an invalid QSize, so their size is not checked.
        if (size.isValid())
            QCOMPARE(read.size, size);
    }

    void missingFile()
    {
        QCOMPARE(int(ImageFile::readStrict(m_dir.filePath("nothing.bmp")).error),
                 int(ImageFile::ReadError::Missing));
    }

    void wholeImageComesBackExactly()
    {
        const QImage original = gradient(97, 61);
        const QString path = m_dir.filePath("whole.bmp");
        QVERIFY(ImageFile::saveWhole(original, path, "BMP", 100));
        const ImageFile::ReadResult read = ImageFile::readStrict(path);
        QCOMPARE(int(read.error), int(ImageFile::ReadError::None));
        // The image read back may come in another format, so it is converted before comparing.
        QCOMPARE(read.image.convertToFormat(QImage::Format_RGB32), original);
    }

    // A rewrite that fails half-way (a full disk, a kill) leaves the file it
    // was replacing exactly as it was, and no stray file beside it.
    void failedRewriteLeavesTheOriginal_data()
    {
        // -1 stands for half the encoded bytes.
        QTest::addColumn<int>("bytesWritten");
        QTest::newRow("nothing written") << 0;
        QTest::newRow("a header's worth") << 54;
        QTest::newRow("half the image") << -1;
    }
    void failedRewriteLeavesTheOriginal()
    {
        QFETCH(int, bytesWritten);
        QDir folder(m_dir.filePath("rewrite"));
        // The rows share m_dir, so the folder is emptied first to keep one row's leftovers out of
        // the next row's listing.
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        const QString path = folder.filePath("7.bmp");
        QVERIFY(ImageFile::saveWhole(gradient(200, 150), path, "BMP", 100));
        const QByteArray before = TestFile::read(path);

        // This encoder writes only a prefix of the real encoding and then reports failure, as a
        // write cut short would.
        const ImageFile::Encoder failsHalfWay = [bytesWritten](const QImage &image, QIODevice *device,
                                                               const char *format, int) {
            const QByteArray whole = encode(image, format);
            device->write(whole.left(bytesWritten < 0 ? whole.size() / 2 : bytesWritten));
            return false;
        };
        QString why;
        // The mirrored image differs from the stored one, so any bytes that got through would
        // show.
        QVERIFY(!ImageFile::saveWhole(gradient(200, 150).mirrored(), path, "BMP", 100, failsHalfWay, &why));
        QCOMPARE(TestFile::read(path), before);
        // Hidden files are listed too, so a leftover temporary would show.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"7.bmp"});
    }

    void rewriteReplacesWhole()
    {
        const QString path = m_dir.filePath("8.bmp");
        QVERIFY(ImageFile::saveWhole(gradient(50, 50), path, "BMP", 100));
        const QImage next = gradient(80, 30).mirrored(true, false);
        // The second image has different dimensions, so stale bytes from the first would show.
        QVERIFY(ImageFile::saveWhole(next, path, "BMP", 100));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), next);
    }

    // A stored BMP holds the bytes Qt's own writer gives, whatever the
    // image's format, row padding and resolution.
    void bmpBytesAreQtWritersBytes_data()
    {
        QTest::addColumn<QImage>("image");
        // 5906 dots per meter is 150 dpi (150 / 0.0254 ≈ 5905.5).
        QTest::addColumn<int>("dotsPerMeter"); // 0: none set
        const QImage odd = gradient(97, 61);   // 291 bytes a row: one byte of padding
        QTest::newRow("rgb32, row of 291 bytes") << odd << 0;
        QTest::newRow("rgb32, no padding") << gradient(4, 3) << 0;
        QTest::newRow("rgb32, one pixel") << gradient(1, 1) << 0;
        QTest::newRow("rgb32, 150 dpi") << gradient(13, 7) << 5906;
        QImage translucent = odd.convertToFormat(QImage::Format_ARGB32);
        translucent.setPixel(3, 4, qRgba(10, 20, 30, 40));
        QTest::newRow("argb32 with a translucent pixel") << translucent << 0;
        QTest::newRow("premultiplied argb32")
            << odd.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 0;
        QTest::newRow("rgb888") << odd.convertToFormat(QImage::Format_RGB888) << 3780;
        QTest::newRow("grayscale") << odd.convertToFormat(QImage::Format_Grayscale8) << 0;
        QTest::newRow("indexed") << odd.convertToFormat(QImage::Format_Indexed8) << 0;
    }
    void bmpBytesAreQtWritersBytes()
    {
        QFETCH(QImage, image);
        QFETCH(int, dotsPerMeter);
        if (dotsPerMeter) {
            image.setDotsPerMeterX(dotsPerMeter);
            // X and Y differ by one, so a swap of the two would change the bytes.
            image.setDotsPerMeterY(dotsPerMeter + 1);
        }
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        // The expected bytes come straight from QImageWriter into memory.
        QVERIFY(QImageWriter(&buffer, "BMP").write(image));
        const QString path = m_dir.filePath(QStringLiteral("qt.bmp"));
        // The format name is given in lower case here.
        QVERIFY(ImageFile::saveWhole(image, path, "bmp", 100));
        QCOMPARE(TestFile::read(path), expected);
    }

    void unwritableTargetFails()
    {
        // A folder where the file should go: nothing can replace it.
        const QString path = m_dir.filePath("taken.bmp");
        // A folder takes the place of the file.
        QVERIFY(QDir().mkpath(path));
        QString why;
        QVERIFY(!ImageFile::saveWhole(gradient(10, 10), path, "BMP", 100, {}, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        // A null image is refused, and no file is created for it.
        QVERIFY(!ImageFile::saveWhole(QImage(), m_dir.filePath("null.bmp"), "BMP"));
        QVERIFY(!QFile::exists(m_dir.filePath("null.bmp")));
    }
};

QTEST_GUILESS_MAIN(tst_ImageFile)
#include "tst_imagefile.moc"
