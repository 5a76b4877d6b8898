// Resident memory over a day's worth of exposures on one patient: 300 shots
// of each simulated sensor type (K1, K1.5, K2, XV), each one stored and shown
// in the main window (offscreen) before the next. Reported: resident memory
// before the first shot, after the first ten (caches and pools filled), and
// after the last, and the growth per shot over the rest. EXPOSURE_MEMORY_SHOTS
// sets another count (a full run of one type takes about 20 minutes).
// Then a day of many patients with a few shots each, on each type, and 200
// patients chosen one after another, each with a few sensor-sized images.

#include "BenchMain.h"
#include "BenchMust.h"
#include "ExposureDay.h"
#include "Model.h"
#include "Patient.h"
#include "PatientListModel.h"
#include "Reading.h"
#include "Startup.h"
#include "TestWorkDir.h"
#include "XvDetectorApi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{

constexpr int kWarmUp = 10;
constexpr int kPatients = 200;
constexpr int kImagesPerPatient = 3;

int shotCount()
{
    bool ok = false;
    const int shots = qEnvironmentVariableIntValue("EXPOSURE_MEMORY_SHOTS", &ok);
    return ok && shots > kWarmUp ? shots : 300;
}

// Resident memory in MB, from the kernel's own account.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// What the program holds from the allocator, in MB: the resident figure less
// this is what the allocator keeps without use. -1 where it cannot be read.
double heapInUseMb()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return -1;
#endif
}

// What the thumbnail column holds, which grows with the patient's images by
// design and goes with the patient.
double thumbnailMb(const Reading &w)
{
    qint64 bytes = 0;
    for (const QLabel *label : w.thumbnailLabels()) {
        const QPixmap picture = label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
        bytes += qint64(picture.width()) * picture.height() * picture.depth() / 8;
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Waits until the sensor is armed again; false after 30 s.
bool armed(Reading &w)
{
    QElapsedTimer wait;
    wait.start();
    while (!w.isExposing() && wait.elapsed() < 30000)
        QTest::qWait(10);
    return w.isExposing();
}

// One shot, until its image is in the list and the sensor armed again.
bool shoot(Reading &w, void (*fire)(int32_t))
{
    const int expected = w.imageList().size() + 1;
    fire(0);
    QElapsedTimer wait;
    wait.start();
    while (w.imageList().size() < expected && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The success notice ends before the next shot, as at the chair.
    QTest::qWait(1200);
    return w.imageList().size() == expected && armed(w);
}

// The sensor types by the benchmark's argument.
const char *const kSensorTypes[] = {"K1", "K1.5", "K2", "XV"};

void BM_ResidentMemoryOver300Exposures(benchmark::State &state)
{
    const QString type = QLatin1String(kSensorTypes[state.range(0)]);
    state.SetLabel(type.toStdString());
    TestWorkDir dir(TestWorkDir::WithPictures);
    resetDatabases();
    auto model = std::make_unique<Model>();
    const int patient = prepareExposureDay(*model, type);
    std::unique_ptr<Reading> w = showExposureWindow();
    if (!w) {
        state.SkipWithError("main window not exposed");
        return;
    }
    if (!armForTooth36(*w, patient)) {
        state.SkipWithError("simulated sensor not ready");
        return;
    }
    QLibrary lib(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    auto fire = type == QLatin1String("XV") ? +[](int32_t kind) { xvSimFire(kind); }
                                            : reinterpret_cast<void (*)(int32_t)>(lib.resolve("FpdSimFire"));

    const int kShots = shotCount();
    for (auto _ : state) {
        const double start = residentMb();
        double warm = start, warmThumbnails = 0;
        for (int shot = 1; shot <= kShots; ++shot) {
            if (!shoot(*w, fire)) {
                state.SkipWithError(qPrintable(QStringLiteral("shot %1 not stored").arg(shot)));
                return;
            }
            if (shot == kWarmUp) {
                warm = residentMb();
                warmThumbnails = thumbnailMb(*w);
            }
        }
        const double end = residentMb();
        state.counters["rss_start_mb"] = start;
        state.counters["rss_after_10_mb"] = warm;
        state.counters["rss_end_mb"] = end;
        const double thumbnails = thumbnailMb(*w) - warmThumbnails;
        state.counters["thumbnails_mb"] = thumbnailMb(*w);
        state.counters["growth_kb_per_shot"] = (end - warm) * 1024.0 / (kShots - kWarmUp);
        state.counters["growth_beyond_thumbnails_kb_per_shot"] =
            (end - warm - thumbnails) * 1024.0 / (kShots - kWarmUp);
        state.counters["images"] = w->imageList().size();
        state.counters["heap_in_use_end_mb"] = heapInUseMb();
    }
    w->close();
    w.reset();
    model.reset();
}
BENCHMARK(BM_ResidentMemoryOver300Exposures)->DenseRange(0, 3)->Unit(benchmark::kSecond)->Iterations(1);

// A clinic's day in one process: patients registered and chosen in the
// patient manager one after another, a tooth clicked for each, a few shots
// each, on each sensor type. Reported: resident
// memory after the first ten images and at the end, and the growth per image
// over the rest. EXPOSURE_DAY_PATIENTS sets another count of patients.
constexpr int kDayShotsPerPatient = 3;

int dayPatientCount()
{
    bool ok = false;
    const int patients = qEnvironmentVariableIntValue("EXPOSURE_DAY_PATIENTS", &ok);
    return ok && patients * kDayShotsPerPatient > kWarmUp ? patients : 36;
}

// The next patient of the day, registered, then chosen in the patient
// manager (opened from the main window, her row double-clicked) and tooth 36
// armed for her; false when any step did not come.
bool nextPatientArmed(Reading &w, Model &model, int number)
{
    const int id = mustRead(model.insertPatient(QStringLiteral("13800000000"), QStringLiteral("admin"),
                                                QStringLiteral("Patient %1").arg(number), QStringLiteral("1"),
                                                QStringLiteral("1990-04-02"), QStringLiteral("none"),
                                                QStringLiteral("0"), QString(), QString()));
    must(model.insertRecord(QString::number(id), QStringLiteral("admin"), QStringLiteral("pain"), QString()));
    w.findChild<QPushButton *>(QStringLiteral("manager"))->click();
    auto *list = w.patientWindow()->findChild<QTableView *>(QStringLiteral("patient_list"));
    const QString idText = QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
    QElapsedTimer wait;
    wait.start();
    for (;;) {
        const QAbstractItemModel *rows = list ? list->model() : nullptr;
        for (int row = 0; rows && row < rows->rowCount(); ++row)
            if (rows->index(row, PatientListModel::IdColumn).data().toString() == idText) {
                w.patientWindow()->patientItem_2(rows->index(row, PatientListModel::NameColumn));
                QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("label_30")), Qt::LeftButton);
                return w.currentPatientId() == idText && armed(w);
            }
        if (wait.elapsed() > 20000)
            return false;
        QTest::qWait(10);
    }
}

void BM_ResidentMemoryOverADay(benchmark::State &state)
{
    const QString type = QLatin1String(kSensorTypes[state.range(0)]);
    state.SetLabel(type.toStdString());
    TestWorkDir dir(TestWorkDir::WithPictures);
    resetDatabases();
    auto model = std::make_unique<Model>();
    const int patient = prepareExposureDay(*model, type);
    std::unique_ptr<Reading> w = showExposureWindow();
    if (!w) {
        state.SkipWithError("main window not exposed");
        return;
    }
    // The first patient armed on her own: the sensor connects meanwhile.
    w->init_doctor(QStringLiteral("admin"));
    w->patientWindow()->close();
    if (!armForTooth36(*w, patient)) {
        state.SkipWithError("simulated sensor not ready");
        return;
    }
    QLibrary lib(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    auto fire = type == QLatin1String("XV") ? +[](int32_t kind) { xvSimFire(kind); }
                                            : reinterpret_cast<void (*)(int32_t)>(lib.resolve("FpdSimFire"));
    const int patients = dayPatientCount();
    for (auto _ : state) {
        const double start = residentMb();
        double warm = start;
        int images = 0;
        for (int p = 0; p < patients; ++p) {
            if (!nextPatientArmed(*w, *model, p)) {
                state.SkipWithError(qPrintable(QStringLiteral("patient %1: sensor not armed").arg(p)));
                return;
            }
            for (int shot = 0; shot < kDayShotsPerPatient; ++shot) {
                if (!shoot(*w, fire)) {
                    state.SkipWithError(qPrintable(QStringLiteral("patient %1: shot not stored").arg(p)));
                    return;
                }
                if (++images == kWarmUp)
                    warm = residentMb();
            }
        }
        const double end = residentMb();
        state.counters["rss_start_mb"] = start;
        state.counters["rss_after_10_mb"] = warm;
        state.counters["rss_end_mb"] = end;
        state.counters["images"] = images;
        state.counters["growth_kb_per_image"] = (end - warm) * 1024.0 / (images - kWarmUp);
        state.counters["heap_in_use_end_mb"] = heapInUseMb();
    }
    w->close();
    w.reset();
    model.reset();
}
BENCHMARK(BM_ResidentMemoryOverADay)->DenseRange(0, 3)->Unit(benchmark::kSecond)->Iterations(1);

// Sensor-sized results shared by every patient's rows: the thumbnails and the
// shown picture are decoded anew on each patient change all the same.
QStringList writeResultFiles()
{
    QStringList paths;
    for (int k = 0; k < kImagesPerPatient; ++k) {
        QImage image(1300, 1700, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < image.width() * 3; ++x)
                line[x] = uchar((x * 7 + y * 13 + k * 50) & 0xff);
        }
        const QString path = QStringLiteral("images/patients_%1.bmp").arg(k);
        if (!image.save(path, "BMP"))
            return {};
        paths << path;
    }
    return paths;
}

QVector<int> preparePatients(Model &model, const QStringList &files)
{
    QVector<int> ids;
    for (int p = 0; p < kPatients; ++p) {
        const DbRead<int> id = model.insertPatient(QStringLiteral("13800000000"), QStringLiteral("admin"),
                                                   QStringLiteral("Patient %1").arg(p), QStringLiteral("1"),
                                                   QStringLiteral("1990-04-02"), QStringLiteral("none"),
                                                   QStringLiteral("0"), QString(), QString());
        must(id);
        const DbRead<int> record = model.insertRecord(QString::number(mustRead(id)), QStringLiteral("admin"),
                                                      QStringLiteral("pain"), QString());
        must(record);
        for (int k = 0; k < files.size(); ++k)
            if (!model.insertResult(mustRead(record), QStringLiteral("36"), files[k]))
                return {};
        ids << mustRead(id);
    }
    return ids;
}

// Chooses the patient as the manager does and lets the old column go.
bool choosePatient(Reading &w, int id)
{
    w.sPatientInfo(QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')), QStringLiteral("Patient"),
                   QStringLiteral("13800000000"), QString(), QStringLiteral("1990-04-02"));
    QTest::qWait(50);
    return w.imageList().size() == kImagesPerPatient;
}

void BM_ResidentMemoryOver200Patients(benchmark::State &state)
{
    TestWorkDir dir(TestWorkDir::WithPictures);
    resetDatabases();
    auto model = std::make_unique<Model>();
    prepareExposureDay(*model);
    const QVector<int> patients = preparePatients(*model, writeResultFiles());
    if (patients.size() != kPatients) {
        state.SkipWithError("patients not stored");
        return;
    }
    std::unique_ptr<Reading> w = showExposureWindow();
    if (!w) {
        state.SkipWithError("main window not exposed");
        return;
    }
    for (auto _ : state) {
        const double start = residentMb();
        double warm = start;
        for (int p = 0; p < kPatients; ++p) {
            if (!choosePatient(*w, patients[p])) {
                state.SkipWithError(qPrintable(QStringLiteral("patient %1 not shown").arg(p)));
                return;
            }
            if (p + 1 == kWarmUp)
                warm = residentMb();
        }
        const double end = residentMb();
        state.counters["rss_start_mb"] = start;
        state.counters["rss_after_10_mb"] = warm;
        state.counters["rss_end_mb"] = end;
        state.counters["heap_in_use_end_mb"] = heapInUseMb();
        state.counters["growth_kb_per_patient"] = (end - warm) * 1024.0 / (kPatients - kWarmUp);
    }
    w->close();
    w.reset();
    model.reset();
}
BENCHMARK(BM_ResidentMemoryOver200Patients)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    // Started as the program starts: its pool threads, kept before the main
    // window, count from the first figure.
    setup.beforeApplication = Startup::prepareFramework;
    setup.before = Startup::keepPoolThreads;
    return setup;
}
