#include "PrivateFiles.h"

#include "AppSettings.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

QStringList PrivateFiles::paths()
{
    return {AppSettings::filePath(), QStringLiteral("VintrasolSQL_config.db"),
            QStringLiteral("images/VintrasolSQL.db")};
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

void PrivateFiles::restrictExisting()
{
    for (const QString &path : paths())
        if (QFileInfo::exists(path))
            restrict(path);
}
