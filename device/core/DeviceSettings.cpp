#include "DeviceSettings.h"

#include "FileWrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DeviceSettings
{

QStringList doseListDC()
{
    return {QStringLiteral("5uGy"), QStringLiteral("20uGy"), QStringLiteral("50uGy"),
            QStringLiteral("100uGy"), QStringLiteral("200uGy")};
}

QStringList doseListAC()
{
    return {QStringLiteral("50uGy"), QStringLiteral("100uGy"), QStringLiteral("200uGy")};
}

QStringList doseListFor(const QString &mode)
{
    return mode == QLatin1String("AC") ? doseListAC() : doseListDC();
}

int doseIndex(const QStringList &list, const QString &wanted)
{
    const int index = list.indexOf(wanted);
    return index >= 0 ? index : 0;
}

QByteArray workDirFor(const QString &type)
{
    if (type == QLatin1String("K1"))
        return "./work_dir/Rodud0001X";
    if (type == QLatin1String("K1.5"))
        return "./work_dir/Rodud0015X";
    if (type == QLatin1String("K2"))
        return "./work_dir/Rodud0002X";
    return QByteArray();
}

QString importFolderFor(const QString &type)
{
    if (type == QLatin1String("XV"))
        return QStringLiteral("./Calibration/");
    if (type == QLatin1String("K1"))
        return QStringLiteral("./work_dir/Rodud0001X/");
    if (type == QLatin1String("K1.5"))
        return QStringLiteral("./work_dir/Rodud0015X/");
    return QStringLiteral("./work_dir/Rodud0002X/");
}

Import importFile(const QString &source, const QString &folder)
{
    const QFileInfo from(source);
    const QString target = QDir(folder).filePath(from.fileName());
    if (QFileInfo(target).absolutePath() == from.absolutePath())
        return Import::InPlace;
    if (!QFileInfo(folder).isDir())
        return Import::Failed;
    const QFileInfo input(source);
    if (!input.isFile())
        return Import::Failed;
    if (input.size() == 0)
        return Import::Empty;
    // Written beside the target under a temporary name, checked, renamed over it last.
    const FileWrite::Result copied = FileWrite::copyWhole(source, target);
    if (!copied.ok()) {
        qWarning() << "calibration file not copied:" << target << copied.text();
        return Import::Failed;
    }
    return Import::Copied;
}

bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed)
{
    QFile file(path);
    *existed = file.exists();
    previous->clear();
    if (*existed) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        *previous = file.readAll();
        file.close();
    }
    const FileWrite::Result written = FileWrite::replaceWhole(path, content);
    if (!written.ok())
        qWarning() << "device file not written:" << path << written.text();
    return written.ok();
}

bool restoreFile(const QString &path, const QByteArray &previous, bool existed)
{
    if (!existed)
        return !QFile::exists(path) || QFile::remove(path);
    const FileWrite::Result written = FileWrite::replaceWhole(path, previous);
    if (!written.ok())
        qWarning() << "device file not put back:" << path << written.text();
    return written.ok();
}

} // namespace DeviceSettings
