#pragma once

#include <QString>

// Site settings of the installation ("settings.ini" in the working directory,
// INI format). Secrets (database password, the default account's password and
// answers) and site addresses live here, never in the code.
// Thread-safe: every call reads the file through its own QSettings.
namespace AppSettings
{

// The settings file's path, relative to the working directory.
QString filePath();

// The value under "group/key", or an empty text (with a debug line naming the
// key, never the value) when the file or key is missing.
QString value(const QString &key);

inline QString databasePassword()
{
    return value(QStringLiteral("database/password"));
}
inline QString adminPassword()
{
    return value(QStringLiteral("account/admin_password"));
}
inline QString adminAnswer1()
{
    return value(QStringLiteral("account/admin_answer1"));
}
inline QString adminAnswer2()
{
    return value(QStringLiteral("account/admin_answer2"));
}
inline QString updateUrl()
{
    return value(QStringLiteral("web/update_url"));
}
inline QString serviceUrl()
{
    return value(QStringLiteral("web/service_url"));
}

// Images above this many pixels are refused before decoding
// ("image/max_megapixels"; 100 megapixels when unset or not positive).
qint64 maxImagePixels();

// Bytes the undo history of the image being edited may hold
// ("image/history_megabytes"): a positive number of megabytes, at most the
// machine's memory. Unset, it is a quarter of the machine's memory or 1 GiB,
// whichever is smaller; a value that cannot be read gives the same, with a
// log line. machineBytes 0: the machine's memory is not known.
qint64 historyBudget(qint64 machineBytes);
qint64 historyBudgetFrom(const QString &megabytes, qint64 machineBytes);

} // namespace AppSettings
