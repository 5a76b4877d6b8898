// The queue of finished frames between a sensor's thread and the coordinator.

#include "ReadyFrames.h"

#include <QImage>
#include <QtTest>

#include <thread>

namespace
{
// A frame that tells its number by its width.
QImage numbered(int n)
{
    // The frame's width is its number and its height is 1, so n must be at least 1; the fill only
    // gives the pixels a defined value, since the tests read nothing but the width.
    QImage img(n, 1, QImage::Format_Grayscale8);
    img.fill(0);
    return img;
}
} // namespace

class tst_ReadyFrames : public QObject
{
    Q_OBJECT

private slots:
    // Entries come out in the order they were pushed, with a failure keeping its place between two
    // frames; the ready flag is set by a push and stays set until the last waiting entry is taken.
    void framesAndFailuresComeOutInOrder()
    {
        std::atomic<bool> ready{false};
        ReadyFrames frames(ready);
        QImage out;
        QCOMPARE(frames.take(out), ReadyFrames::Entry::None);
        frames.push(numbered(1));
        QVERIFY(ready);
        frames.pushFailed();
        frames.push(numbered(3));
        QCOMPARE(frames.take(out), ReadyFrames::Entry::Frame);
        QCOMPARE(out.width(), 1);
        QVERIFY(ready);
        QCOMPARE(frames.take(out), ReadyFrames::Entry::Failed);
        QCOMPARE(frames.take(out), ReadyFrames::Entry::Frame);
        QCOMPARE(out.width(), 3);
        QVERIFY(!ready); // cleared with the last entry
        QCOMPARE(frames.take(out), ReadyFrames::Entry::None);
    }

    // Pushing kCapacity + 2 frames leaves kCapacity queued, and the first one taken is number 3,
    // so frames 1 and 2, the oldest, were dropped to make room.
    void fullQueueDropsTheOldest()
    {
        std::atomic<bool> ready{false};
        ReadyFrames frames(ready);
        for (int n = 1; n <= ReadyFrames::kCapacity + 2; ++n)
            frames.push(numbered(n));
        QCOMPARE(frames.size(), ReadyFrames::kCapacity);
        QImage out;
        QCOMPARE(frames.take(out), ReadyFrames::Entry::Frame);
        QCOMPARE(out.width(), 3);
        // clear() both empties the queue and lowers the ready flag.
        frames.clear();
        QVERIFY(!ready);
        QCOMPARE(frames.size(), 0);
    }

    // 500 frames pass from a second thread while this thread takes them, and every number must
    // arrive exactly once and in order.
    void producerAndConsumerThreadsLoseNothing()
    {
        // The flag says "look" whenever an entry waits, as the coordinator relies on.
        std::atomic<bool> ready{false};
        ReadyFrames frames(ready);
        constexpr int kFrames = 500;
        std::thread producer([&] {
            for (int n = 1; n <= kFrames; ++n) {
                // The producer waits while the queue is full because a push into a full queue
                // drops the oldest frame. Only this thread pushes, so the size can only fall
                // between this check and the push.
                while (frames.size() >= ReadyFrames::kCapacity)
                    std::this_thread::yield();
                frames.push(numbered(n));
            }
        });
        QList<int> seen;
        while (seen.size() < kFrames) {
            // A take is tried only once the flag is raised; if the flag ever stayed low while an
            // entry waited, this loop would spin forever.
            if (!ready.load(std::memory_order_acquire)) {
                std::this_thread::yield();
                continue;
            }
            QImage out;
            // The producer pushes no failures, so this inner loop ends only when take() returns
            // None.
            while (frames.take(out) == ReadyFrames::Entry::Frame)
                seen << out.width();
        }
        producer.join();
        for (int i = 0; i < kFrames; ++i)
            QCOMPARE(seen.at(i), i + 1);
    }
};

QTEST_GUILESS_MAIN(tst_ReadyFrames)
#include "tst_readyframes.moc"
