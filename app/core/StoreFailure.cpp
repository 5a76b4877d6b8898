#include "StoreFailure.h"

#include <QCoreApplication>

#include <QStorageInfo>
#include <QTemporaryFile>

namespace
{

bool folderTakesAFile(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

qint64 available(const QString &folder)
{
    const QStorageInfo info(folder);
    return info.isValid() ? info.bytesAvailable() : -1;
}

} // namespace

namespace StoreFailure
{

Reason classifyWrite(qint64 bytesAvailable, qint64 needed)
{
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

QString text(Reason reason)
{
    // The window's translation context, where these texts have always been.
    switch (reason) {
    case FolderNotWritable:
        return QCoreApplication::translate("Reading", "图像未能保存：无法写入图像文件夹");
    case DiskFull:
        return QCoreApplication::translate("Reading", "图像未能保存：磁盘已满");
    case DatabaseUnreadable:
        return QCoreApplication::translate("Reading", "图像未能保存：数据库无法读取");
    default:
        return QCoreApplication::translate("Reading", "图像未能保存：图片已损坏");
    }
}

} // namespace StoreFailure
