#include "AppShutdown.h"
#include "Localconfig.h"
#include "Login.h"
#include "RestartRequest.h"
#include "Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QDebug>
#include <QSharedMemory>

int main(int argc, char *argv[])
{
    Startup::prepareFramework();
    QApplication app(argc, argv);
    Startup::createWorkFolders();

    // Held until main returns.
    QSharedMemory instance(QStringLiteral("kvsm"));
    if (!Startup::acquireSingleInstance(instance)) {
        QMessageBox::information(nullptr, QStringLiteral("Warning"),
                                 QStringLiteral("Application is alreadly running!"), QMessageBox::Ok);
        return 0;
    }

    auto *config = new Localconfig; // lives until the process ends
    Startup::installStoredTranslation(app, *config);

    auto *login = new Login; // builds the hidden main window; lives until the process ends
    login->show();
    QApplication::setQuitOnLastWindowClosed(true);

    // Every end of the event loop passes through the one shutdown, also when
    // the last window closed without it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { AppShutdown::run(); });
    const int code = QApplication::exec();
    AppShutdown::run();
    // A restored data set is read by a fresh instance; it may start only once
    // this one has let go of the single-instance segment.
    if (RestartRequest::requested()) {
        instance.detach();
        if (!RestartRequest::startNewInstance(QCoreApplication::applicationFilePath()))
            qWarning() << "restart: the new instance did not start";
    }
    return code;
}
