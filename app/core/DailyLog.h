#pragma once

#include <QDate>
#include <QString>

// Warnings and failures of the running program, one file per day under a log
// folder ("2026-12-16.txt"), for a service technician: a Windows GUI program
// has no console. Only the message text is written; callers never put
// secrets or bound values into warnings (SqlStatement logs statement names and
// driver texts only).
// Thread-safe: the handler may run on any thread.
namespace DailyLog
{

constexpr int kKeepDays = 30;

// Installs the message handler: every message still goes to the previous
// handler, warnings, criticals and fatals are appended to the day's file in
// folder as well. Files older than kKeepDays are removed now and whenever the
// day changes.
void install(const QString &folder);
// Writes an event a technician needs that is no fault (a sensor connected,
// say) to the day's file as an "Info:" line; nothing while not installed.
void record(const QString &line);
// Puts the previous handler back.
void uninstall();
// The day's file name in folder.
QString filePath(const QString &folder, const QDate &day);
// Removes the daily files of folder older than keepDays before today, and the
// copies of damaged databases made then; other files stay. The number
// removed.
int prune(const QString &folder, const QDate &today, int keepDays = kKeepDays);

} // namespace DailyLog
