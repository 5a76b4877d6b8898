#pragma once

#include <QString>
#include <QStringList>

// The working directory's files that hold account secrets (the settings file
// with the default account, both databases) and patient data (result images,
// unrecorded frames, the daily log, and the folders holding them) are kept
// readable and writable by their owner only. Any thread.
namespace PrivateFiles
{

// The settings file and both database files, relative to the working directory.
QStringList paths();
// The folders of result images, unrecorded frames and the daily log.
QStringList folders();

// Creates `path` empty when it is missing and gives it owner read/write only.
// False when the file could not be created or its mode not set.
bool restrict(const QString &path);

// Everything the process creates from now on is owner-only (a umask of
// 077): images, frames and log files are private from their first byte.
void narrowNewFiles();

// restrict() for every existing file of paths(); the folders() and the
// files in them narrowed too. Run on every start, so files of an older
// installation are narrowed as well.
void restrictExisting();

// The saved reports (patient data, with their save copies) below
// reportsFolder: the folder, each patient's folder and their files. Run on
// every start too.
void restrictReports(const QString &reportsFolder);

} // namespace PrivateFiles
