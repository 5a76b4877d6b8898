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

bool StartSequence::stopped() const
{
    return TerminationSignals::pending() != 0;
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

StartSequence::Verdict StartSequence::run(const QDateTime &now, int lockWaitMs)
{
    const std::function<bool()> stop = [this] { return stopped(); };
    auto verdict = [this](Verdict::Kind kind, Step step, const QString &title = QString(),
                          const QString &text = QString()) {
        if (kind == Verdict::Kind::Ended)
            qWarning() << "ending on signal" << TerminationSignals::pending()
                       << "during the start, at its step" << stepName(step);
        return Verdict{kind, step, title, text, QString()};
    };
    auto enter = [this](Step step) {
        m_stepsRun << step;
        return !stopped();
    };
    auto configSound = [&] {
        return DatabaseCheck::check(ConfigDatabase::filePath(), false, lockWaitMs, stop).state ==
               DatabaseCheck::State::Sound;
    };

    if (!enter(Step::Lock))
        return verdict(Verdict::Kind::Ended, Step::Lock);
    if (!Startup::acquireSingleInstance(m_instance))
        return verdict(Verdict::Kind::AlreadyRunning, Step::Lock);
    const Startup::Lock lock = Startup::lockWorkingDirectory(m_workDirLock);
    if (lock == Startup::Lock::HeldByOther)
        return verdict(Verdict::Kind::AlreadyRunning, Step::Lock);
    if (lock != Startup::Lock::Taken) {
        qWarning() << "working folder cannot take the lock file:" << QDir::currentPath() << int(lock);
        const bool sound = configSound();
        if (stopped())
            return verdict(Verdict::Kind::Ended, Step::Language);
        installLanguage(sound);
        return verdict(Verdict::Kind::Refused, Step::Lock, Startup::lockNoticeTitle(),
                       Startup::lockNotice(lock));
    }

    // An import cut short is finished or undone before anything reads or
    // tidies images/ (this instance holds the lock, so no import runs now).
    if (!enter(Step::ImportRecovery))
        return verdict(Verdict::Kind::Ended, Step::ImportRecovery);
    const ImportOutcome import = m_hooks.recoverImport ? m_hooks.recoverImport() : ImportOutcome{};
    if (!import.settled) {
        // A half-restored set is neither checked nor touched: a missing main
        // database there must not be made anew.
        if (!enter(Step::Language))
            return verdict(Verdict::Kind::Ended, Step::Language);
        const bool sound = configSound();
        if (stopped())
            return verdict(Verdict::Kind::Ended, Step::Language);
        installLanguage(sound);
        return verdict(Verdict::Kind::Refused, Step::ImportRecovery,
                       import.title ? import.title() : QString(), import.text ? import.text() : QString());
    }

    if (!enter(Step::FolderCheck))
        return verdict(Verdict::Kind::Ended, Step::FolderCheck);
    const Startup::Problems problems = Startup::checkWorkingFolder(now, lockWaitMs, stop);
    if (!enter(Step::Language))
        return verdict(Verdict::Kind::Ended, Step::Language);
    const QString config = QFileInfo(ConfigDatabase::filePath()).absoluteFilePath();
    installLanguage(!problems.configUnreadable && !problems.inUse.contains(config));
    if (!problems.isEmpty()) {
        // After a data import the replaced files are the way back.
        const QString backup = m_hooks.importBackupNote ? m_hooks.importBackupNote() : QString();
        const QString text = Startup::noticeText(problems);
        return verdict(Verdict::Kind::Refused, Step::FolderCheck, Startup::noticeTitle(problems),
                       backup.isEmpty() ? text : text + QStringLiteral("\n\n") + backup);
    }

    if (!enter(Step::Tidy))
        return verdict(Verdict::Kind::Ended, Step::Tidy);
    if (m_hooks.tidyDataSet)
        m_hooks.tidyDataSet(now);
    // Numbered images are judged against the rows only when there were rows
    // to judge by: a new database beside old images says nothing of them.
    const bool hadRows = QFileInfo(MainDatabase::filePath()).size() > 0;
    const QString images = QFileInfo(MainDatabase::filePath()).path();
    ImageLeftovers::tidy(images, hadRows ? MainDatabase().recordedImageNames().ifRead() : std::nullopt);

    if (!enter(Step::InterruptedRun))
        return verdict(Verdict::Kind::Ended, Step::InterruptedRun);
    InterruptedRun::keepUnstoredFrame(images);
    InterruptedRun::reportUncorrected(images);

    // Only with a readable database, so that no folder is given away for a
    // failed read; the hook settles once per reports folder.
    if (!enter(Step::ReportFolders))
        return verdict(Verdict::Kind::Ended, Step::ReportFolders);
    QString notice;
    if (m_hooks.settleReportFolders && MainDatabase().getMaxResultId().done()) {
        QString why;
        if (!m_hooks.settleReportFolders(&why)) {
            qWarning() << "report folders not settled:" << why;
            notice =
                QCoreApplication::translate(
                    "StartSequence", "有旧的报告文件夹未能整理，其中的报告暂不显示。下次启动时将重试。") +
                QLatin1Char('\n') + why;
        }
    }
    if (stopped())
        return verdict(Verdict::Kind::Ended, Step::ReportFolders);
    Verdict started = verdict(Verdict::Kind::Start, Step::ReportFolders);
    started.notice = notice;
    return started;
}

void StartSequence::release()
{
    m_instance.detach();
    m_workDirLock.unlock();
}

bool StartSequence::mainDatabasePatient(const QString &id, QString *name, QString *created)
{
    bool isNumber = false;
    const int number = id.toInt(&isNumber);
    if (!isNumber)
        return false;
    const DbRead<QJsonObject> read = MainDatabase().getPatientInfo(number);
    const QJsonObject &info = read.value;
    if (!read || info.value(QStringLiteral("id")).toInt() != number)
        return false;
    *name = info.value(QStringLiteral("name")).toString();
    *created = info.value(QStringLiteral("created_at")).toString();
    return true;
}
