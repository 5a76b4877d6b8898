// Start to login window: a fresh process running the program's start-up up
// to the login window's first paint, against a minimal Qt Widgets program
// that shows one window, started alternately in the same run; and the first
// start, each round in a folder without databases, so both are made with
// their tables, default rows and the default account; and the main
// database's tables alone, as made now and as made before. Both are this
// program, started again with a mode argument; the time is from the start
// request to the child's report of its first paint. The single-instance
// segment is left out: another instance may be running on this machine.

#include "BenchMain.h"
#include "BenchMust.h"
#include "DbSchema.h"
#include "Login.h"
#include "MainDatabase.h"
#include "SqlStatement.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

QString self;

// Child side: reports the first paint of `window`, then leaves at once.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char **argv, bool login)
{
    if (login)
        Startup::prepareFramework();
    QApplication app(argc, argv);
    FirstPaint watch;
    if (login) {
        Startup::createWorkFolders();
        Login::openAtStart(app)->installEventFilter(&watch);
    } else {
        auto *window = new QWidget;
        window->resize(400, 300);
        window->installEventFilter(&watch);
        window->show();
    }
    return QApplication::exec();
}

double startMs(const QString &mode)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {mode});
    if (!child.waitForReadyRead(30000) || !child.readAll().startsWith("shown"))
        return -1;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(5000);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartToLoginWindow(benchmark::State &state)
{
    // The program's working folder: settings, languages and pictures.
    TestWorkDir dir(TestWorkDir::WithAll);
    copyFromRunDir(QStringLiteral("settings.ini"));
    std::vector<double> logins, minimals;
    for (auto _ : state) {
        const double minimal = startMs(QStringLiteral("--minimal-window"));
        const double login = startMs(QStringLiteral("--login-window"));
        if (minimal < 0 || login < 0) {
            state.SkipWithError("a child did not show its window");
            break;
        }
        minimals.push_back(minimal);
        logins.push_back(login);
        state.SetIterationTime(login / 1000.0);
    }
    state.counters["login_ms"] = median(logins);
    state.counters["minimal_ms"] = median(minimals);
    state.counters["ratio"] = median(logins) / std::max(median(minimals), 1e-6);
}
BENCHMARK(BM_StartToLoginWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// What the first start made, so the next round starts as the first again.
void removeDatabases()
{
    for (const QString &file :
         {QStringLiteral("VintrasolSQL_config.db"), QStringLiteral("images/VintrasolSQL.db")})
        for (const QString &suffix : {QString(), QStringLiteral("-journal")})
            QFile::remove(file + suffix);
}

void BM_FirstStartToLoginWindow(benchmark::State &state)
{
    TestWorkDir dir(TestWorkDir::WithAll);
    copyFromRunDir(QStringLiteral("settings.ini"));
    std::vector<double> logins, minimals;
    for (auto _ : state) {
        removeDatabases();
        const double minimal = startMs(QStringLiteral("--minimal-window"));
        const double login = startMs(QStringLiteral("--login-window"));
        if (minimal < 0 || login < 0 || !QFile::exists(QStringLiteral("images/VintrasolSQL.db"))) {
            state.SkipWithError("a child did not show its window or made no database");
            break;
        }
        minimals.push_back(minimal);
        logins.push_back(login);
        state.SetIterationTime(login / 1000.0);
    }
    state.counters["login_ms"] = median(logins);
    state.counters["minimal_ms"] = median(minimals);
    state.counters["ratio"] = median(logins) / std::max(median(minimals), 1e-6);
}
BENCHMARK(BM_FirstStartToLoginWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The main database's tables on an empty folder: as the program makes them
// (MainDatabase, one transaction) against each statement committed by
// itself as before, alternately in the same run. Arg 0: before, 1: now.
void BM_MainTablesOnAnEmptyFolder(benchmark::State &state)
{
    TestWorkDir dir(TestWorkDir::Plain);
    copyFromRunDir(QStringLiteral("settings.ini"));
    const bool asTheProgram = state.range(0) == 1;
    for (auto _ : state) {
        forgetDatabaseConnections();
        QFile::remove(MainDatabase::filePath());
        QElapsedTimer clock;
        clock.start();
        if (asTheProgram) {
            MainDatabase made;
        } else {
            // As before: each table looked for and made on its own, each
            // statement opening and closing the connection.
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("before"));
                db.setDatabaseName(MainDatabase::filePath());
                static const QRegularExpression table(QStringLiteral("^CREATE TABLE (\\w+)"));
                for (const QString &statement : MainDatabase::schemaStatements()) {
                    const QRegularExpressionMatch m = table.match(statement);
                    if (m.hasMatch())
                        must(DbSchema::createTableIfMissing(db, m.captured(1), statement));
                    else
                        must(execSql(db, "create index", statement));
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("before"));
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    forgetDatabaseConnections();
}
BENCHMARK(BM_MainTablesOnAnEmptyFolder)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.gui = false;
    setup.child = [](int argc, char **argv) {
        if (argc > 1 && std::strcmp(argv[1], "--login-window") == 0)
            return runChild(argc, argv, true);
        if (argc > 1 && std::strcmp(argv[1], "--minimal-window") == 0)
            return runChild(argc, argv, false);
        return -1;
    };
    setup.before = [] { self = QCoreApplication::applicationFilePath(); };
    return setup;
}
