// Patient list and search over 100,000 patients of one doctor.
#include "BenchMain.h"
#include "BenchMust.h"
#include "Model.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Every row is inserted for one doctor, so BM_getPatients expects its list to hold exactly this
// many patients; changing the count changes that check too.
constexpr int kPatients = 100000;
const QString kDoctor = QStringLiteral("13800000001");

// Built once: a working directory with a filled main database. The rows go in
// through one transaction of our own; the program itself never needs that.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Model> model;

    Fixture()
    {
        // The fill connection below names the database by a path relative to the current
        // directory, so this directory must be current and "images" must exist before it opens.
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("images"));
        model = std::make_unique<Model>(); // creates the tables and indexes
        {
            // A separately named connection keeps the bulk insert off the model's own connection;
            // it is removed only after this block ends, because Qt wants every QSqlDatabase handle
            // for a connection gone before removeDatabase.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
            db.open();
            // One transaction means 100,000 inserts are committed once instead of once per
            // statement, which keeps building the fixture short.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO patients (phone, doctor_phone, doctor, nurse, name, gender, "
                               "birthday, allergic, star, created_at, late_time) "
                               "VALUES (?, ?, '', '', ?, 1, '1990-01-01', '', ?, ?, ?)"));
            for (int i = 1; i <= kPatients; ++i) {
                // Example: i = 12 gives "2024-01-13 12:12:00". Every generated time falls in 2024,
                // inside the range BM_getPatients asks for.
                const QString time = QStringLiteral("2024-%1-%2 %3:%4:00")
                                         .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                         .arg(i % 24, 2, 10, QLatin1Char('0'))
                                         .arg(i % 60, 2, 10, QLatin1Char('0'));
                // The phone is 139 followed by i padded to eight digits, so i = 12345 gives
                // "13900012345", one of the search keywords.
                q.addBindValue(QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0')));
                q.addBindValue(kDoctor);
                q.addBindValue(QStringLiteral("patient %1").arg(i));
                // Every tenth patient is starred.
                q.addBindValue(i % 10 == 0 ? 1 : 0);
                q.addBindValue(time);
                q.addBindValue(time);
                q.exec();
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }
};

// The function-local static is built on first call and then shared by both benchmarks; benchSetup
// makes that first call before any timing starts.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_getPatients(benchmark::State &state)
{
    Model &model = *fixture().model;
    for (auto _ : state) {
        const QJsonArray list = mustRead(model.getPatients(
            QStringLiteral("2020-01-26 00:00:00"), QStringLiteral("2999-01-01 00:00:00"), 30, 1, kDoctor));
        if (list.size() != kPatients)
            state.SkipWithError("wrong number of patients");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_getPatients)->Unit(benchmark::kMillisecond);

void BM_searchPatients(benchmark::State &state)
{
    Model &model = *fixture().model;
    // The keywords cycle through a full name, a full phone, a phone fragment and a word no row
    // contains.
    const QStringList keywords{QStringLiteral("patient 54321"), QStringLiteral("13900012345"),
                               QStringLiteral("000777"), QStringLiteral("nobody")};
    int i = 0;
    for (auto _ : state) {
        const QJsonArray found = mustRead(model.searchPatients(keywords.at(i++ % keywords.size()), kDoctor));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_searchPatients)->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    // Building the fixture in the before hook keeps the 100,000-row fill out of every timed
    // iteration.
    setup.before = fixture;
    return setup;
}
