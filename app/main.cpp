#include "AppShutdown.h"
#include "DailyLog.h"
#include "Login.h"
#include "PrivateFiles.h"
#include "ProgramStart.h"
#include "RestartRequest.h"
#include "StartNotice.h"
#include "StartSequence.h"
#include "Startup.h"
#include "TerminationSignals.h"
#include "print_file_manager.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>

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
    PrivateFiles::restrictReports(PRINT::FILEMANAGER::print_file_manager::reportsFolder());

    StartSequence start(app, ProgramStart::hooks());
    const StartSequence::Verdict verdict = start.run(QDateTime::currentDateTime());
    // A session end during a box ends the start with the verdict's own code.
    switch (verdict.kind) {
    case StartSequence::Verdict::Kind::Start:
        if (!verdict.notice.isEmpty() &&
            !StartNotice::exec([&] { return StartNotice::warning(verdict.notice); }))
            return 0;
        break;
    case StartSequence::Verdict::Kind::AlreadyRunning:
        StartNotice::exec(&StartNotice::alreadyRunning);
        return 0;
    case StartSequence::Verdict::Kind::Refused:
        StartNotice::exec([&] { return StartNotice::refusal(verdict.title, verdict.text); });
        return 1;
    case StartSequence::Verdict::Kind::Ended:
        return 0;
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
        start.release();
        if (!RestartRequest::startNewInstance(QCoreApplication::applicationFilePath()))
            qWarning() << "restart: the new instance did not start";
    }
    return code;
}
