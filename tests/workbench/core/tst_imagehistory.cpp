#include "AppSettings.h"
#include "ImageHistory.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <QPainter>
#include <QtTest>

namespace
{

// A 1x1 image whose blue level tells which step it is.
QImage step(int k)
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(0, 0, k % 256));
    return img;
}
int levelOf(const QImage &img)
{
    return qRed(img.pixel(0, 0));
}
int stepOf(const QImage &img)
{
    return qBlue(img.pixel(0, 0));
}

// A 100 x 100 image of 40000 bytes, grey at the given level.
QImage big(int level)
{
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(qRgb(level, level, level));
    return img;
}
constexpr qint64 kBig = 100 * 100 * 4;

// A red box at (10, 10), 20 x 10 on a 100 x 50 display copy, scaled as
// the drawing tools scale a stroke.
Stroke redBox()
{
    return Stroke{[](QImage &image, const QSizeF &k) {
                      QPainter p(&image);
                      p.scale(k.width(), k.height());
                      p.fillRect(QRectF(10, 10, 20, 10), Qt::red);
                  },
                  QSize(100, 50)};
}

QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

// A slider move: the picture under the strokes changes, with the positions.
void push(ImageHistory &h, const QImage &image, const SliderPositions &positions)
{
    QVERIFY(h.apply({ImageHistory::Kind::Adjustment, image, {}, {}, {}, positions}));
}

void addStroke(ImageHistory &h, const Stroke &stroke)
{
    QVERIFY(h.apply({ImageHistory::Kind::Stroke, {}, stroke, {}, {}, {}}));
}

} // namespace

class TestImageHistory : public QObject
{
    Q_OBJECT
private slots:
    void initialState()
    {
        ImageHistory h;
        QCOMPARE(h.index(), 0);
        QCOMPARE(h.count(), 0);
        QVERIFY(h.current().isNull());
        QCOMPARE(h.slotPositions(0), (SliderPositions{100, 100, 10}));
        QCOMPARE(h.slotPositions(1), (SliderPositions{0, 0, 0}));
        QVERIFY(!h.canUndo());
        QVERIFY(!h.canRedo());
    }

    // Pushes after a reset, then undo as far as it goes: how far back is reachable.
    void undoLimit_data()
    {
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("oldestReachable");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("127 keeps step 0") << 127 << 0;
        QTest::newRow("128 loses step 0") << 128 << 1;
        QTest::newRow("130") << 130 << 3;
        QTest::newRow("300") << 300 << 173;
    }
    void undoLimit()
    {
        QFETCH(int, pushes);
        QFETCH(int, oldestReachable);
        ImageHistory h;
        h.reset(step(0));
        for (int k = 1; k <= pushes; ++k)
            push(h, step(k), SliderPositions{k, 100, 10});
        QCOMPARE(h.index(), pushes);
        QCOMPARE(h.count(), pushes + 1);
        while (h.undo()) {
        }
        QCOMPARE(h.index(), oldestReachable);
        QCOMPARE(stepOf(h.current()), oldestReachable % 256);
        // Redo goes all the way forward again, restoring each step's positions.
        int k = oldestReachable;
        while (h.redo()) {
            ++k;
            QCOMPARE(stepOf(h.current()), k % 256);
            QCOMPARE(h.currentPositions().contrast, k);
        }
        QCOMPARE(k, pushes);
        QCOMPARE(h.count(), pushes + 1);
    }

    void pushAfterUndoDropsRedo()
    {
        ImageHistory h;
        h.reset(step(0));
        for (int k = 1; k <= 5; ++k)
            push(h, step(k), SliderPositions{});
        h.undo();
        h.undo();
        QVERIFY(h.canRedo());
        push(h, step(99), SliderPositions{120, 90, 7});
        QCOMPARE(h.index(), 4);
        QCOMPARE(h.count(), 5);
        QVERIFY(!h.canRedo());
        QVERIFY(!h.redo());
        QCOMPARE(h.currentPositions(), (SliderPositions{120, 90, 7}));
        h.undo();
        QCOMPARE(stepOf(h.current()), 3);
    }

    void resetStartsFresh()
    {
        ImageHistory h;
        h.reset(step(0));
        push(h, step(1), SliderPositions{150, 150, 20});
        h.reset(step(7));
        QCOMPARE(h.index(), 0);
        QCOMPARE(h.count(), 1);
        QVERIFY(!h.canUndo());
        QVERIFY(!h.canRedo());
        QCOMPARE(h.currentPositions(), SliderPositions{});
        QCOMPARE(stepOf(h.sliderPicture), 7);
    }

    // Once slot 0 is reused, the sliders still apply to the loaded image.
    void sliderBaseSurvivesWrap()
    {
        ImageHistory h;
        h.reset(step(200));
        for (int k = 1; k <= 130; ++k)
            push(h, step(k), SliderPositions{});
        QCOMPARE(stepOf(h.slot(0)), 128);
        QCOMPARE(stepOf(h.sliderPicture), 200);
    }

    // Full-size steps of 40000 bytes under a budget of five of them: the
    // slider base (the loaded image) always counts, so four steps fit beside
    // it, and the step just added stays even alone past the budget.
    void budgetLetsTheOldestStepsGo_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("oldest");
        QTest::addColumn<bool>("told"); // undo stopped by memory, not by the ring's limit
        QTest::newRow("within: step 0 is the slider base") << 5 * kBig << 4 << 0 << false;
        QTest::newRow("one past: step 0 and 1 go") << 5 * kBig << 5 << 2 << true;
        QTest::newRow("ten pushes") << 5 * kBig << 10 << 7 << true;
        QTest::newRow("budget below one step") << qint64(1) << 3 << 3 << true;
        QTest::newRow("nothing pushed") << qint64(1) << 0 << 0 << false;
        QTest::newRow("large budget, 130 pushes") << 1000 * kBig << 130 << 3 << false;
        QTest::newRow("small budget, 130 pushes") << 5 * kBig << 130 << 127 << true;
    }
    void budgetLetsTheOldestStepsGo()
    {
        QFETCH(qint64, budget);
        QFETCH(int, pushes);
        QFETCH(int, oldest);
        QFETCH(bool, told);
        ImageHistory h;
        h.setBudget(budget);
        h.reset(big(0));
        QVector<QImage> pushed{h.current()};
        for (int k = 1; k <= pushes; ++k) {
            pushed << big(k);
            push(h, pushed.last(), SliderPositions{k, 100, 10});
        }
        while (h.undo()) {
        }
        QCOMPARE(h.index(), oldest);
        QCOMPARE(levelOf(h.current()), oldest);
        QCOMPARE(h.stepsLetGo(), told);
        // What was let go is released: this test's copy is the only one left.
        for (int k = 1; k < oldest; ++k)
            QVERIFY2(pushed[k].isDetached(), qPrintable(QString::number(k)));
        if (oldest < pushes)
            QVERIFY(!pushed[pushes].isDetached());
    }

    // Strokes share the image they are drawn over: a hundred of them cost
    // no full-size copy, the image under them is never painted on, and the
    // full-size picture shows them scaled from the display copy.
    void strokesShareTheirImage()
    {
        ImageHistory h;
        h.setBudget(3 * kBig);
        QImage loaded(200, 100, QImage::Format_RGB32);
        loaded.fill(qRgb(90, 90, 90));
        h.reset(loaded);
        for (int k = 0; k < 100; ++k)
            addStroke(h, redBox());
        QCOMPARE(h.index(), 100);
        QCOMPARE(h.oldest(), 0);
        QCOMPARE(h.bytes(), qint64(200 * 100 * 4));
        const QImage picture = h.current();
        QCOMPARE(picture.size(), QSize(200, 100));
        // The box at twice its drawn size: (20, 20) to (60, 40).
        QCOMPARE(picture.pixelColor(21, 21), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(59, 39), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(61, 39), QColor(90, 90, 90));
        QCOMPARE(h.base().pixelColor(21, 21), QColor(90, 90, 90));
        // Its display copy at the size drawn on, kept with the step.
        const QImage shown = h.shownAt(QSize(100, 50));
        QCOMPARE(shown.size(), QSize(100, 50));
        QCOMPARE(shown.pixelColor(15, 15), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(35, 15), QColor(90, 90, 90));
        QCOMPARE(h.bytes(), qint64(200 * 100 * 4 + 100 * 50 * 4));
        // Step 0 has no stroke.
        while (h.undo()) {
        }
        QCOMPARE(h.current().pixelColor(21, 21), QColor(90, 90, 90));
        QVERIFY(h.strokes().isEmpty());
    }

    // A slider move after drawing changes the picture under the strokes and
    // keeps them; undo brings back the exact picture before it, and the
    // sliders keep applying to the picture before any adjustment until a new
    // picture (a filter) draws the strokes in.
    void adjustmentKeepsTheStrokes()
    {
        ImageHistory h;
        QImage loaded(200, 100, QImage::Format_RGB32);
        loaded.fill(qRgb(90, 90, 90));
        h.reset(loaded);
        addStroke(h, redBox());
        const QImage drawn = h.current();
        QImage brighter(200, 100, QImage::Format_RGB32);
        brighter.fill(qRgb(140, 140, 140));
        push(h, brighter, SliderPositions{100, 130, 10});
        QCOMPARE(h.index(), 2);
        QCOMPARE(h.strokes().size(), 1);
        QCOMPARE(h.current().pixelColor(21, 21), QColor(Qt::red));
        QCOMPARE(h.current().pixelColor(61, 39), QColor(140, 140, 140));
        QCOMPARE(h.sliderPicture, loaded);
        QVERIFY(h.undo());
        QCOMPARE(h.current(), drawn);
        QCOMPARE(h.currentPositions(), SliderPositions{});
        QVERIFY(h.redo());
        QCOMPARE(h.current().pixelColor(61, 39), QColor(140, 140, 140));

        QImage filtered = h.current();
        filtered.setPixel(0, 0, qRgb(1, 2, 3));
        QVERIFY(h.apply({ImageHistory::Kind::Picture, filtered, {}, {}, {}, SliderPositions{100, 130, 10}}));
        QVERIFY(h.strokes().isEmpty());
        QCOMPARE(h.current(), filtered);
        QCOMPARE(h.sliderPicture, filtered);
        QCOMPARE(h.currentPositions(), SliderPositions{});
        QVERIFY(h.undo());
        QCOMPARE(h.sliderPicture, loaded);
    }

    // An edit the history cannot take leaves it exactly as it was.
    void refusedEditLeavesNoTrace_data()
    {
        using K = ImageHistory::Kind;
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("withStroke");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("display");
        QTest::newRow("picture without image") << false << true << int(K::Picture) << QSize();
        QTest::newRow("adjustment without image") << false << true << int(K::Adjustment) << QSize();
        QTest::newRow("replacement without image") << false << true << int(K::Replacement) << QSize();
        QTest::newRow("replacement, no step") << true << false << int(K::Replacement) << QSize();
        QTest::newRow("stroke, no step") << true << true << int(K::Stroke) << QSize();
        QTest::newRow("redrawn stroke, none drawn")
            << false << false << int(K::RedrawnStroke) << QSize(100, 50);
        // The display copy of billions of pixels cannot be made.
        QTest::newRow("redrawn stroke, cannot be shown")
            << false << true << int(K::RedrawnStroke) << QSize(400000, 200000);
    }
    void refusedEditLeavesNoTrace()
    {
        QFETCH(bool, empty);
        QFETCH(bool, withStroke);
        QFETCH(int, kind);
        QFETCH(QSize, display);
        ImageHistory h;
        if (empty) {
            h.clear();
        } else {
            h.reset(big(90));
            addStroke(h, redBox());
        }
        if (!withStroke && !empty)
            push(h, big(30), SliderPositions{110, 100, 10});
        if (!withStroke && !empty)
            QVERIFY(h.apply({ImageHistory::Kind::Picture, big(40), {}, {}, {}, {}}));
        const int index = h.index(), count = h.count();
        const QImage before = h.current();
        const int strokes = h.strokes().size();
        const qint64 bytes = h.bytes();
        const bool image = kind == int(ImageHistory::Kind::Replacement) && empty;
        QVERIFY(!h.apply({ImageHistory::Kind(kind), image ? big(7) : QImage(), redBox(), {}, display, {}}));
        QCOMPARE(h.index(), index);
        QCOMPARE(h.count(), count);
        QCOMPARE(h.strokes().size(), strokes);
        QCOMPARE(h.current(), before);
        QCOMPARE(h.bytes(), bytes);
    }

    // Showing another image lets every step go, and redo steps go at a push.
    void resetAndPushReleaseTheirSteps()
    {
        ImageHistory h;
        h.reset(big(0));
        QVector<QImage> pushed;
        for (int k = 1; k <= 6; ++k) {
            pushed << big(k);
            push(h, pushed.last(), SliderPositions{});
        }
        h.undo();
        h.undo();
        push(h, big(50), SliderPositions{});
        QVERIFY(pushed[4].isDetached() && pushed[5].isDetached()); // steps 5 and 6
        QVERIFY(!pushed[3].isDetached());
        h.reset(big(60));
        for (const QImage &image : pushed)
            QVERIFY(image.isDetached());
        QCOMPARE(h.bytes(), kBig);
    }

    // The setting as settings.ini holds it, read through the site settings.
    void budgetFromSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<qint64>("machine");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("logged");
        constexpr qint64 MiB = 1024 * 1024;
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        QTest::newRow("default, 16 GiB machine") << "" << 16384 * MiB << 1024 * MiB << false;
        QTest::newRow("default, 2 GiB machine") << "" << 2048 * MiB << 512 * MiB << false;
        QTest::newRow("default, memory unknown") << "" << qint64(0) << 1024 * MiB << false;
        QTest::newRow("set") << "256" << 16384 * MiB << 256 * MiB << false;
        QTest::newRow("a fraction") << "1.5" << 16384 * MiB << 3 * MiB / 2 << false;
        QTest::newRow("set above the default") << " 1500 " << 2048 * MiB << 1500 * MiB << false;
        QTest::newRow("above the machine") << "3000" << 2048 * MiB << 2048 * MiB << true;
        QTest::newRow("inf") << "inf" << 16384 * MiB << 16384 * MiB << true;
        QTest::newRow("1e13") << "1e13" << 16384 * MiB << 16384 * MiB << true;
        QTest::newRow("9e12") << "9e12" << 16384 * MiB << 16384 * MiB << true;
        // 9e12 MiB is 9.44e18 bytes, past what a 64-bit count holds; 8e12 MiB is not.
        QTest::newRow("9e12, memory unknown") << "9e12" << qint64(0) << most << true;
        QTest::newRow("8e12, memory unknown") << "8e12" << qint64(0) << qint64(8388608000000000000) << false;
        QTest::newRow("with a unit") << "64MB" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("decimal comma") << "1,5" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("negative") << "-5" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("zero") << "0" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("under one byte") << "1e-300" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("one byte") << "0.00000095367431640625" << 8192 * MiB << qint64(1) << false;
        QTest::newRow("nan") << "nan" << 8192 * MiB << 1024 * MiB << true;
        QTest::newRow("not a number") << "lots" << 8192 * MiB << 1024 * MiB << true;
    }
    void budgetFromSettings()
    {
        QFETCH(QString, setting);
        QFETCH(qint64, machine);
        QFETCH(qint64, budget);
        QFETCH(bool, logged);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&] { QDir::setCurrent(home); });
        {
            QSettings settings(AppSettings::filePath(), QSettings::IniFormat);
            settings.setValue("image/history_megabytes", setting);
        }
        warnings.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepWarning);
        const qint64 got = AppSettings::historyBudget(machine);
        qInstallMessageHandler(before);
        QCOMPARE(got, budget);
        QCOMPARE(!warnings.filter("image/history_megabytes").isEmpty(), logged);
    }

    void replaceCurrentKeepsPositions()
    {
        ImageHistory h;
        h.reset(step(0));
        push(h, step(1), SliderPositions{110, 100, 10});
        QVERIFY(h.apply({ImageHistory::Kind::Replacement, step(42), {}, {}, {}, {}}));
        QCOMPARE(stepOf(h.current()), 42);
        QCOMPARE(h.currentPositions().contrast, 110);
        QCOMPARE(h.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestImageHistory)
#include "tst_imagehistory.moc"
