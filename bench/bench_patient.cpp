// Patient manager list speed: the "all patients" list of one doctor, filled
// into the model and laid out by the view, and a search among them; opening
// the manager, a star and a search miss as the user waits on them, each with
// its ratio to reading the same rows with a bare prepared statement.

#include "BenchMain.h"
#include "BenchMust.h"
#include "Model.h"
#include "Patient.h"
#include "message.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kSizes[] = {20000, 100000};

QString doctorOf(int count)
{
    return QStringLiteral("138%1").arg(count, 8, 10, QLatin1Char('0'));
}

// One working directory with one main database: a doctor per list size, each
// with that many patients (the other doctors' rows must not slow a list).
struct Database {
    QTemporaryDir dir;
    std::unique_ptr<Model> model;

    Database()
    {
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("images"));
        QFile::copy(QStringLiteral(BENCH_RUN_DIR "/settings.ini"), QStringLiteral("settings.ini"));
        model = std::make_unique<Model>();
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
        db.transaction();
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO patients(phone, doctor_phone, doctor, nurse, name, gender, birthday, "
                "allergic, star, created_at, late_time) "
                "VALUES(?, ?, '', '', ?, 1, '1990-01-01', '', ?, ?, ?)"));
            const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
            for (int count : kSizes) {
                for (int i = 0; i < count; ++i) {
                    const QString when =
                        start.addSecs(-i * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                    q.addBindValue(QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0')));
                    q.addBindValue(doctorOf(count));
                    q.addBindValue(QStringLiteral("patient %1-%2").arg(count).arg(i));
                    q.addBindValue(i % 7 == 0 ? 1 : 0);
                    q.addBindValue(when);
                    q.addBindValue(when);
                    q.exec();
                }
            }
        }
        db.commit();
        db.close();
    }
};

struct Fixture {
    std::unique_ptr<Patient> window;

    explicit Fixture(int count)
    {
        window = std::make_unique<Patient>();
        window->setDoctorPhone(doctorOf(count));
        window->show();
        QCoreApplication::processEvents();
    }

    QTableView *list() const { return window->findChild<QTableView *>(QStringLiteral("patient_list")); }

    // Laid out and painted as the user would see it.
    void settle() const
    {
        QCoreApplication::processEvents();
        QTableView *view = list();
        view->doItemsLayout();
        benchmark::DoNotOptimize(view->verticalScrollBar()->maximum());
        benchmark::DoNotOptimize(view->viewport()->grab());
    }
};

// Built once; released before the application object goes.
std::unique_ptr<Database> database;
std::map<int, std::unique_ptr<Fixture>> fixtures;

Fixture &fixture(int count)
{
    if (!database)
        database = std::make_unique<Database>();
    auto &f = fixtures[count];
    if (!f)
        f = std::make_unique<Fixture>(count);
    return *f;
}

void BM_AllPatientsList(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    QListView *filters = f.window->findChild<QWidget *>(QStringLiteral("classify"))->findChild<QListView *>();
    const QModelIndex all = filters->model()->index(3, 0);
    for (auto _ : state) {
        f.window->classifyItem(all);
        f.settle();
    }
    if (f.list()->model()->rowCount() != state.range(0))
        state.SkipWithError("wrong row count");
    state.counters["rows"] = f.list()->model()->rowCount();
}
BENCHMARK(BM_AllPatientsList)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The database's share of the list above.
void BM_AllPatientsQuery(benchmark::State &state)
{
    fixture(int(state.range(0)));
    const QString doctor = doctorOf(int(state.range(0)));
    for (auto _ : state) {
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        benchmark::DoNotOptimize(mustRead(
            database->model->getPatients(QStringLiteral("2020-01-26 00:00:00"), now, 30, 1, doctor)));
    }
}
BENCHMARK(BM_AllPatientsQuery)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Search(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    auto *line = f.window->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *button = f.window->findChild<QPushButton *>(QStringLiteral("SearchButton"));
    line->setText(QStringLiteral("patient %1-1000").arg(state.range(0)));
    for (auto _ : state) {
        button->click();
        f.settle();
    }
    if (f.list()->model()->rowCount() != 1)
        state.SkipWithError("search did not find exactly one patient");
}
BENCHMARK(BM_Search)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Resident set of this process in MB.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The baseline: the list's rows and four shown columns through one bare
// prepared statement, every value read.
double bareListQueryMs(const QString &doctor)
{
    const auto start = Clock::now();
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT id, name, late_time, phone FROM patients WHERE doctor_phone = ? AND "
                                 "late_time >= ? AND late_time <= ? ORDER BY late_time DESC, id DESC"));
        q.addBindValue(doctor);
        q.addBindValue(QStringLiteral("2020-01-26 00:00:00"));
        q.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        q.exec();
        qint64 sum = 0;
        while (q.next())
            sum += q.value(0).toInt() + q.value(1).toString().size() + q.value(2).toString().size() +
                   q.value(3).toString().size();
        benchmark::DoNotOptimize(sum);
    }
    db.close();
    return msSince(start);
}

// Runs the user's step and the baseline alternately; the step's time is the
// iteration time, the ratio of the medians is reported beside it.
template <typename Step> void timedAgainstBaseline(benchmark::State &state, Fixture &f, Step step)
{
    const QString doctor = doctorOf(int(state.range(0)));
    std::vector<double> steps;
    std::vector<double> bases;
    for (auto _ : state) {
        // The first step runs before any baseline query, so a cold first
        // query after start shows in first_ms instead of being warmed.
        if (!steps.empty())
            bases.push_back(bareListQueryMs(doctor));
        const auto start = Clock::now();
        step();
        f.settle();
        steps.push_back(msSince(start));
        state.SetIterationTime(steps.back() / 1000.0);
        if (bases.empty())
            bases.push_back(bareListQueryMs(doctor));
    }
    state.counters["first_ms"] = steps.front();
    state.counters["median_ms"] = median(steps);
    state.counters["bare_query_ms"] = median(bases);
    state.counters["ratio"] = median(steps) / std::max(median(bases), 1e-6);
    state.counters["rss_mb"] = residentMb();
}

// From the main window's request (as its manager button does) to the list
// painted with the first patient selected and shown in the pane.
void BM_OpenManager(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    const QString doctor = doctorOf(int(state.range(0)));
    timedAgainstBaseline(state, f, [&] {
        f.window->hide();
        f.window->setDoctorPhone(doctor);
        f.window->showNormal();
    });
    if (f.list()->model()->rowCount() != state.range(0) ||
        f.list()->selectionModel()->selectedRows().isEmpty())
        state.SkipWithError("list not shown with its first row selected");
}
BENCHMARK(BM_OpenManager)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// A star on the first patient of the whole list; the notice returns at once.
void BM_StarInPlace(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    f.window->setDoctorPhone(doctorOf(int(state.range(0))));
    auto *star = f.window->findChild<QPushButton *>(QStringLiteral("star"));
    message::setShowHook([](const QString &, int) {});
    timedAgainstBaseline(state, f, [&] { star->click(); });
    message::setShowHook(nullptr);
}
BENCHMARK(BM_StarInPlace)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// A search for a name nobody has: the notice, then the whole list again.
void BM_SearchMiss(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    auto *line = f.window->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *button = f.window->findChild<QPushButton *>(QStringLiteral("SearchButton"));
    line->setText(QStringLiteral("nobody by this name"));
    message::setShowHook([](const QString &, int) {});
    timedAgainstBaseline(state, f, [&] { button->click(); });
    message::setShowHook(nullptr);
    if (f.list()->model()->rowCount() != state.range(0))
        state.SkipWithError("a miss must show the whole list");
}
BENCHMARK(BM_SearchMiss)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.after = [] {
        fixtures.clear();
        database.reset();
    };
    return setup;
}
