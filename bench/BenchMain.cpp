/*
 * The single main for every benchmark program: it reads that program's BenchSetup, runs its
 * optional child mode, builds the application, optionally moves into a temporary folder holding
 * images/, then runs the benchmarks between the before and after hooks.
 */
#include "BenchMain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char **argv)
{
    const BenchSetup setup = benchSetup();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pipeline and the windows log every frame and step.
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    if (setup.child) {
        const int code = setup.child(argc, argv);
        // A negative result means not a child run, so the benchmarks go on.
        if (code >= 0)
            return code;
    }
    if (setup.beforeApplication)
        setup.beforeApplication();
    std::unique_ptr<QCoreApplication> app;
    if (setup.gui)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTemporaryDir dir;
    if (setup.privateWorkDir && (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("images")) ||
                                 !QDir::setCurrent(dir.path())))
        return 1;
    // Runs after the application is built, which takes Qt's own arguments out of argc and argv, so
    // only benchmark flags remain to be checked.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (setup.before)
        setup.before();
    benchmark::RunSpecifiedBenchmarks(setup.reporter);
    benchmark::Shutdown();
    if (setup.after)
        setup.after();
    return 0;
}
