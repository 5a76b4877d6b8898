#include "AppShutdown.h"
#include "ConfigDatabase.h"
#include "DailyLog.h"
#include "DatabaseCheck.h"
#include "Localconfig.h"
#include "Login.h"
#include "PrivateFiles.h"
#include "RestartRequest.h"
#include "StartNotice.h"
#include "Startup.h"

#include <QApplication>
#include <QDateTime>
#include <QLockFile>
#include <QMessageBox>
#include <QDebug>
#include <QSharedMemory>

int main(int argc, char *argv[])
{
    Startup::prepareFramework();
    QApplication app(argc, argv);
    Startup::createWorkFolders();
    DailyLog::install(QStringLiteral("log"));
    PrivateFiles::restrictExisting();

    // Both held until main returns. The segment's key depends on the
    // temporary folder; the lock file does not.
    QSharedMemory instance(QStringLiteral("kvsm"));
    QLockFile workDirLock(Startup::lockFilePath());
    if (!Startup::acquireSingleInstance(instance) || !Startup::lockWorkingDirectory(workDirLock)) {
        StartNotice::alreadyRunning()->exec();
        return 0;
    }

    // The language lives in the configuration database: read it only when
    // that file is sound, so the notice below can be translated.
    if (DatabaseCheck::check(ConfigDatabase::filePath()).state != DatabaseCheck::State::Damaged) {
        auto *config = new Localconfig; // lives until the process ends
        Startup::installStoredTranslation(app, *config);
    }
    const QString damaged = Startup::damagedDatabaseNotice(QDateTime::currentDateTime());
    if (!damaged.isEmpty()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("Startup", "数据库错误"), damaged,
                              QMessageBox::Ok);
        return 1;
    }

    auto *login = new Login; // builds the main window once shown; lives until the process ends
    login->show();
    QApplication::setQuitOnLastWindowClosed(true);

    // Every end of the event loop passes through the one shutdown, also when
    // the last window closed without it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { AppShutdown::run(); });
    const int code = QApplication::exec();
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
