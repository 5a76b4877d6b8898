// Finished strokes in the running main window: a distance and an angle drawn
// with mouse events on a 1300 x 1700 and a 4000 x 5000 image (press, moves,
// release, the next preview), and the memory 128 finished distances make the
// window keep. Each figure comes with a plain copy of the same image measured in the
// same run (time) or its size (memory), and their ratio.
#include "BenchMain.h"
#include "MainWindowFixture.h"
#include "TestWorkDir.h"

#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

using namespace workbench_test;

namespace
{

QImage textured(const QSize &size)
{
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int v = (x * 3 + y * 5 + (x * y) % 97) & 0xff;
            line[x] = qRgb(v, v, v);
        }
    }
    return out;
}

// What the allocator hands out and has not taken back. Unlike the resident
// size it counts memory that an earlier window freed and a new step reused.
qint64 heldBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A window showing one image of the size, the tools drawing on it.
struct Window {
    MainWindowFixture fixture;
    QImage image;
    QLabel *label = nullptr;

    explicit Window(const QSize &size) : image(textured(size))
    {
        fixture.setUpWindow();
        addResult(*fixture.model, fixture.patient.recordId, image);
        fixture.w->sWindowDivision_2();
        fixture.w->sWindowDivision_1();
        choose(*fixture.w, fixture.patient);
        label = fixture.w->cellLabel(fixture.w->currentCell());
    }
    ~Window() { fixture.tearDownWindow(); }

    void tool(const char *button) { fixture.w->findChild<QPushButton *>(button)->click(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), QPointF(label->mapTo(label->window(), at)),
                      QPointF(label->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    }
    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void move(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
};

// One finished stroke. finish: from the release that ends it to the next
// preview shown (the first click and move of the next stroke), with the
// label's paint; move: a preview move while drawing, after earlier strokes.
struct Times {
    qint64 finishNs = 0, moveNs = 0;
};

// Runs what the event loop does after an event: the label's paint.
void paint()
{
    QCoreApplication::processEvents();
}

Times distance(Window &win, int k)
{
    const QPoint a(30 + k % 50, 40 + k % 60), b(250 - k % 40, 200 + k % 70);
    QElapsedTimer timer;
    Times t;
    timer.start();
    win.press(a);
    win.release(a);
    win.move(a + (b - a) / 5);
    paint();
    t.finishNs += timer.nsecsElapsed();
    for (int m = 2; m <= 5; ++m) {
        timer.start();
        win.move(a + (b - a) * m / 5);
        paint();
        t.moveNs += timer.nsecsElapsed();
    }
    t.moveNs /= 4;
    win.press(b);
    timer.start();
    win.release(b);
    paint();
    t.finishNs += timer.nsecsElapsed();
    return t;
}

// The first ray and the closing click are steps each; both finishes count.
Times angle(Window &win, int k)
{
    const QPoint vertex(150 + k % 30, 150), first(280, 160 + k % 20), second(170, 30 + k % 40);
    QElapsedTimer timer;
    Times t;
    timer.start();
    win.press(vertex);
    win.release(vertex);
    win.move(vertex + (first - vertex) / 5);
    paint();
    t.finishNs += timer.nsecsElapsed();
    for (int m = 2; m <= 5; ++m)
        win.move(vertex + (first - vertex) * m / 5);
    win.press(first);
    timer.start();
    win.release(first);
    win.move(first + (second - first) / 5);
    paint();
    t.finishNs += timer.nsecsElapsed();
    for (int m = 2; m <= 5; ++m) {
        timer.start();
        win.move(first + (second - first) * m / 5);
        paint();
        t.moveNs += timer.nsecsElapsed();
    }
    t.moveNs /= 4;
    timer.start();
    win.press(second);
    win.release(second);
    paint();
    t.finishNs += timer.nsecsElapsed();
    return t;
}

template <Times (*Stroke)(Window &, int)> void strokeOverCopy(benchmark::State &state, const char *button)
{
    Window win(QSize(int(state.range(0)), int(state.range(1))));
    win.tool(button);
    QElapsedTimer timer;
    qint64 copyNs = 0;
    Times sum;
    int k = 0;
    for (auto _ : state) {
        timer.start();
        QImage copy = win.image.copy();
        benchmark::DoNotOptimize(copy.constBits());
        copyNs += timer.nsecsElapsed();
        const Times t = Stroke(win, k++);
        sum.finishNs += t.finishNs;
        sum.moveNs += t.moveNs;
    }
    const double n = double(state.iterations());
    state.counters["finish_ms"] = sum.finishNs / n / 1e6;
    state.counters["move_ms"] = sum.moveNs / n / 1e6;
    state.counters["copy_ms"] = copyNs / n / 1e6;
    state.counters["finish/copy"] = double(sum.finishNs) / double(std::max<qint64>(copyNs, 1));
    state.counters["move/copy"] = double(sum.moveNs) / double(std::max<qint64>(copyNs, 1));
    // Steps made, to tell that the strokes really were drawn.
    state.counters["steps"] = win.fixture.w->imageHistory().count();
}

void BM_FinishedDistance(benchmark::State &state)
{
    strokeOverCopy<distance>(state, "measure_distance");
}
BENCHMARK(BM_FinishedDistance)
    ->Args({1300, 1700})
    ->Args({4000, 5000})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

void BM_FinishedAngle(benchmark::State &state)
{
    strokeOverCopy<angle>(state, "measure_angle");
}
BENCHMARK(BM_FinishedAngle)
    ->Args({1300, 1700})
    ->Args({4000, 5000})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// Memory that 128 finished distances make the window keep, and that as a
// number of plain copies of the image. Freed pages are given back before each
// reading, so the resident figure counts what the steps hold, not pages an
// earlier benchmark left behind; held_MB counts the allocator's own books and
// history_MB what the history says it holds.
void BM_StrokeMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Window win(QSize(int(state.range(0)), int(state.range(1))));
        win.tool("measure_distance");
        malloc_trim(0);
        const qint64 before = residentBytes();
        const qint64 heldBefore = heldBytes();
        const qint64 historyBefore = win.fixture.w->imageHistory().bytes();
        for (int k = 0; k < 128; ++k)
            distance(win, k);
        malloc_trim(0);
        const qint64 after = residentBytes();
        const qint64 held = heldBytes() - heldBefore;
        const double copy = double(win.image.sizeInBytes());
        state.counters["resident_GB"] = after / 1e9;
        state.counters["added_MB"] = (after - before) / 1e6;
        state.counters["held_MB"] = held / 1e6;
        state.counters["history_MB"] = (win.fixture.w->imageHistory().bytes() - historyBefore) / 1e6;
        state.counters["per_stroke_MB"] = held / 128.0 / 1e6;
        state.counters["held/copy"] = held / copy;
    }
}
BENCHMARK(BM_StrokeMemory)
    ->Args({1300, 1700})
    ->Args({4000, 5000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    static std::unique_ptr<TestWorkDir> dir;
    BenchSetup setup;
    setup.before = [] { dir = std::make_unique<TestWorkDir>(); };
    setup.after = [] { dir.reset(); };
    return setup;
}
