#include "PrivateFiles.h"

#include "AppSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

QStringList PrivateFiles::paths()
{
    return {AppSettings::filePath(), QStringLiteral("VintrasolSQL_config.db"),
            QStringLiteral("images/VintrasolSQL.db")};
}

QStringList PrivateFiles::folders()
{
    return {QStringLiteral("images"), QStringLiteral("log")};
}

bool PrivateFiles::restrict(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows: the working directory lies in the user's profile, whose ACL
    // already keeps other users out; file modes mean nothing there.
    Q_UNUSED(path);
    return true;
#else
    QFile file(path);
    if (!file.exists()) {
        // Created empty with the narrow mode before anything is written to it
        // (an empty file is a valid empty database).
        if (!file.open(QIODevice::WriteOnly)) {
            qDebug() << "private file not created:" << path << file.errorString();
            return false;
        }
        file.close();
    }
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qDebug() << "private file mode not set:" << path << file.errorString();
        return false;
    }
    return true;
#endif
}

void PrivateFiles::narrowNewFiles()
{
#ifndef Q_OS_WIN
    ::umask(S_IRWXG | S_IRWXO);
#endif
}

namespace
{

void narrow(const QString &path, QFileDevice::Permissions wanted)
{
    const QFileInfo info(path);
    if (info.permissions() == wanted)
        return;
    if (!QFile::setPermissions(path, wanted))
        qDebug() << "private mode not set:" << path;
}

} // namespace

void PrivateFiles::restrictExisting()
{
    for (const QString &path : paths())
        if (QFileInfo::exists(path))
            restrict(path);
#ifndef Q_OS_WIN
    // Owner bits as Qt reports them, for the owner and the user alike.
    const auto file =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const auto folder = file | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    for (const QString &name : folders()) {
        const QDir dir(name);
        if (!dir.exists())
            continue;
        narrow(name, folder);
        // The copies of damaged databases hold what the databases hold.
        for (const QFileInfo &entry : dir.entryInfoList(
                 {QStringLiteral("*.bmp"), QStringLiteral("*.txt"), QStringLiteral("*.damaged-*")},
                 QDir::Files | QDir::Hidden))
            narrow(entry.filePath(), file);
    }
#endif
}

void PrivateFiles::restrictReports(const QString &reportsFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(reportsFolder);
#else
    const auto file =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const auto folder = file | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    const QDir reports(reportsFolder);
    if (!reports.exists())
        return;
    narrow(reportsFolder, folder);
    // Two levels only: <patient folder>/<report or its copy>.
    for (const QFileInfo &entry :
         reports.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!entry.isDir()) {
            narrow(entry.filePath(), file);
            continue;
        }
        narrow(entry.filePath(), folder);
        for (const QFileInfo &inner : QDir(entry.filePath()).entryInfoList(QDir::Files | QDir::Hidden))
            narrow(inner.filePath(), file);
    }
#endif
}
