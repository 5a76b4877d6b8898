#pragma once

// A real small file system (tmpfs, mounted for the test; needs root) that a
// test fills up, leaving exactly the room it wants. Header-only, so tests of
// core units can use it without linking anything more.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/statvfs.h>

class SmallDisk
{
public:
    static constexpr qint64 kPage = 4096;

    explicit SmallDisk(const QString &size = QStringLiteral("512k"))
    {
        m_mounted =
            m_dir.isValid() &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()}) == 0;
    }
    ~SmallDisk()
    {
        m_filler.close();
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // Fills the file system up, then frees freePages pages again. The filler
    // is a hidden file, so listings of the root folder do not show it.
    bool fill(qint64 freePages)
    {
        m_filler.setFileName(filePath(QStringLiteral(".filler")));
        if (!m_filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(int(kPage), 'f');
        while (m_filler.write(block) == block.size()) {
        }
        const qint64 whole = m_filler.size() / kPage;
        return m_filler.resize(qMax<qint64>(0, whole - freePages) * kPage) &&
               freeBytes() == freePages * kPage;
    }
    void unfill()
    {
        m_filler.close();
        m_filler.remove();
    }
    qint64 freeBytes() const
    {
        struct statvfs st {
        };
        if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &st) != 0)
            return -1;
        return qint64(st.f_bavail) * qint64(st.f_frsize);
    }

private:
    QTemporaryDir m_dir;
    QFile m_filler;
    bool m_mounted = false;
};
