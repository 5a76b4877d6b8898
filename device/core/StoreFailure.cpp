/*
 * Gives the reason a store failed from the free space and a write probe. DiskFull means the volume
 * has less room than needed, FolderNotWritable means a write failed with room to spare, and
 * ImageDamaged means the folder takes a file but the result is still missing.
 */
#include "StoreFailure.h"

#include <QStorageInfo>
#include <QTemporaryFile>

namespace
{

bool folderTakesAFile(const QString &folder)
{
    // The probe file is removed when probe goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

qint64 available(const QString &folder)
{
    const QStorageInfo info(folder);
    // -1 for an invalid volume, which classifyWrite never reads as full.
    return info.isValid() ? info.bytesAvailable() : -1;
}

} // namespace

namespace StoreFailure
{

Reason classifyWrite(qint64 bytesAvailable, qint64 needed)
{
    // Example: 500 bytes available and 1000 needed gives DiskFull; -1 or 2000 available gives
    // FolderNotWritable.
    return bytesAvailable >= 0 && bytesAvailable < needed ? DiskFull : FolderNotWritable;
}

Reason writeFailure(const QString &folder, qint64 needed)
{
    return classifyWrite(available(folder), needed);
}

Reason missingResult(const QString &folder, qint64 needed)
{
    const Reason write = classifyWrite(available(folder), needed);
    if (write == DiskFull || !folderTakesAFile(folder))
        return write;
    return ImageDamaged;
}

} // namespace StoreFailure
