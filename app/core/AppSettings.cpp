#include "AppSettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace AppSettings {

QString filePath() { return QStringLiteral("settings.ini"); }

QString value(const QString &key)
{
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
    return qint64((ok && megapixels > 0 ? megapixels : kDefaultMegapixels) * 1e6);
}

} // namespace AppSettings
