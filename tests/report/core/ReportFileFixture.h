#pragma once

#include "print_file_manager.h"

#include <QFile>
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

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray expectedBytes(const QString &name)
{
    return readBytes(QStringLiteral(TEST_SOURCE_DIR "/tests/data/report/") + name);
}
