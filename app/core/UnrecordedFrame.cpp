/*
 * Saves a frame that could not be recorded, or copies its source file, into the first of two
 * folders that accepts it. keep and keepFile try the folders in the order Place gives, creating
 * each one, and log every refusal. noteKept and takeLastKept share one path under a mutex, so one
 * thread can leave the kept path for another to report. Taking the path empties it.
 */
#include "UnrecordedFrame.h"

#include "FileWrite.h"
#include "ImageFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <mutex>

namespace
{

QStringList folders(UnrecordedFrame::Place place)
{
    const QString images = QStringLiteral("images");
    const QString log = QStringLiteral("log");
    // The names are relative, so both folders resolve against the current working directory.
    return place == UnrecordedFrame::LogFirst ? QStringList{log, images} : QStringList{images, log};
}

std::mutex &lastMutex()
{
    // A function-local static is built on first use and its initialisation is thread-safe, so any
    // thread may lock it first.
    static std::mutex m;
    return m;
}

QString &last()
{
    static QString path;
    return path;
}

} // namespace

namespace UnrecordedFrame
{

QString fileName(const QDateTime &when)
{
    return QStringLiteral("unrecorded-%1.bmp").arg(when.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")));
}

QString freeName(const QString &folder, const QDateTime &when)
{
    const QDir dir(folder);
    const QString base = fileName(when);
    QString name = base;
    for (int n = 2; dir.exists(name); ++n)
        name = base.chopped(4) + QStringLiteral("-%1.bmp").arg(n);
    return name;
}

QString keep(const QImage &image, const QDateTime &when, Place place)
{
    if (image.isNull())
        return QString();
    for (const QString &folder : folders(place)) {
        const QString path = QDir(folder).filePath(fileName(when));
        QString why;
        // A folder that cannot be created, or a failed save, moves on to the next folder; why
        // carries the save's reason into the warning.
        if (QDir().mkpath(folder) && ImageFile::saveWhole(image, path, "BMP", 100, {}, &why))
            return path;
        qWarning() << "unrecorded frame not kept in" << folder << why;
    }
    return QString();
}

QString keepFile(const QString &source, const QDateTime &when, Place place)
{
    if (!QFile::exists(source))
        return QString();
    for (const QString &folder : folders(place)) {
        const QString path = QDir(folder).filePath(fileName(when));
        const FileWrite::Result copied = QDir().mkpath(folder)
                                             ? FileWrite::copyWhole(source, path)
                                             : FileWrite::Result{FileWrite::Failure::CannotCreate, folder};
        if (copied.ok())
            return path;
        qWarning() << "unrecorded frame not copied into" << folder << copied.text();
    }
    return QString();
}

void noteKept(const QString &path)
{
    std::lock_guard<std::mutex> lock(lastMutex());
    last() = path;
}

QString takeLastKept()
{
    std::lock_guard<std::mutex> lock(lastMutex());
    QString path;
    // Swapping leaves the shared path empty, so each kept path is taken at most once.
    path.swap(last());
    return path;
}

} // namespace UnrecordedFrame
