// Whole-file writing on a real, filled-up file system: a failure is reported
// with its reason and the old bytes stay.

#include "PrivilegeSkip.h"
#include "FileWrite.h"
#include "SmallDisk.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using FileWrite::Failure;

// Registering the enum lets data tables carry it through QTest::addColumn<Failure> and QFETCH.
Q_DECLARE_METATYPE(FileWrite::Failure)

namespace
{

// Every entry of the folder, hidden ones included: leftovers show here.
QStringList entries(const QString &folder)
{
    // QDir::Files leaves folders out, and sorting by name lets callers compare against fixed
    // lists, whatever order the file system gives.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Returns the inode number, or 0 if stat fails. Tests use it to tell a file rewritten in place
// (same inode) from one renamed over the old name (new inode).
ino_t inode(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Bytes that differ at every page, so a partly written file never matches.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The cycle of 251 divides no power of two, so blocks start at shifted points in it. For
    // example, byte 4096 is seed + 80 (4096 − 16 × 251), not seed.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

// The two ways of writing a whole file: bytes in memory, or a copy of a file.
enum class Way { Bytes, Copy };

// For Copy the source is first written under scratch, a folder apart from the target. A failed
// source write comes back as CannotRead, so a test expecting CannotWrite fails visibly instead of
// passing for the wrong reason.
FileWrite::Result writeWhole(Way way, const QString &path, const QByteArray &bytes, const QString &scratch)
{
    if (way == Way::Bytes)
        return FileWrite::replaceWhole(path, bytes);
    const QString source = scratch + "/source";
    if (!TestFile::write(source, bytes))
        return {Failure::CannotRead, "test source not written"};
    return FileWrite::copyWhole(source, path);
}

} // namespace

// Needed for the Way column of the full-disk table.
Q_DECLARE_METATYPE(Way)

class tst_FileWrite : public QObject
{
    Q_OBJECT

private slots:
    void replaceWholeWritesAndKeepsMode();
    void copyWholeCopiesAndRefusesAMissingSource();
    // Each _data slot fills the table whose rows QtTest runs through the test slot of the same
    // name, one run per row.
    void wholeWriteOnFullDisk_data();
    void wholeWriteOnFullDisk();
    void replaceWholeRefusesWhatItCannotReplace_data();
    void replaceWholeRefusesWhatItCannotReplace();
    void rewriteInPlaceKeepsTheSameFile_data();
    void rewriteInPlaceKeepsTheSameFile();
    void rewriteInPlaceOnFullDisk_data();
    void rewriteInPlaceOnFullDisk();
    void rewriteInPlaceReportsAFailedRollback();
    void temporaryNamesAreKnownToTheTidy_data();
    void temporaryNamesAreKnownToTheTidy();
    void removeTemporariesTakesOnlyTheHelpersNames();
};

// A copy over an existing file must replace it whole. A missing source must fail without touching
// the target or leaving anything beside it.
void tst_FileWrite::copyWholeCopiesAndRefusesAMissingSource()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("big.db");
    // More than one block of the copy loop, and not a multiple of it.
    const QByteArray bytes = pattern((1 << 16) * 3 + 17, 's');
    // (1 << 16) * 3 + 17 is 196,625 bytes.
    QVERIFY(TestFile::write(source, bytes));
    const QString path = dir.filePath("copy.db");
    // The target already exists, so success here means a replacement, not a fresh file.
    QVERIFY(TestFile::write(path, "old"));
    const FileWrite::Result result = FileWrite::copyWhole(source, path);
    QVERIFY2(result.ok(), qPrintable(result.text()));
    QCOMPARE(TestFile::read(path), bytes);

    // The failed call must leave the bytes of the earlier successful copy.
    QCOMPARE(FileWrite::copyWhole(dir.filePath("absent.db"), path).failure, Failure::CannotRead);
    QCOMPARE(TestFile::read(path), bytes);
    // Only the source and the target are left; neither call left a temporary.
    QCOMPARE(entries(dir.path()), (QStringList{"big.db", "copy.db"}));
}

void tst_FileWrite::replaceWholeWritesAndKeepsMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    QVERIFY(TestFile::write(path, "old"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // An owner-only mode differs from what a freshly created file would usually get, so a
    // replacement that dropped the mode shows up in the comparison below.
    QVERIFY(QFile::setPermissions(path, ownerOnly));
    // The test compares against what the file system reports back, not the flags that were set.
    const QFileDevice::Permissions mode = QFile::permissions(path);

    const QByteArray bytes = pattern(10000, 'a');
    const FileWrite::Result result = FileWrite::replaceWhole(path, bytes);
    QVERIFY2(result.ok(), qPrintable(result.text()));
    QCOMPARE(TestFile::read(path), bytes);
    QCOMPARE(QFile::permissions(path), mode);
    // Without this check the mode comparison could pass trivially, if the set had left the mode
    // group- or world-readable.
    QVERIFY(!(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    // The helper's temporary is gone after success.
    QCOMPARE(entries(dir.path()), QStringList{"settings.ini"});

    // Empty bytes are a valid whole file.
    QVERIFY(FileWrite::replaceWhole(path, QByteArray()).ok());
    QCOMPARE(QFileInfo(path).size(), 0);
}

// Two ways, two amounts of free room, and an existing or absent target make eight rows.
void tst_FileWrite::wholeWriteOnFullDisk_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<qint64>("freePages");
    QTest::addColumn<bool>("targetExists");
    for (const Way way : {Way::Bytes, Way::Copy}) {
        const char *name = way == Way::Bytes ? "bytes" : "copy";
        // With 0 free pages nothing fits. With 2 the write starts and runs out partway, since the
        // new bytes take five pages.
        QTest::addRow("%s, no room, over a file", name) << way << qint64(0) << true;
        QTest::addRow("%s, room for part, over a file", name) << way << qint64(2) << true;
        QTest::addRow("%s, no room, new file", name) << way << qint64(0) << false;
        QTest::addRow("%s, room for part, new file", name) << way << qint64(2) << false;
    }
}

void tst_FileWrite::wholeWriteOnFullDisk()
{
    QFETCH(Way, way);
    QFETCH(qint64, freePages);
    QFETCH(bool, targetExists);
    // Each full-disk case needs its own small mounted file system; without the privilege to mount
    // one, the test is skipped rather than failed.
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    QTemporaryDir scratch;
    const QString path = disk.filePath("data.xml");
    const QByteArray old = pattern(3000, 'o');
    if (targetExists)
        QVERIFY(TestFile::write(path, old));
    // After fill, only freePages pages of room are left, and the check below expects that same
    // amount after the failed write.
    QVERIFY(disk.fill(freePages));

    const QByteArray bytes = pattern(int(SmallDisk::kPage * 5), 'n');
    const FileWrite::Result result = writeWhole(way, path, bytes, scratch.path());
    // Every row must fail as CannotWrite with a reason, never as a silent partial success.
    QCOMPARE(result.failure, Failure::CannotWrite);
    QVERIFY(!result.detail.isEmpty());
    // When no target existed, the failed write must not create one.
    QCOMPARE(QFileInfo::exists(path), targetExists);
    QCOMPARE(TestFile::read(path), targetExists ? old : QByteArray());
    // No temporary file left to take the room.
    QCOMPARE(disk.freeBytes(), freePages * SmallDisk::kPage);
    // Besides the filler that uses up the room, only the target may remain, and only if it existed
    // before.
    QCOMPARE(entries(disk.path()),
             (targetExists ? QStringList{".filler", "data.xml"} : QStringList{".filler"}));

    // Once room is back, the same write succeeds, so the failure came from lack of room and the
    // failed attempt left nothing in the way of a retry.
    disk.unfill();
    QVERIFY(writeWhole(way, path, bytes, scratch.path()).ok());
    QCOMPARE(TestFile::read(path), bytes);
}

void tst_FileWrite::replaceWholeRefusesWhatItCannotReplace_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QStringList>("left");
    // A folder where the file should be: nothing may take its place.
    QTest::newRow("a folder in the way") << "taken" << Failure::CannotReplace << QStringList{"taken"};
    // The parent folder does not exist, so creation fails. The only entry left is the folder every
    // row makes.
    QTest::newRow("missing folder") << "absent/file.xml" << Failure::CannotCreate << QStringList{"taken"};
}

void tst_FileWrite::replaceWholeRefusesWhatItCannotReplace()
{
    QFETCH(QString, relative);
    QFETCH(Failure, failure);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    // The test makes this folder in both rows: in one it blocks the target name, in the other it
    // is the entry that must remain.
    QVERIFY(QDir(dir.path()).mkdir("taken"));
    const FileWrite::Result result = FileWrite::replaceWhole(dir.filePath(relative), "bytes");
    QCOMPARE(result.failure, failure);
    QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
    // AllEntries also lists folders, unlike entries(), so a stray temporary folder or file would
    // show here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), left);
}

void tst_FileWrite::rewriteInPlaceKeepsTheSameFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    QTest::newRow("grows") << 100 << 9000;
    // Shrinking from 9000 to 100 bytes checks that the old tail is cut off, not left after the new
    // bytes.
    QTest::newRow("shrinks") << 9000 << 100;
}

void tst_FileWrite::rewriteInPlaceKeepsTheSameFile()
{
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QTemporaryDir dir;
    const QString path = dir.filePath("1.xml");
    QVERIFY(TestFile::write(path, pattern(oldSize, 'o')));
    const ino_t before = inode(path);

    const QByteArray bytes = pattern(newSize, 'n');
    // The third argument is where the old bytes are copied aside. Here that is beside the file,
    // and the check below expects it gone after success.
    const FileWrite::Result result = FileWrite::rewriteInPlace(path, bytes, path + ".previous");
    QVERIFY2(result.ok(), qPrintable(result.text()));
    QCOMPARE(TestFile::read(path), bytes);
    // The same inode shows the file was overwritten in place, not replaced by a rename.
    QCOMPARE(inode(path), before);
    QCOMPARE(entries(dir.path()), QStringList{"1.xml"});

    // A missing file is simply written.
    const QString fresh = dir.filePath("2.xml");
    // With no existing file there is nothing to copy aside.
    QVERIFY(FileWrite::rewriteInPlace(fresh, bytes, fresh + ".previous").ok());
    QCOMPARE(TestFile::read(fresh), bytes);
}

void tst_FileWrite::rewriteInPlaceOnFullDisk_data()
{
    QTest::addColumn<qint64>("freePages");
    QTest::addColumn<Failure>("failure");
    // With 0 free pages even the two-page aside copy cannot be made, so the file is never touched.
    QTest::newRow("no room for the copy") << qint64(0) << Failure::CannotCopyAside;
    // The copy of two pages fits, the five new pages do not: the file is
    // rewritten in part and must be put back.
    QTest::newRow("room for the copy only") << qint64(3) << Failure::CannotWrite;
}

// The aside copy lives on the same small disk, so it competes for the free pages with the growing
// file.
void tst_FileWrite::rewriteInPlaceOnFullDisk()
{
    QFETCH(qint64, freePages);
    QFETCH(Failure, failure);
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    const QString path = disk.filePath("1.xml");
    // The old file is two pages; the new bytes are five pages plus 100 bytes.
    const QByteArray old = pattern(int(SmallDisk::kPage * 2), 'o');
    QVERIFY(TestFile::write(path, old));
    QVERIFY(disk.fill(freePages));

    const QByteArray bytes = pattern(int(SmallDisk::kPage * 5 + 100), 'n');
    const FileWrite::Result result = FileWrite::rewriteInPlace(path, bytes, path + ".previous");
    QCOMPARE(result.failure, failure);
    // In both rows the old bytes are back, whether the file was never touched or was rewritten
    // partway and then restored.
    QCOMPARE(TestFile::read(path), old);
    // The aside copy is removed after the rollback, so only the filler and the file remain.
    QCOMPARE(entries(disk.path()), (QStringList{".filler", "1.xml"}));
}

// Putting the old bytes back can fail as well: a file of zeros stored sparse
// takes no room, and writing its zeros back needs room the full disk lacks.
// The copy, kept on another disk, must stay and the result must say so.
void tst_FileWrite::rewriteInPlaceReportsAFailedRollback()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    QTemporaryDir elsewhere;
    const QString path = disk.filePath("1.xml");
    // The copy goes to another file system, so making it succeeds on the full disk, and only the
    // restore can fail.
    const QString aside = elsewhere.filePath("1.xml.previous");
    // old matches what the sparse file reads back as: four pages of zeros.
    const QByteArray old(int(SmallDisk::kPage * 4), '\0');
    {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Resizing a new empty file extends it without writing any data.
        QVERIFY(sparse.resize(old.size()));
    }
    // fill(0) leaves no free pages at all.
    QVERIFY(disk.fill(0));

    // The new bytes are the same size but not zeros, so writing them needs real blocks and fails
    // partway.
    const FileWrite::Result result = FileWrite::rewriteInPlace(path, pattern(old.size(), 'n'), aside);
    QCOMPARE(result.failure, Failure::RollbackFailed);
    QVERIFY(result.text().startsWith("rollback failed: "));
    // The aside copy must still hold the old contents after the failed restore.
    QCOMPARE(TestFile::read(aside), old);
}

// The tidy after a kill knows the helper's temporary files by name alone:
// the target a name stands for, and nothing for a name of anyone else.
void tst_FileWrite::temporaryNamesAreKnownToTheTidy_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("target");
    // Across the rows, a helper name is a dot, the target, a dot, one to eight lowercase hex
    // digits, then ".part". Breaking any of these maps to an empty target.
    QTest::newRow("frame") << ".12.bmp.3fa0c1.part"
                           << "12.bmp";
    QTest::newRow("eight digits") << ".12.bmp.ffffffff.part"
                                  << "12.bmp";
    QTest::newRow("dotted name") << ".template_config.xml.0.part"
                                 << "template_config.xml";
    // After the leading dot is taken off, the target keeps its own dot; "a" is the hex number.
    QTest::newRow("hidden target") << "..identity-markers.a.part"
                                   << ".identity-markers";
    QTest::newRow("nine digits") << ".12.bmp.123456789.part"
                                 << "";
    QTest::newRow("capital digits") << ".12.bmp.3FA0C1.part"
                                    << "";
    QTest::newRow("not hidden") << "12.bmp.3fa0c1.part"
                                << "";
    QTest::newRow("no number") << ".12.bmp.part"
                               << "";
    QTest::newRow("other suffix") << ".12.bmp.3fa0c1.tmp"
                                  << "";
    QTest::newRow("Qt's save file") << "12.bmp.AbCdEf"
                                    << "";
}

// An empty target means the name is not one of the helper's.
void tst_FileWrite::temporaryNamesAreKnownToTheTidy()
{
    QFETCH(QString, fileName);
    QFETCH(QString, target);
    QCOMPARE(FileWrite::temporaryTarget(fileName), target);
    // Every name the helper makes is one the tidy knows.
    if (!target.isEmpty()) {
        // The temporary name must stay in the target's folder, and its file name must map back to
        // the target.
        const QString made = FileWrite::temporaryPath("/some/folder/" + target);
        QCOMPARE(QFileInfo(made).path(), QString("/some/folder"));
        QCOMPARE(FileWrite::temporaryTarget(QFileInfo(made).fileName()), target);
    }
}

void tst_FileWrite::removeTemporariesTakesOnlyTheHelpersNames()
{
    QTemporaryDir dir;
    // The helper names use hex numbers "1" and "ff".
    const QStringList helpers = {".a.xml.1.part", ".b.bmp.ff.part"};
    // Each of these lacks part of the pattern: the number, the leading dot, or the whole shape.
    const QStringList others = {".a.xml.part", "a.xml.1.part", "a.xml", ".hidden"};
    for (const QString &name : helpers + others)
        QVERIFY(TestFile::write(dir.filePath(name), "x"));
    QVERIFY(QDir().mkpath(dir.filePath(".c.xml.2.part"))); // a folder is never a leftover
    // The order of removal is not fixed, so both lists are sorted before comparing.
    QStringList removed = FileWrite::removeTemporaries(dir.path());
    removed.sort();
    QCOMPARE(removed, helpers);
    // Only files are listed; the folder named like a temporary is not counted here.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = others;
    expected.sort();
    QCOMPARE(left, expected);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_FileWrite)
#include "tst_filewrite.moc"
