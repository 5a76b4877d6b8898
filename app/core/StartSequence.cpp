#include "StartSequence.h"

#include "ConfigDatabase.h"
#include "ImageLeftovers.h"
#include "InterruptedRun.h"
#include "MainDatabase.h"
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <iterator>

StartSequence::StartSequence(QCoreApplication &app, Hooks hooks)
    : m_app(app), m_hooks(std::move(hooks)), m_instance(QStringLiteral("kvsm")),
      m_workDirLock(Startup::lockFilePath())
{
}

QString StartSequence::stepName(Step step)
{
    switch (step) {
    case Step::Lock:
        return QStringLiteral("lock");
    case Step::ImportRecovery:
        return QStringLiteral("import recovery");
    case Step::FolderCheck:
        return QStringLiteral("folder check");
    case Step::Language:
        return QStringLiteral("language");
    case Step::Tidy:
        return QStringLiteral("tidy");
    case Step::InterruptedRun:
        return QStringLiteral("interrupted run");
    case Step::ReportFolders:
        return QStringLiteral("report folders");
    }
    return QString();
}

// The order that keeps the user's data safe (see the header); each step
// is entered only while no termination signal is pending.
const StartSequence::StepEntry StartSequence::kSteps[] = {
    {Step::Lock, &StartSequence::takeLock},
    {Step::ImportRecovery, &StartSequence::recoverImport},
    {Step::FolderCheck, &StartSequence::checkFolder},
    {Step::Language, &StartSequence::chooseLanguage},
    {Step::Tidy, &StartSequence::tidy},
    {Step::InterruptedRun, &StartSequence::keepInterruptedRun},
    {Step::ReportFolders, &StartSequence::settleReportFolders},
};

StartSequence::Verdict StartSequence::run(const QDateTime &now, int lockWaitMs)
{
    Run state;
    state.now = now;
    state.lockWaitMs = lockWaitMs;
    for (const StepEntry &entry : kSteps) {
        if (!enter(entry.step))
            return verdict(Verdict::Kind::Ended, entry.step);
        if (std::optional<Verdict> stop = (this->*entry.work)(state))
            return *stop;
    }
    const Step last = kSteps[std::size(kSteps) - 1].step;
    if (stopped())
        return verdict(Verdict::Kind::Ended, last);
    Verdict started = verdict(Verdict::Kind::Start, last);
    started.notice = state.notice;
    return started;
}

bool StartSequence::stopped() const
{
    return TerminationSignals::pending() != 0;
}

bool StartSequence::enter(Step step)
{
    m_stepsRun << step;
    if (m_hooks.entering)
        m_hooks.entering(step);
    return !stopped();
}

StartSequence::Verdict StartSequence::verdict(Verdict::Kind kind, Step step, const QString &title,
                                              const QString &text)
{
    if (kind == Verdict::Kind::Ended)
        qWarning() << "ending on signal" << TerminationSignals::pending() << "during the start, at its step"
                   << stepName(step);
    return Verdict{kind, step, title, text, QString()};
}

bool StartSequence::configSound(const Run &run) const
{
    const std::function<bool()> stop = [this] { return stopped(); };
    return DatabaseCheck::check(ConfigDatabase::filePath(), false, run.lockWaitMs, stop).state ==
           DatabaseCheck::State::Sound;
}

void StartSequence::installLanguage(bool configSound)
{
    // English when the configuration cannot be trusted or is held by another
    // program: its language is unknown then, and reading it would wait.
    if (configSound) {
        ConfigDatabase config;
        Startup::installStoredTranslation(m_app, config);
    } else {
        Startup::installTranslation(m_app, Startup::translationFileFor(QStringLiteral("en")));
    }
}

bool StartSequence::installLanguageForRefusal(const Run &run)
{
    const bool sound = configSound(run);
    if (stopped())
        return false;
    installLanguage(sound);
    return true;
}

std::optional<StartSequence::Verdict> StartSequence::takeLock(Run &run)
{
    if (!Startup::acquireSingleInstance(m_instance))
        return verdict(Verdict::Kind::AlreadyRunning, Step::Lock);
    const Startup::Lock lock = Startup::lockWorkingDirectory(m_workDirLock);
    if (lock == Startup::Lock::HeldByOther)
        return verdict(Verdict::Kind::AlreadyRunning, Step::Lock);
    if (lock == Startup::Lock::Taken)
        return std::nullopt;
    qWarning() << "working folder cannot take the lock file:" << QDir::currentPath() << int(lock);
    if (!installLanguageForRefusal(run))
        return verdict(Verdict::Kind::Ended, Step::Language);
    return verdict(Verdict::Kind::Refused, Step::Lock, Startup::lockNoticeTitle(), Startup::lockNotice(lock));
}

// An import cut short is finished or undone before anything reads or tidies
// images/ (this instance holds the lock, so no import runs now).
std::optional<StartSequence::Verdict> StartSequence::recoverImport(Run &run)
{
    const ImportOutcome import = m_hooks.recoverImport ? m_hooks.recoverImport() : ImportOutcome{};
    if (import.settled)
        return std::nullopt;
    // A half-restored set is neither checked nor touched: a missing main
    // database there must not be made anew.
    if (!enter(Step::Language) || !installLanguageForRefusal(run))
        return verdict(Verdict::Kind::Ended, Step::Language);
    return verdict(Verdict::Kind::Refused, Step::ImportRecovery, import.title ? import.title() : QString(),
                   import.text ? import.text() : QString());
}

std::optional<StartSequence::Verdict> StartSequence::checkFolder(Run &run)
{
    run.problems = Startup::checkWorkingFolder(run.now, run.lockWaitMs, [this] { return stopped(); });
    return std::nullopt;
}

// The folder check's refusal waits for the language, so that it is told in
// the user's own.
std::optional<StartSequence::Verdict> StartSequence::chooseLanguage(Run &run)
{
    const QString config = QFileInfo(ConfigDatabase::filePath()).absoluteFilePath();
    installLanguage(!run.problems.configUnreadable && !run.problems.inUse.contains(config));
    if (run.problems.isEmpty())
        return std::nullopt;
    // After a data import the replaced files are the way back.
    const QString backup = m_hooks.importBackupNote ? m_hooks.importBackupNote() : QString();
    const QString text = Startup::noticeText(run.problems);
    return verdict(Verdict::Kind::Refused, Step::FolderCheck, Startup::noticeTitle(run.problems),
                   backup.isEmpty() ? text : text + QStringLiteral("\n\n") + backup);
}

std::optional<StartSequence::Verdict> StartSequence::tidy(Run &run)
{
    if (m_hooks.tidyDataSet)
        m_hooks.tidyDataSet(run.now);
    // Numbered images are judged against the rows only when there were rows
    // to judge by: a new database beside old images says nothing of them.
    const bool hadRows = QFileInfo(MainDatabase::filePath()).size() > 0;
    const QString images = QFileInfo(MainDatabase::filePath()).path();
    ImageLeftovers::tidy(images, hadRows ? MainDatabase().recordedImageNames().ifRead() : std::nullopt);
    return std::nullopt;
}

std::optional<StartSequence::Verdict> StartSequence::keepInterruptedRun(Run &)
{
    const QString images = QFileInfo(MainDatabase::filePath()).path();
    InterruptedRun::keepUnstoredFrame(images);
    InterruptedRun::reportUncorrected(images);
    return std::nullopt;
}

// Only with a readable database, so that no folder is given away for a
// failed read; the hook settles once per reports folder.
std::optional<StartSequence::Verdict> StartSequence::settleReportFolders(Run &run)
{
    if (!m_hooks.settleReportFolders || !MainDatabase().getMaxResultId().done())
        return std::nullopt;
    QString why;
    if (!m_hooks.settleReportFolders(&why)) {
        run.notice =
            QCoreApplication::translate("StartSequence",
                                        "有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。") +
            QLatin1Char('\n') + why;
    }
    return std::nullopt;
}

void StartSequence::release()
{
    m_instance.detach();
    m_workDirLock.unlock();
}

DbRead<std::optional<StartSequence::StoredPatient>> StartSequence::mainDatabasePatient(const QString &id)
{
    using Found = DbRead<std::optional<StoredPatient>>;
    bool isNumber = false;
    const int number = id.toInt(&isNumber);
    if (!isNumber)
        return Found(std::nullopt);
    const DbRead<QJsonObject> read = MainDatabase().getPatientInfo(number);
    const std::optional<QJsonObject> found = read.ifRead();
    if (!found)
        return Found::failed(read.result);
    const QJsonObject &info = *found;
    if (info.value(QStringLiteral("id")).toInt() != number)
        return Found(std::nullopt);
    return Found(StoredPatient{info.value(QStringLiteral("name")).toString(),
                               info.value(QStringLiteral("created_at")).toString()});
}
