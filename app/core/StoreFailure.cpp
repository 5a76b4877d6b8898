/*
 * Sorts failed writes and SQLite result codes into a small set of reasons, then turns each reason
 * into a log name or a translated message. writeFailure and missingResult look at the folder's
 * free space to tell a full disk from a folder that takes no file, and missingResult also writes a
 * probe file before it blames the image. databaseFailure maps SQLite's primary result code and
 * falls back to the free-space test for I/O errors. The message functions share databaseCause as
 * their common wording, so a cause reads the same in every notice. Nothing is kept between calls.
 */
#include "StoreFailure.h"

#include "PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace
{

// SQLite's primary result codes that tell a cause apart.
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kNotADb = 26,
};

// A page or two is what a row needs: less than this free is a full disk.
constexpr qint64 kRowBytes = 64 * 1024;

// True only when a uniquely named file can be created, take one byte and be flushed; the
// QTemporaryFile removes the probe when it goes out of scope, so the check leaves nothing behind.
bool folderTakesAFile(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

// -1 when the volume cannot be described, so that classifyWrite never reads an unknown volume as
// full.
qint64 available(const QString &folder)
{
    const QStorageInfo info(folder);
    return info.isValid() ? info.bytesAvailable() : -1;
}

QString shownPath(const QString &path)
{
    return PathText::shown(path);
}

} // namespace

namespace StoreFailure
{

// DiskFull only when free space is known and below needed: 1000 bytes free with 4096 needed gives
// DiskFull, while exactly 4096 free, or -1, gives FolderNotWritable.
Reason classifyWrite(qint64 bytesAvailable, qint64 needed)
{
    return bytesAvailable >= 0 && bytesAvailable < needed ? DiskFull : FolderNotWritable;
}

Reason writeFailure(const QString &folder, qint64 needed)
{
    return classifyWrite(available(folder), needed);
}

// The order narrows the blame: a full disk first, then a folder that refuses the probe file, and
// only when the folder has room and takes a file is the image itself called damaged.
Reason missingResult(const QString &folder, qint64 needed)
{
    const Reason write = classifyWrite(available(folder), needed);
    if (write == DiskFull || !folderTakesAFile(folder))
        return write;
    return ImageDamaged;
}

Reason databaseFailure(int sqliteCode, const QString &folder)
{
    // SQLite's extended codes keep the primary code in the low byte, so an extended I/O error such
    // as 778 masks to 10 and lands on kIoErr.
    switch (sqliteCode & 0xff) {
    case kFull:
        return DiskFull;
    case kReadOnly:
    case kPerm:
        return DatabaseReadOnly;
    case kBusy:
    case kLocked:
        return DatabaseInUse;
    case kCorrupt:
    case kNotADb:
        return DatabaseDamaged;
    case kIoErr:
        // A write that found no room shows as an I/O error on some systems.
        return classifyWrite(available(folder), kRowBytes) == DiskFull ? DiskFull : DatabaseUnreadable;
    default:
        return DatabaseUnreadable;
    }
}

// Each reason has a case, so the last line is reached only by a number outside the enum, which is
// logged by its value.
QString logName(Reason reason)
{
    switch (reason) {
    case None:
        return QStringLiteral("none");
    case FolderNotWritable:
        return QStringLiteral("folder not writable");
    case DiskFull:
        return QStringLiteral("disk full");
    case DatabaseUnreadable:
        return QStringLiteral("database unreadable");
    case ImageDamaged:
        return QStringLiteral("image damaged");
    case DatabaseReadOnly:
        return QStringLiteral("database read-only");
    case DatabaseInUse:
        return QStringLiteral("database in use");
    case DatabaseDamaged:
        return QStringLiteral("database damaged");
    case SensorHeld:
        return QStringLiteral("sensor held");
    case OutOfMemory:
        return QStringLiteral("out of memory");
    case SavingPaused:
        return QStringLiteral("saving paused until a restart");
    case RowMissing:
        return QStringLiteral("row missing");
    case WriteNotKept:
        return QStringLiteral("write not kept");
    }
    return QStringLiteral("reason %1").arg(int(reason));
}

// None and ImageDamaged share the damaged-image wording that follows the switch.
QString text(Reason reason)
{
    // The window's translation context, where these texts have always been.
    // No default in these switches: a new reason must be given its own words.
    switch (reason) {
    case FolderNotWritable:
        return QCoreApplication::translate("Reading", "图像未能保存：无法写入图像文件夹");
    case DiskFull:
        return QCoreApplication::translate("Reading", "图像未能保存：磁盘已满");
    case DatabaseUnreadable:
        return QCoreApplication::translate("Reading", "图像未能保存：数据库无法读取");
    case DatabaseReadOnly:
        return QCoreApplication::translate("Reading", "图像未能保存：数据库为只读");
    case DatabaseInUse:
        return QCoreApplication::translate("Reading", "图像未能保存：数据库正被其他程序使用");
    case DatabaseDamaged:
        return QCoreApplication::translate("Reading", "图像未能保存：数据库已损坏");
    case SensorHeld:
        return QCoreApplication::translate("Reading", "图像未能保存：患者数据导入期间不接收曝光");
    case OutOfMemory:
        return QCoreApplication::translate("Reading", "图像未能保存：内存不足");
    case SavingPaused:
        return QCoreApplication::translate("Reading", "图像未能保存：传感器和数据保存已暂停，请重新启动程序");
    case RowMissing:
    case WriteNotKept:
        return notSavedText(reason);
    case None:
    case ImageDamaged:
        break;
    }
    return QCoreApplication::translate("Reading", "图像未能保存：图片已损坏");
}

// Only the three causes that belong to a plain file write have words of their own here; every
// other reason takes databaseCause's wording, so both functions give the same words for DiskFull
// and OutOfMemory.
QString writeCause(Reason reason)
{
    switch (reason) {
    case DiskFull:
        return QCoreApplication::translate("StoreFailure", "磁盘已满");
    case OutOfMemory:
        return QCoreApplication::translate("StoreFailure", "内存不足");
    case FolderNotWritable:
        return QCoreApplication::translate("StoreFailure", "无法写入该文件夹");
    case None:
    case DatabaseUnreadable:
    case ImageDamaged:
    case DatabaseReadOnly:
    case DatabaseInUse:
    case DatabaseDamaged:
    case SensorHeld:
    case SavingPaused:
    case RowMissing:
    case WriteNotKept:
        break;
    }
    return databaseCause(reason);
}

// Reasons with no database cause of their own (None, FolderNotWritable, SensorHeld and the rest)
// fall through to the unreadable-database wording.
QString databaseCause(Reason reason)
{
    switch (reason) {
    case DiskFull:
        return QCoreApplication::translate("StoreFailure", "磁盘已满");
    case DatabaseReadOnly:
        return QCoreApplication::translate("StoreFailure", "数据库为只读");
    case DatabaseInUse:
        return QCoreApplication::translate("StoreFailure", "数据库正被其他程序使用");
    case DatabaseDamaged:
        return QCoreApplication::translate("StoreFailure", "数据库已损坏");
    case OutOfMemory:
        return QCoreApplication::translate("StoreFailure", "内存不足");
    case RowMissing:
        return QCoreApplication::translate("StoreFailure", "该记录已不存在");
    case WriteNotKept:
        return QCoreApplication::translate("StoreFailure", "数据库未保留写入的内容");
    case None:
    case FolderNotWritable:
    case DatabaseUnreadable:
    case ImageDamaged:
    case SensorHeld:
    case SavingPaused:
        break;
    }
    return QCoreApplication::translate("StoreFailure", "数据库无法读取");
}

// The three notices below differ only in their verb; each puts databaseCause's words into a
// translated frame.
QString notSavedText(Reason reason)
{
    return QCoreApplication::translate("StoreFailure", "未能保存：%1").arg(databaseCause(reason));
}

QString notDeletedText(Reason reason)
{
    return QCoreApplication::translate("StoreFailure", "未能删除：%1").arg(databaseCause(reason));
}

QString notReadText(Reason reason)
{
    return QCoreApplication::translate("StoreFailure", "未能读取：%1").arg(databaseCause(reason));
}

// None leaves the notice as it is; any other reason adds its cause on a line of its own.
QString withCause(const QString &notice, Reason reason)
{
    return reason == None ? notice : notice + QLatin1Char('\n') + databaseCause(reason);
}

// Names the file in each message through PathText::shown; Startup::noticeText uses the
// DatabaseInUse text, which also asks the user to close the other program and start again.
QString databaseText(Reason reason, const QString &file)
{
    const QString path = shownPath(file);
    switch (reason) {
    case DiskFull:
        return QCoreApplication::translate("StoreFailure", "磁盘已满，数据库无法写入：%1").arg(path);
    case DatabaseReadOnly:
        return QCoreApplication::translate("StoreFailure", "数据库为只读：%1").arg(path);
    case DatabaseInUse:
        return QCoreApplication::translate("StoreFailure", "数据库正被其他程序使用：%1").arg(path) +
               QLatin1Char('\n') + QCoreApplication::translate("StoreFailure", "请关闭该程序后重新启动。");
    case DatabaseDamaged:
        return QCoreApplication::translate("StoreFailure", "数据库文件已损坏：%1").arg(path);
    case FolderNotWritable:
        return QCoreApplication::translate("StoreFailure", "文件夹不可写：%1").arg(path);
    case OutOfMemory:
    case RowMissing:
    case WriteNotKept:
        // Nothing wrong with the file itself: the cause, then the file.
        return databaseCause(reason) + QLatin1Char('\n') + path;
    case None:
    case DatabaseUnreadable:
    case ImageDamaged:
    case SensorHeld:
    case SavingPaused:
        break;
    }
    // The unreadable-database wording is used for DatabaseUnreadable and for every reason that has
    // no file text of its own.
    return QCoreApplication::translate("StoreFailure", "数据库无法读取：%1").arg(path);
}

} // namespace StoreFailure
