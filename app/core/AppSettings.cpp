/*
 * Reads site settings from an INI file in the working directory, opening a fresh QSettings for
 * each lookup. The image pixel limit and the undo-history budget are derived from it, with
 * defaults for missing or unreadable values.
 */
#include "AppSettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace AppSettings
{

QString filePath()
{
    return QStringLiteral("settings.ini");
}

QString value(const QString &key)
{
    // Checked first, so a missing file is logged as such rather than as a missing key.
    if (!QFileInfo::exists(filePath())) {
        qDebug() << "settings file missing, skipped:" << key;
        return {};
    }
    QSettings settings(filePath(), QSettings::IniFormat);
    const QString v = settings.value(key).toString();
    if (v.isEmpty())
        qDebug() << "setting missing, skipped:" << key;
    return v;
}

qint64 maxImagePixels()
{
    constexpr double kDefaultMegapixels = 100;
    bool ok = false;
    const double megapixels = value(QStringLiteral("image/max_megapixels")).toDouble(&ok);
    // Example: "2.5" gives 2500000 pixels; "0", "-3" or text give 100000000.
    return qint64((ok && megapixels > 0 ? megapixels : kDefaultMegapixels) * 1e6);
}

qint64 historyBudget(qint64 machineBytes)
{
    return historyBudgetFrom(value(QStringLiteral("image/history_megabytes")), machineBytes);
}

qint64 historyBudgetFrom(const QString &megabytes, qint64 machineBytes)
{
    constexpr qint64 kGiB = qint64(1) << 30;
    // Example: an 8 GiB machine gives min(2 GiB, 1 GiB) = 1 GiB, a 2 GiB machine 512 MiB, and an
    // unknown one (0) 1 GiB.
    const qint64 fallback = machineBytes > 0 ? std::min(machineBytes / 4, kGiB) : kGiB;
    if (megabytes.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const double mb = megabytes.trimmed().toDouble(&ok);
    // Under one byte no step fits: as unusable as a negative count.
    if (!ok || !(mb * 1024 * 1024 >= 1)) {
        qWarning() << "image/history_megabytes is no positive number of megabytes, default used:"
                   << megabytes;
        return fallback;
    }
    // Compared as doubles: a huge value would overflow the conversion.
    const qint64 most = machineBytes > 0 ? machineBytes : std::numeric_limits<qint64>::max();
    const double bytes = mb * 1024 * 1024;
    // Example: "8192" on a 4 GiB machine is 8 GiB, held to 4 GiB.
    if (!(bytes < double(most))) {
        qWarning() << "image/history_megabytes above the machine's memory, held to it:" << megabytes;
        return most;
    }
    return qint64(bytes);
}

} // namespace AppSettings
