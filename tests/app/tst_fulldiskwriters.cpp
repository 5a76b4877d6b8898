// Every writer of the program's files on a real, filled-up file system: with
// no room, or room for part of the new bytes, the write reports a failure
// and every file already on the disk keeps its bytes; no empty or partial
// file appears. With room again the same write succeeds.

#include "PrivilegeSkip.h"
#include "DeviceCalibration.h"
#include "DeviceSettings.h"
#include "ImageFile.h"
#include "ImportJournal.h"
#include "InterruptedRun.h"
#include "SmallDisk.h"
#include "TestWorkDir.h"
#include "print_file_manager.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <map>
#include <vector>

using PRINT::FILEMANAGER::BoxPages;
using PRINT::FILEMANAGER::print_file_manager;
using PRINT::FILEMANAGER::TextPages;

namespace
{

using Files = std::map<QString, QByteArray>;

// Every file below root but the filler, hidden ones included, with its bytes.
Files snapshot(const QString &root)
{
    // Files are keyed by their path relative to root, so the same tree on every run gives the same
    // keys.
    Files files;
    // Hidden and system files are included, so a leftover temporary or partial file also shows up
    // as a difference.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative == QLatin1String(".filler"))
            continue;
        QFile file(path);
        // An unreadable file is recorded with a marker text rather than dropped, so it still shows
        // in the comparison.
        files[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

QStringList names(const Files &files)
{
    // The list reads "path (n bytes)". Because std::map orders its keys, two snapshots list files
    // in the same order and the comparison prints which file changed.
    QStringList list;
    for (const auto &entry : files)
        list << entry.first + QStringLiteral(" (%1 bytes)").arg(entry.second.size());
    return list;
}

// Bytes that differ at every page, so a partly written file never matches.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

QImage gradient(int w, int h, int blue)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, blue));
    return image;
}

// The small files are the dangerous ones: they fit a write buffer, whose
// failed flush went unseen. Each new version is 2 to 3 pages, below 16 KiB.
TextPages reportText(char letter)
{
    // One page of 9000 repetitions of a single letter. Letters 'a' and 'b' keep the old and new
    // report apart.
    return {{QString(9000, QLatin1Char(letter))}};
}

BoxPages manyBoxes()
{
    BoxPages pages;
    // Four pages of 8 boxes each, enough that the template file spans more than one page.
    for (int page = 0; page < 4; ++page) {
        QVector<QRectF> boxes;
        for (int i = 0; i < 8; ++i)
            boxes << QRectF(1 + i, 2 + page, 3.25, 4.5);
        pages << boxes;
    }
    return pages;
}

bool saveReport(const QString &name, char letter)
{
    return print_file_manager::get_instance()->save_patient_report(name, "12", "Wang", 0, reportText(letter),
                                                                   {{""}}, QDomNode(), "2025-04-01 09:30:00");
}

bool initTemplates(const QString &root)
{
    // The print manager is pointed at root before its templates are set up, so its files land on
    // the small disk.
    print_file_manager::setApplicationFolderForTesting(root);
    return print_file_manager::get_instance()->init_template_configuration();
}

bool saveRawFrame(int width, uint32_t seed)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(width));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = seed + uint32_t(i);
    XvImage image{};
    image.width = width;
    image.height = width;
    image.pixels = pixels.data();
    // The frame index is set to 1 for both the prepare and the write calls.
    calib_frame_index = 1;
    return save_raw_frame(&image);
}

// One writer of the program's files. A test row pairs it with a number of free pages.
struct Writer {
    const char *name;
    // Puts the old version in place while there is room; false when it could not.
    std::function<bool(const QString &root, const QString &elsewhere)> prepare;
    // The write under test; true when it reports success.
    std::function<bool(const QString &root, const QString &elsewhere)> write;
    // The new bytes fit one page, so "room for part" cannot happen.
    bool small = false;
};

const std::vector<Writer> &writers()
{
    // Built once on first use and reused by both the data function and the test.
    static const std::vector<Writer> list = {
        {"new report",
         [](const QString &root, const QString &) { return initTemplates(root) && saveReport("1", 'a'); },
         [](const QString &, const QString &) { return saveReport("2", 'b'); }},
        {"rewrite of a report, its safety copy",
         [](const QString &root, const QString &) { return initTemplates(root) && saveReport("1", 'a'); },
         [](const QString &, const QString &) { return saveReport("1", 'b'); }},
        {"template save", [](const QString &root, const QString &) { return initTemplates(root); },
         [](const QString &, const QString &) {
             return print_file_manager::get_instance()->save_template_configuration("模板A", manyBoxes(),
                                                                                    manyBoxes());
         }},
        {"template file at the first start",
         [](const QString &root, const QString &) {
             // Only the print folder is prepared, so the write is the first creation of the
             // template file.
             print_file_manager::setApplicationFolderForTesting(root);
             return QDir().mkpath(root + "/print");
         },
         [](const QString &root, const QString &) { return initTemplates(root); }, true},
        {"flat-panel work-folder file",
         [](const QString &root, const QString &) {
             return TestFile::write(root + "/workdir_path.txt", DeviceSettings::workDirFor("K1"));
         },
         [](const QString &root, const QString &) {
             QByteArray previous;
             bool existed = false;
             return DeviceSettings::replaceFile(root + "/workdir_path.txt",
                                                DeviceSettings::workDirFor("K1.5"), &previous, &existed);
         },
         true},
        {"calibration file import",
         [](const QString &root, const QString &elsewhere) {
             // The old calibration file sits on the small disk. The 11000-byte source sits in the
             // temporary folder, off the disk, so it stays readable when the disk is full.
             return TestFile::write(root + "/Calibration/gain.gn", pattern(5000, 'o')) &&
                    TestFile::write(elsewhere + "/gain.gn", pattern(11000, 'n'));
         },
         [](const QString &root, const QString &elsewhere) {
             return DeviceSettings::importFile(elsewhere + "/gain.gn", root + "/Calibration/") ==
                    DeviceSettings::Import::Copied;
         }},
        {"calibration raw frame",
         [](const QString &root, const QString &) { return QDir::setCurrent(root) && saveRawFrame(20, 7); },
         [](const QString &, const QString &) { return saveRawFrame(50, 90); }},
        {"result image",
         [](const QString &root, const QString &) {
             return QDir().mkpath(root + "/images") &&
                    ImageFile::saveWhole(gradient(20, 20, 10), root + "/images/1.bmp", "BMP", 100);
         },
         [](const QString &root, const QString &) {
             // A 50×50 image replaces the 20×20 file, so the new bytes are larger than the old.
             return ImageFile::saveWhole(gradient(50, 50, 200), root + "/images/1.bmp", "BMP", 100);
         }},
        {"exported image",
         [](const QString &root, const QString &) {
             return ImageFile::saveWhole(gradient(20, 20, 10), root + "/export.jpg", "jpg");
         },
         [](const QString &root, const QString &) {
             return ImageFile::saveWhole(gradient(120, 120, 200), root + "/export.jpg", "jpg", 100);
         }},
        {"stored-frame note",
         [](const QString &root, const QString &) {
             return InterruptedRun::noteFrameStored(gradient(20, 20, 10), root);
         },
         [](const QString &root, const QString &) {
             return InterruptedRun::noteFrameStored(gradient(50, 50, 200), root);
         },
         true},
        {"import journal",
         [](const QString &root, const QString &) {
             return TestFile::write(root + "/images.import-journal", "phase=staging\n");
         },
         [](const QString &root, const QString &) {
             // The prepare step writes a journal in the "staging" phase beside images/, and the
             // write changes it.
             return ImportJournal::setFailed(root + "/images", nullptr);
         },
         true},
    };
    return list;
}

} // namespace

class tst_FullDiskWriters : public QObject
{
    Q_OBJECT

private slots:
    void failureIsReportedAndOldBytesStay_data();
    void failureIsReportedAndOldBytesStay();
};

void tst_FullDiskWriters::failureIsReportedAndOldBytesStay_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<qint64>("freePages");
    for (int i = 0; i < int(writers().size()); ++i) {
        const Writer &w = writers().at(size_t(i));
        // Every writer gets a row with no free pages. Writers not marked small also get one with a
        // single free page.
        QTest::addRow("%s, no room", w.name) << i << qint64(0);
        if (!w.small)
            QTest::addRow("%s, room for part", w.name) << i << qint64(1);
    }
}

void tst_FullDiskWriters::failureIsReportedAndOldBytesStay()
{
    QFETCH(int, writer);
    QFETCH(qint64, freePages);
    const Writer &w = writers().at(size_t(writer));
    SmallDisk disk;
    // Mounting the small file system needs privileges, and the test is skipped without them.
    if (!disk.isMounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    QTemporaryDir elsewhere;
    const QString home = QDir::currentPath();
    // Resets the current directory and the print manager's folder even when the row fails, so
    // later rows start clean.
    auto restore = qScopeGuard([&] {
        QDir::setCurrent(home);
        print_file_manager::setApplicationFolderForTesting({});
    });

    // The old version goes in while the disk still has room, and its snapshot is the reference.
    QVERIFY(w.prepare(disk.path(), elsewhere.path()));
    const Files before = snapshot(disk.path());
    // Leaves exactly freePages pages free, then the write must report failure.
    QVERIFY(disk.fill(freePages));
    QVERIFY2(!w.write(disk.path(), elsewhere.path()), "a write on a full disk reported success");
    const Files after = snapshot(disk.path());
    // Names and sizes are compared first so a failure prints which files differ. The byte
    // comparison follows.
    QCOMPARE(names(after), names(before));
    QVERIFY(after == before);

    disk.unfill();
    // With room again the same write must succeed and change the disk's contents.
    QVERIFY(w.write(disk.path(), elsewhere.path()));
    QVERIFY(snapshot(disk.path()) != before);
}

QTEST_MAIN(tst_FullDiskWriters)
#include "tst_fulldiskwriters.moc"
