#pragma once

#include "DbResult.h"
#include "Startup.h"

#include <QDateTime>
#include <QLockFile>
#include <QSharedMemory>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCoreApplication;

// The program's start before its first window, as named steps in the one
// order that keeps the user's data safe: the instance lock before anything
// writes; an import cut short settled before anything reads images/; the
// databases checked before anything opens them (a damaged one is never
// "repaired" into an empty one); the language read only from a
// configuration known sound; then the leftovers of a kill tidied and old
// report folders settled while the database is still the one they were
// written with. A termination signal ends the start between steps and
// during a database lock wait. Widget-free: the shell shows the verdict.
// GUI thread, once per process.
class StartSequence
{
public:
    enum class Step { Lock, ImportRecovery, FolderCheck, Language, Tidy, InterruptedRun, ReportFolders };
    // The step's name, for the log.
    static QString stepName(Step step);

    struct Verdict {
        enum class Kind {
            Start,          // show the first window
            AlreadyRunning, // another instance holds the working folder
            Refused,        // show title and text, then end with exit code 1
            Ended,          // a termination signal arrived; end quietly
        };
        Kind kind = Kind::Start;
        Step step = Step::Lock; // the step that decided (the last one run for Start)
        QString title;          // Refused: in the installed language
        QString text;
        // Start: what the user must hear before the first window (a step
        // that failed without stopping the start), or empty.
        QString notice;
    };

    // An import cut short or failed, as its recovery left it.
    struct ImportOutcome {
        bool settled = true; // false: the old set could not be put back
        // The refusal's title and text when not settled, translated once the
        // language is installed.
        std::function<QString()> title;
        std::function<QString()> text;
    };
    // The steps of the subsystems above this folder, given by the shell.
    struct Hooks {
        std::function<ImportOutcome()> recoverImport;
        // The line naming the data kept from the last import, for a refusal.
        std::function<QString()> importBackupNote;
        // After a sound check: old import backups, the database copies of
        // killed exports, the temporaries of killed report and template saves.
        std::function<void(const QDateTime &now)> tidyDataSet;
        // Gives report folders from before identity markers theirs; false
        // with the folder and the cause as the user is told them when a
        // marker could not be written (the start goes on, with a notice).
        std::function<bool(QString *why)> settleReportFolders;
        // Told as each step is entered, before the step looks for a
        // termination signal, so that one can be raised exactly there.
        std::function<void(Step step)> entering;
    };

    StartSequence(QCoreApplication &app, Hooks hooks);

    // Runs the steps up to the first that stops the start. now names kept
    // copies and unrecorded frames; lockWaitMs bounds each database lock wait.
    Verdict run(const QDateTime &now, int lockWaitMs = DatabaseCheck::kLockWaitMs);
    // The steps run so far, in order.
    QList<Step> stepsRun() const { return m_stepsRun; }
    // Lets go of the single-instance segment and the working folder's lock,
    // so that a new instance can start before this one ends.
    void release();

    // A patient as the report folders name it: name and patients.created_at.
    struct StoredPatient {
        QString name;
        QString created;
    };
    // The patient of an id in the program's main database (a connection of
    // the calling thread); read as none when it holds no such patient or the
    // text is no number, a failed read when it could not be read.
    static DbRead<std::optional<StoredPatient>> mainDatabasePatient(const QString &id);

private:
    // What one run carries from step to step.
    struct Run {
        QDateTime now;
        int lockWaitMs = DatabaseCheck::kLockWaitMs;
        Startup::Problems problems; // the folder check's, for the language step
        QString notice;
    };
    // A step's work: a verdict that stops the start, or none to go on.
    using StepWork = std::optional<Verdict> (StartSequence::*)(Run &run);
    struct StepEntry {
        Step step;
        StepWork work;
    };
    static const StepEntry kSteps[];

    std::optional<Verdict> takeLock(Run &run);
    std::optional<Verdict> recoverImport(Run &run);
    std::optional<Verdict> checkFolder(Run &run);
    std::optional<Verdict> chooseLanguage(Run &run);
    std::optional<Verdict> tidy(Run &run);
    std::optional<Verdict> keepInterruptedRun(Run &run);
    std::optional<Verdict> settleReportFolders(Run &run);

    bool stopped() const;
    // Records the step; false when a termination signal is pending.
    bool enter(Step step);
    static Verdict verdict(Verdict::Kind kind, Step step, const QString &title = QString(),
                           const QString &text = QString());
    bool configSound(const Run &run) const;
    void installLanguage(bool configSound);
    // The language for a refusal decided before the language step; false
    // when a signal arrived during the configuration's check.
    bool installLanguageForRefusal(const Run &run);

    QCoreApplication &m_app;
    Hooks m_hooks;
    // Held until the process ends (or release). The segment's key depends on
    // the temporary folder; the lock file does not.
    QSharedMemory m_instance;
    QLockFile m_workDirLock;
    QList<Step> m_stepsRun;
};
