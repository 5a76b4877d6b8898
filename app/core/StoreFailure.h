#pragma once

#include <QString>

// Why a finished frame was not stored. The values travel in a queued signal.
namespace StoreFailure
{

enum Reason { None = 0, FolderNotWritable = 1, DiskFull = 2, DatabaseUnreadable = 3, ImageDamaged = 4 };

// A write of `needed` bytes into a folder failed: a full disk when less than
// that is free there (bytesAvailable < 0: unknown), the folder otherwise.
Reason classifyWrite(qint64 bytesAvailable, qint64 needed);
// The same for a real folder, after the write failed.
Reason writeFailure(const QString &folder, qint64 needed);
// A result file the pipeline should have left is missing: the folder or the
// disk when they refuse a write, a frame that could not be processed
// otherwise.
Reason missingResult(const QString &folder, qint64 needed);

// What the user is told, translated ("图像未能保存：..."); one text per reason.
QString text(Reason reason);

} // namespace StoreFailure
