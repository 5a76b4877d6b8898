/*
 * Names, lists and prunes the folders that hold the files an import replaced. Each name is the
 * images path, the infix and a second-precise time, with an optional "-n" suffix. folderTime
 * parses a name back, folders uses it to filter and order them, and pruning and the failure note
 * both work from that order.
 */
#include "ImportBackup.h"

#include "PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ImportBackup
{

namespace
{

const QString kInfix = QStringLiteral("-before-import-");
const QString kTimeFormat = QStringLiteral("yyyyMMdd-hhmmss");

QString base(const QString &imagesDir)
{
    // Clean and absolute, so "images/" and "./images" give one prefix.
    return QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath());
}

} // namespace

QString newFolder(const QString &imagesDir, const QDateTime &when)
{
    const QString stem = base(imagesDir) + kInfix + when.toString(kTimeFormat);
    QString candidate = stem;
    // "…-20240101-120000" taken: try "-2", then "-3", and so on until a free name turns up.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral("-%1").arg(n);
    return candidate;
}

QDateTime folderTime(const QString &folder)
{
    const QString name = QFileInfo(folder).fileName();
    const int at = name.indexOf(kInfix);
    // Below zero means no infix; zero means the name has nothing before it.
    if (at <= 0)
        return {};
    // Exactly 15 characters are read after the infix, so a "-2" suffix is ignored and the time
    // still parses.
    return QDateTime::fromString(name.mid(at + kInfix.size(), kTimeFormat.size()), kTimeFormat);
}

QStringList folders(const QString &imagesDir)
{
    const QFileInfo images(base(imagesDir));
    const QDir parent = images.absoluteDir();
    QStringList out;
    // Links are skipped, and a name that matches the pattern but has no valid time is left out.
    for (const QFileInfo &entry : parent.entryInfoList({images.fileName() + kInfix + QLatin1Char('*')},
                                                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (folderTime(entry.filePath()).isValid())
            out << entry.absoluteFilePath();
    // Same second: the suffixed folder is the later one.
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        const QDateTime ta = folderTime(a), tb = folderTime(b);
        // For the same time, "-10" is longer than "-2", so it sorts first; names of equal length
        // compare as text, so "-3" comes before "-2".
        return ta != tb ? ta > tb : (a.size() != b.size() ? a.size() > b.size() : a > b);
    });
    return out;
}

QStringList pruneAfterSoundStart(const QString &imagesDir, const QDateTime &now)
{
    QStringList removed;
    for (const QString &folder : folders(imagesDir))
        if (folderTime(folder).addDays(kKeepDays) < now && QDir(folder).removeRecursively())
            removed << folder;
    return removed;
}

QString startFailureNote(const QString &imagesDir)
{
    const QStringList kept = folders(imagesDir);
    // No backup folder, so there is nothing to name.
    if (kept.isEmpty())
        return {};
    return QCoreApplication::translate("ImportBackup", "导入前被替换的患者数据保存在：%1")
        .arg(PathText::shown(kept.first()));
}

} // namespace ImportBackup
