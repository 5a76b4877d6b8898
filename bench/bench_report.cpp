// Loading a report into the editor: one 99-megapixel image named by one box,
// and by forty boxes of one page. Each different image is decoded once per
// load, so forty boxes should cost about what one does.
#include "BenchMain.h"
#include "BenchMust.h"
#include "Model.h"
#include "Print_view.h"
#include "print_file_manager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using PRINT::FILEMANAGER::print_file_manager;

constexpr int kSide = 9950; // 99.0 megapixels

// A working folder with one patient whose record holds the large image, a
// template of one page with forty image boxes, and the reports "1" (one box
// naming the image) and "40" (every box naming it).
struct ReportFixture {
    QTemporaryDir dir;
    std::unique_ptr<Print_view> view;

    ReportFixture()
    {
        QDir::setCurrent(dir.path());
        QDir().mkpath("images");
        QFile::copy(BENCH_RUN_DIR "/settings.ini", "settings.ini");
        print_file_manager::setApplicationFolderForTesting(dir.path());
        Model model;
        const int patient = mustRead(
            model.insertPatient("13800000000", "admin", "Bench", "1", "1990-01-01", "", "0", "", ""));
        const int record = mustRead(model.insertRecord(QString::number(patient), "admin", "", ""));
        const QString path = QString("images/%1.bmp").arg(mustRead(model.allocateResultNumber()));
        // A gray radiograph as the sensors store one: 8 bits a pixel.
        QImage image(kSide, kSide, QImage::Format_Grayscale8);
        for (int y = 0; y < kSide; ++y)
            memset(image.scanLine(y), (y * 7) & 0xff, size_t(kSide));
        image.save(path, "BMP");
        image = QImage();
        must(model.insertResult(record, "11", path));

        view = std::make_unique<Print_view>();
        view->resize(1100, 669);
        view->update_patient(QString::number(patient));
        auto *files = print_file_manager::get_instance();
        QVector<QRectF> grid;
        for (int i = 0; i < print_file_manager::MaxBoxesPerPage; ++i)
            grid.append(QRectF(1 + (i % 5) * 4, 1 + (i / 5) * 3.5, 3.5, 3));
        files->save_template_configuration("模板C", {{QRectF(0, 0, 1, 1)}}, {grid});
        const QDomNode layout = files->get_template_node(2);
        const QString id = QString::number(patient);
        const QString created = view->patientInfo.value("created_at").toString();
        files->save_patient_report("1", id, "Bench", 2, {{""}}, {{path}}, layout, created);
        files->save_patient_report("40", id, "Bench", 2, {{""}}, {QVector<QString>(grid.size(), path)},
                                   layout, created);
        view->edit_template_newfunction();
        view->show();
        QCoreApplication::processEvents();
    }

    // One load from blank pages, in milliseconds.
    double load(const QString &report)
    {
        view->save_report_cancel_function();
        QElapsedTimer timer;
        timer.start();
        view->select_report(report, "c", "u");
        return timer.nsecsElapsed() / 1e6;
    }
};

// Freed before the application object goes.
std::unique_ptr<ReportFixture> g_fixture;

ReportFixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<ReportFixture>();
    return *g_fixture;
}

// The two loads alternate in one loop, so both see the same machine state.
void BM_LoadFortyBoxesOverOne(benchmark::State &state)
{
    ReportFixture &f = fixture();
    double oneMs = 0;
    double fortyMs = 0;
    for (auto _ : state) {
        oneMs += f.load("1");
        fortyMs += f.load("40");
    }
    const double n = double(state.iterations());
    state.counters["one_box_ms"] = oneMs / n;
    state.counters["forty_boxes_ms"] = fortyMs / n;
    state.counters["ratio"] = oneMs > 0 ? fortyMs / oneMs : 0.0;
    state.counters["boxes_shown"] = f.view->imageLabelsArray.value(0).size();
}
BENCHMARK(BM_LoadFortyBoxesOverOne)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.after = [] { g_fixture.reset(); };
    return setup;
}
