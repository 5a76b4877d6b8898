#include "DeviceSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Import::Failed;
    // Written beside the target under a temporary name, renamed over it last.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Import::Failed;
    char buffer[1 << 16];
    qint64 copied = 0;
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return Import::Failed;
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return Import::Failed;
        copied += n;
    }
    if (copied == 0) {
        out.cancelWriting();
        return Import::Empty;
    }
    return out.commit() ? Import::Copied : Import::Failed;
}

bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed)
{
    QFile file(path);
    *existed = file.exists();
    previous->clear();
    if (*existed && file.open(QIODevice::ReadOnly)) {
        *previous = file.readAll();
        file.close();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(content) == content.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool restoreFile(const QString &path, const QByteArray &previous, bool existed)
{
    if (!existed)
        return QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(previous) == previous.size();
}

} // namespace DeviceSettings
