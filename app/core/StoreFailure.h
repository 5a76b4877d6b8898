#pragma once

#include <QString>

// Why something the program had to keep was not kept: one list of causes for
// every notice that reports a failed write or a database that cannot be used
// (exposures, stored and imported images, the start, the login). The values
// travel in queued signals. Any thread.
namespace StoreFailure
{

enum Reason {
    None = 0,
    FolderNotWritable = 1,
    DiskFull = 2,
    DatabaseUnreadable = 3,
    ImageDamaged = 4,
    DatabaseReadOnly = 5,
    DatabaseInUse = 6,
    DatabaseDamaged = 7,
    // Patient data was being replaced (an import): nothing is filed meanwhile.
    SensorHeld = 8,
    // The memory for the image to store could not be had.
    OutOfMemory = 9,
    // An import failed and could not put the old data back: nothing is
    // filed until the restart.
    SavingPaused = 10,
    // A row the statement had to change is not there: deleted meanwhile, or
    // never written.
    RowMissing = 11,
    // The database took a write without an error but does not hold it when
    // read back.
    WriteNotKept = 12,
};

// A write of `needed` bytes into a folder failed: a full disk when less than
// that is free there (bytesAvailable < 0: unknown), the folder otherwise.
Reason classifyWrite(qint64 bytesAvailable, qint64 needed);
// The same for a real folder, after the write failed.
Reason writeFailure(const QString &folder, qint64 needed);
// A result file the pipeline should have left is missing: the folder or the
// disk when they refuse a write, a frame that could not be processed
// otherwise.
Reason missingResult(const QString &folder, qint64 needed);
// A database statement failed with this SQLite result code (the primary code
// or an extended one); folder is where the database lies, asked when the code
// leaves open whether the disk is full.
Reason databaseFailure(int sqliteCode, const QString &folder);

// The reason's short English name, for the daily log ("disk full").
QString logName(Reason reason);

// What the user is told of an image that was not stored, translated
// ("图像未能保存：..."); one text per reason.
QString text(Reason reason);
// Why a database write or read failed, as the user is told it
// ("数据库正被其他程序使用"), and the notices built on it.
QString databaseCause(Reason reason);
// Why a file the user asked for was not written ("磁盘已满", "内存不足",
// "无法写入该文件夹"); database reasons as databaseCause gives them.
QString writeCause(Reason reason);
QString notSavedText(Reason reason);   // "未能保存：..."
QString notDeletedText(Reason reason); // "未能删除：..."
QString notReadText(Reason reason);    // "未能读取：..."
// A window's own failure notice, with the cause on a line of its own unless
// it is None (nothing failed in the database).
QString withCause(const QString &notice, Reason reason);
// What the user is told of a database that cannot be used at start or at
// login, naming the file (shown as given) and the cause.
QString databaseText(Reason reason, const QString &file);

} // namespace StoreFailure
