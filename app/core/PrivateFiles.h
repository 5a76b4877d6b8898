#pragma once

#include <QString>
#include <QStringList>

// The working directory's files that hold account secrets (the settings file
// with the default account, both databases) are kept readable and writable
// by their owner only. Any thread.
namespace PrivateFiles
{

// The settings file and both database files, relative to the working directory.
QStringList paths();

// Creates `path` empty when it is missing and gives it owner read/write only.
// False when the file could not be created or its mode not set.
bool restrict(const QString &path);

// restrict() for every existing file of paths(); run on every start, so
// files of an older installation are narrowed too.
void restrictExisting();

} // namespace PrivateFiles
