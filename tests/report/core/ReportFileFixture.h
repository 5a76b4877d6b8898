#pragma once

#include "TestWorkDir.h"
#include "print_file_manager.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// The creation time of the patients these tests save for: with the id, the
// patient's identity.
inline const QString kBorn = QStringLiteral("2025-04-01 09:30:00");

// Points the report files below a fresh temporary application folder.
struct ReportFileFixture {
    QTemporaryDir dir;
    PRINT::FILEMANAGER::print_file_manager *files = PRINT::FILEMANAGER::print_file_manager::get_instance();

    ReportFileFixture()
    {
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(dir.path());
    }
    ~ReportFileFixture()
    {
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(QString());
    }

    QString templatePath() const { return dir.path() + "/print/template_config.xml"; }
};

// The report files on a real small file system (256 KB), which a test can
// fill up; mounted only with root (mounted() tells).
struct SmallDiskFixture {
    QTemporaryDir mountPoint;
    QFile filler;
    bool isMounted = false;

    SmallDiskFixture()
    {
        isMounted =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint.path()}) == 0;
        if (isMounted)
            PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(mountPoint.path());
    }
    ~SmallDiskFixture()
    {
        if (!isMounted)
            return;
        filler.close();
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(QString());
        QProcess::execute("umount", {mountPoint.path()});
    }
    bool mounted() const { return isMounted; }
    QString path() const { return mountPoint.path(); }
    // Fills the file system but for freePages pages of 4 KB.
    bool fill(int freePages)
    {
        filler.setFileName(mountPoint.path() + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return filler.resize(qMax<qint64>(0, (filler.size() / block.size() - freePages) * block.size()));
    }
    bool makeRoom() { return filler.remove(); }
};

inline QByteArray expectedBytes(const QString &name)
{
    return TestFile::read(QStringLiteral(TEST_SOURCE_DIR "/tests/data/report/") + name);
}
