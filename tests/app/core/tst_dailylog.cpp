// The daily log file: what goes in, from several threads, and how long the
// files are kept.

#include "DailyLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

namespace
{

// Decodes the whole file as UTF-8 and splits it on CRLF, so every entry must end in "\r\n". The
// empty piece after the last terminator is dropped: "a\r\nb\r\n" splits to "a", "b", "" and gives
// two lines. A file that cannot be opened gives an empty list, which the tests then see as zero
// lines.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Creates or empties the file and writes one CRLF line; the prune tests only care that a file of
// this name exists. A failed open marks the test failed and returns from this helper.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x\r\n");
}

} // namespace

class tst_DailyLog : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Built afresh from the current date on each call, under the temporary folder.
    QString todayFile() const { return DailyLog::filePath(m_dir.path(), QDate::currentDate()); }

private slots:
    // Every test starts from an empty folder and an installed log. Old files are removed before
    // install because install prunes this folder and the tests count what it holds.
    void init()
    {
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
        DailyLog::install(m_dir.path());
    }
    // Uninstalls so no test's handler outlives it; nothingAfterUninstall has already uninstalled,
    // so this second call must do no harm.
    void cleanup() { DailyLog::uninstall(); }

    void fileIsNamedAfterTheDay()
    {
        // Only the file name is compared, so the relative "log" folder does not matter: ISO date
        // plus ".txt".
        QCOMPARE(QFileInfo(DailyLog::filePath("log", QDate(2026, 3, 9))).fileName(),
                 QStringLiteral("2026-03-09.txt"));
    }

    // Debug and info stay out, so exactly two lines are expected, in the order they were logged.
    // The warning line carries a "File:(" prefix and the message followed by " (".
    void warningsAndFailuresGoToTheFileDebugDoesNot()
    {
        qDebug("routine detail");
        qInfo("routine info");
        qWarning("exposure not stored: images/ not writable");
        qCritical("database unreadable");
        const QStringList lines = linesOf(todayFile());
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("Warning: File:("), qPrintable(lines[0]));
        QVERIFY(lines[0].contains(" exposure not stored: images/ not writable ("));
        QVERIFY(lines[1].startsWith("Critical: "));
        QVERIFY(lines[1].contains("database unreadable"));
        // Ends with the time in brackets, e.g. "(2026-12-16 15:40:01 Wed)".
        QVERIFY(QRegularExpression("\\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+\\)$")
                    .match(lines[1])
                    .hasMatch());
    }

    // init left the folder empty and install did not create today's file, so any file found here
    // could only come from this warning.
    void nothingAfterUninstall()
    {
        DailyLog::uninstall();
        qWarning("after uninstall");
        QVERIFY(!QFile::exists(todayFile()));
    }

    // 6 threads × 150 warnings give 900 lines. Each must match the whole pattern and the 900
    // captured "thread t message i" texts must all differ, so torn, merged or lost lines show up
    // as a bad line or a short count.
    void linesFromManyThreadsStayWhole()
    {
        constexpr int threads = 6;
        constexpr int each = 150;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([t] {
                for (int i = 0; i < each; ++i)
                    qWarning("thread %d message %d end", t, i);
            });
        for (auto &w : workers)
            w.join();
        const QStringList lines = linesOf(todayFile());
        QCOMPARE(lines.size(), threads * each);
        QSet<QString> seen;
        const QRegularExpression whole("^Warning: .* (thread \\d+ message \\d+) end \\(.*\\)$");
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = whole.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            seen.insert(m.captured(1));
        }
        QCOMPARE(seen.size(), threads * each);
    }

    // Kept 30 days: the file of 29 days ago stays, that of 30 days ago goes.
    // Files that are not daily logs (kept frames, notes) are never touched.
    void pruneKeepsThirtyDays()
    {
        // A fixed day makes the ages exact: 2026-11-17 is 29 days before and stays, 2026-11-16 is
        // 30 days before and goes. A later date, another extension, another name and month 13 are
        // all kept.
        const QDate today(2026, 12, 16);
        const QStringList kept = {"2026-12-16.txt", "2026-11-17.txt", "2026-12-17.txt",
                                  "notes.txt",      "2025-01-01.bmp", "unrecorded-2025-01-01-101010.bmp",
                                  "2025-13-40.txt"};
        const QStringList removed = {"2026-11-16.txt", "2026-11-15.txt", "2020-02-29.txt"};
        for (const QString &name : kept + removed)
            touch(m_dir.filePath(name));
        // prune returns how many files it removed, here 3.
        QCOMPARE(DailyLog::prune(m_dir.path(), today), removed.size());
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(m_dir.filePath(name)), qPrintable(name));
        for (const QString &name : removed)
            QVERIFY2(!QFile::exists(m_dir.filePath(name)), qPrintable(name));
    }

    void installPrunesOldFiles()
    {
        // Uninstalls first, so the file 40 days old is made while nothing runs and only the fresh
        // install can delete it.
        DailyLog::uninstall();
        const QString old = DailyLog::filePath(m_dir.path(), QDate::currentDate().addDays(-40));
        touch(old);
        DailyLog::install(m_dir.path());
        QVERIFY(!QFile::exists(old));
    }
};

QTEST_GUILESS_MAIN(tst_DailyLog)
#include "tst_dailylog.moc"
