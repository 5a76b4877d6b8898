/*
 * Installs itself as Qt's message handler and writes warnings, criticals, fatals and record()
 * lines to one text file per day in a folder. Every message is then passed on to the handler it
 * replaced. All state sits in one static struct guarded by its mutex. At install and on the first
 * write of each new day, files dated before the keep window are deleted.
 */
#include "DailyLog.h"

#include "DatabaseCheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <mutex>

namespace
{

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

struct State {
    std::mutex mutex;
    QString folder;
    QDate lastDay;
    QtMessageHandler previous = nullptr;
    // Gates writing: after uninstall, neither record nor a message writes anything.
    bool installed = false;
};

State &state()
{
    static State s;
    return s;
}

const char *label(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return "Warning:";
    case QtCriticalMsg:
        return "Critical:";
    case QtFatalMsg:
        return "Fatal:";
    default:
        // Debug and info messages get no label, so they are only passed on.
        return nullptr;
    }
}

// Under s.mutex.
void append(State &s, const char *typeLabel, const char *sourceFile, int sourceLine, const QString &message)
{
    if (!s.installed)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    if (now.date() != s.lastDay) {
        s.lastDay = now.date();
        DailyLog::prune(s.folder, s.lastDay);
    }
    QFile file(DailyLog::filePath(s.folder, s.lastDay));
    // Opened per line and closed on return, so each line is handed to the file before the next; a
    // failed open drops the line.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString where = QStringLiteral("File:(%1) Line:(%2)")
                              .arg(QString::fromUtf8(sourceFile ? sourceFile : ""))
                              .arg(sourceLine);
    const QString line =
        QStringLiteral("%1 %2 %3 %4")
            .arg(QLatin1String(typeLabel), where, message,
                 QStringLiteral("(%1)").arg(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd"))));
    file.write(line.toUtf8() + "\r\n");
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A warning raised while writing the file must not come back here.
    thread_local bool writing = false;
    State &s = state();
    QtMessageHandler previous = nullptr;
    // When re-entered on this thread, the message skips the file and only reaches the previous
    // handler.
    if (!writing) {
        writing = true;
        std::lock_guard<std::mutex> lock(s.mutex);
        previous = s.previous;
        const char *type_label = label(type);
        if (type_label)
            append(s, type_label, context.file, context.line, message);
        writing = false;
    } else {
        previous = s.previous;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

namespace DailyLog
{

QString filePath(const QString &folder, const QDate &day)
{
    return QDir(folder).filePath(day.toString(kDayFormat) + QStringLiteral(".txt"));
}

int prune(const QString &folder, const QDate &today, int keepDays)
{
    static const QRegularExpression daily(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\.txt$"));
    // Example: keepDays 7 with today the 10th keeps the 4th to the 10th and removes the 3rd and
    // earlier.
    const QDate oldestKept = today.addDays(-(keepDays - 1));
    int removed = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = daily.match(name);
        // Copies of damaged databases go with the logs of their day.
        const QDate day = m.hasMatch() ? QDate::fromString(m.captured(1), kDayFormat)
                                       : DatabaseCheck::copyTime(name).date();
        // A name without a valid date is kept.
        if (day.isValid() && day < oldestKept && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

void install(const QString &folder)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folder = folder;
    s.lastDay = QDate(); // prunes with the first message of the day
    // A second install only changes the folder; the handler is not chained twice.
    if (s.installed)
        return;
    s.installed = true;
    s.previous = qInstallMessageHandler(handler);
    // The first install prunes at once and records today, so that day's first message does not
    // prune again.
    s.lastDay = QDate::currentDate();
    prune(folder, s.lastDay);
}

void record(const QString &line)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    append(s, "Info:", nullptr, 0, line);
}

void uninstall()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.installed)
        return;
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.installed = false;
}

} // namespace DailyLog
