#include "ImageHistory.h"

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
int stepOf(const QImage &img)
{
    return qBlue(img.pixel(0, 0));
}

} // namespace

class TestImageHistory : public QObject
{
    Q_OBJECT
private slots:
    void initialState()
    {
        HistoryBuffers b;
        ImageHistory h = b.ring();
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
        HistoryBuffers b;
        ImageHistory h = b.ring();
        h.reset(step(0));
        for (int k = 1; k <= pushes; ++k)
            h.push(step(k), SliderPositions{k, 100, 10});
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
        HistoryBuffers b;
        ImageHistory h = b.ring();
        h.reset(step(0));
        for (int k = 1; k <= 5; ++k)
            h.push(step(k), SliderPositions{});
        h.undo();
        h.undo();
        QVERIFY(h.canRedo());
        h.push(step(99), SliderPositions{120, 90, 7});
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
        HistoryBuffers b;
        ImageHistory h = b.ring();
        h.reset(step(0));
        h.push(step(1), SliderPositions{150, 150, 20});
        h.reset(step(7));
        QCOMPARE(h.index(), 0);
        QCOMPARE(h.count(), 1);
        QVERIFY(!h.canUndo());
        QVERIFY(!h.canRedo());
        QCOMPARE(h.currentPositions(), SliderPositions{});
        QCOMPARE(stepOf(h.sliderBase()), 7);
    }

    // Once slot 0 is reused, the sliders still apply to the loaded image.
    void sliderBaseSurvivesWrap()
    {
        HistoryBuffers b;
        ImageHistory h = b.ring();
        h.reset(step(200));
        for (int k = 1; k <= 130; ++k)
            h.push(step(k), SliderPositions{});
        QCOMPARE(stepOf(h.slot(0)), 128);
        QCOMPARE(stepOf(h.sliderBase()), 200);
    }

    void replaceCurrentKeepsPositions()
    {
        HistoryBuffers b;
        ImageHistory h = b.ring();
        h.reset(step(0));
        h.push(step(1), SliderPositions{110, 100, 10});
        h.replaceCurrent(step(42));
        QCOMPARE(stepOf(h.current()), 42);
        QCOMPARE(h.currentPositions().contrast, 110);
        QCOMPARE(h.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestImageHistory)
#include "tst_imagehistory.moc"
