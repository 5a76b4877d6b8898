#include "AppShutdown.h"
#include "ConfigDatabase.h"
#include "DailyLog.h"
#include "DatabaseCheck.h"
#include "ImageLeftovers.h"
#include "InterruptedRun.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "Localconfig.h"
#include "Login.h"
#include "MainDatabase.h"
#include "PrivateFiles.h"
#include "ReportFolder.h"
#include "RestartRequest.h"
#include "StartNotice.h"
#include "Startup.h"
#include "TerminationSignals.h"
#include "print_file_manager.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QSharedMemory>

namespace
{

// The installation's language, or English when the configuration database
// cannot be trusted: its language is unknown then.
void installLanguage(QApplication &app, bool configReadable)
{
    if (configReadable) {
        auto *config = new Localconfig; // lives until the process ends
        Startup::installStoredTranslation(app, *config);
    } else {
        Startup::installTranslation(app, Startup::translationFileFor(QStringLiteral("en")));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Startup::prepareFramework();
    QApplication app(argc, argv);
    // From here on a session end runs the shutdown in the event loop; during
    // a start notice it ends the notice and the start.
    TerminationSignals::install(&app, [](int signal) {
        qWarning() << "ending on signal" << signal;
        AppShutdown::run();
        QCoreApplication::quit();
    });
    PrivateFiles::narrowNewFiles();
    Startup::createWorkFolders();
    DailyLog::install(QStringLiteral("log"));
    PrivateFiles::restrictExisting();
    PrivateFiles::restrictReports(QCoreApplication::applicationDirPath() + QStringLiteral("/reportInfo"));

    // Both held until main returns. The segment's key depends on the
    // temporary folder; the lock file does not.
    QSharedMemory instance(QStringLiteral("kvsm"));
    QLockFile workDirLock(Startup::lockFilePath());
    if (!Startup::acquireSingleInstance(instance)) {
        StartNotice::alreadyRunning()->exec();
        return 0;
    }
    const Startup::Lock lock = Startup::lockWorkingDirectory(workDirLock);
    switch (lock) {
    case Startup::Lock::Taken:
        break;
    case Startup::Lock::HeldByOther:
        StartNotice::alreadyRunning()->exec();
        return 0;
    case Startup::Lock::FolderNotWritable:
    case Startup::Lock::DiskFull:
    case Startup::Lock::FileBlocked:
        qWarning() << "working folder cannot take the lock file:" << QDir::currentPath() << int(lock);
        installLanguage(app, DatabaseCheck::check(ConfigDatabase::filePath()).state ==
                                 DatabaseCheck::State::Sound);
        QMessageBox::critical(nullptr, Startup::lockNoticeTitle(), Startup::lockNotice(lock),
                              QMessageBox::Ok);
        return 1;
    }

    // A data import cut short is finished or undone before anything reads or
    // tidies images/ (this instance holds the lock, so no import runs now).
    const ImportJournal::Recovery recovery = ImportJournal::recover(QStringLiteral("images"));

    // Before anything opens a database, so a damaged one is never "repaired"
    // into an empty one.
    const QDateTime now = QDateTime::currentDateTime();
    const Startup::Problems problems = Startup::checkWorkingFolder(now);
    installLanguage(app, !problems.configUnreadable);
    if (recovery.state == ImportJournal::Recovery::State::Incomplete) {
        QMessageBox::critical(nullptr, ImportJournal::noticeTitle(), ImportJournal::noticeText(recovery),
                              QMessageBox::Ok);
        return 1;
    }
    if (!problems.isEmpty()) {
        // After a data import the replaced files are the way back.
        const QString backup = ImportBackup::startFailureNote(QStringLiteral("images"));
        const QString text = Startup::noticeText(problems);
        QMessageBox::critical(nullptr, Startup::noticeTitle(problems),
                              backup.isEmpty() ? text : text + QStringLiteral("\n\n") + backup,
                              QMessageBox::Ok);
        return 1;
    }
    for (const QString &removed : ImportBackup::pruneAfterSoundStart(QStringLiteral("images"), now))
        qInfo() << "removed the data kept from an earlier import:" << removed;
    // Numbered images are judged against the rows only when there were rows
    // to judge by: a new database beside old images says nothing of them.
    const bool hadRows = QFileInfo(MainDatabase::filePath()).size() > 0;
    const QString images = QFileInfo(MainDatabase::filePath()).path();
    ImageLeftovers::tidy(images, hadRows ? MainDatabase().recordedImageNames() : std::nullopt);
    InterruptedRun::keepUnstoredFrame(images);
    InterruptedRun::reportUncorrected(images);
    // Report folders from before identity markers get theirs while the
    // database is still the one they were written with (once; a readable
    // database only, so that no folder is given away for a failed read).
    if (MainDatabase().getMaxResultId() >= 0) {
        QString why;
        if (!ReportFolder::settleLegacyFolders(PRINT::FILEMANAGER::print_file_manager::applicationFolder() +
                                                   "/reportInfo",
                                               ReportFolder::mainDatabaseLookup(), &why))
            qWarning() << "report folders not settled:" << why;
    }

    auto *login = new Login; // builds the main window once shown; lives until the process ends
    login->show();
    QApplication::setQuitOnLastWindowClosed(true);

    // Every end of the event loop passes through the one shutdown, also when
    // the last window closed without it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { AppShutdown::run(); });
    const int code = TerminationSignals::caught() ? 0 : QApplication::exec();
    AppShutdown::run();
    // A restored data set is read by a fresh instance; it may start only once
    // this one has let go of the single-instance segment and the lock.
    if (RestartRequest::requested()) {
        instance.detach();
        workDirLock.unlock();
        if (!RestartRequest::startNewInstance(QCoreApplication::applicationFilePath()))
            qWarning() << "restart: the new instance did not start";
    }
    return code;
}
