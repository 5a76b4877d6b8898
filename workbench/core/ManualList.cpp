#include "ManualList.h"

#include <QDir>
#include <QFileInfo>

namespace ManualList
{

QStringList manualFiles(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QFileInfo &entry : entries) {
        // The name filter already ignores case on every platform; the suffix
        // check keeps that true whatever the folder's default becomes.
        if (entry.fileName().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            paths << folder + QLatin1Char('/') + entry.fileName();
    }
    return paths;
}

} // namespace ManualList
