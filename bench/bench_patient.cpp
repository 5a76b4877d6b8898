// Patient manager list speed: the "all patients" list of one doctor, filled
// into the model and laid out by the view, and a search among them.

#include "Model.h"
#include "Patient.h"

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
#include <map>
#include <memory>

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
        benchmark::DoNotOptimize(
            database->model->getPatients(QStringLiteral("2020-01-26 00:00:00"), now, 30, 1, doctor));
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixtures.clear();
    database.reset();
    return 0;
}
