// Freed image memory goes back to the system: neither the thread heaps nor
// holes in the main heap keep a frame per exposure. Started as the program
// starts.
#include "HeapUse.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

const QSize kFrame(1300, 1700); // a sensor frame
const qint64 kFrameBytes = qint64(kFrame.width()) * kFrame.height() * 4;

// Resident memory in bytes, from the kernel's own account.
qint64 resident()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

QImage touchedImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Threads that all stay alive until each has made and freed one frame, one
// after another, as the pool's threads decode thumbnails.
void framesOnLiveThreads(int threads)
{
    std::mutex lock;
    std::condition_variable done;
    int finished = 0;
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&] {
            std::unique_lock<std::mutex> hold(lock);
            touchedImage(kFrame);
            ++finished;
            done.notify_all();
            done.wait(hold, [&] { return finished == threads; });
        });
    for (std::thread &t : running)
        t.join();
}

} // namespace

class tst_HeapGrowth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's allocator keeps freed memory in quarantine");
#endif
#ifndef __GLIBC__
        QSKIP("only glibc keeps freed memory this way");
#endif
        QVERIFY(resident() > 0);
        // Earlier images of every size, freed, as a session has them.
        for (const QSize earlier : {QSize(4000, 5000), kFrame})
            touchedImage(earlier);
    }

    // A frame made and freed on each of many live threads: before, every
    // thread had a heap of its own, each keeping the frame at its top.
    void framesFreedOnManyThreadsAreNotKeptPerThread()
    {
        const qint64 before = resident();
        framesOnLiveThreads(32);
        const qint64 kept = resident() - before;
        QVERIFY2(kept < 2 * HeapUse::kThreadHeaps * kFrameBytes,
                 qPrintable(QString("%1 MB kept after 32 threads of one %2 MB frame each")
                                .arg(double(kept) / 1e6)
                                .arg(double(kFrameBytes) / 1e6)));
    }

    // A frame freed below a small allocation that outlives it (a list
    // entry, a label) goes back once the finished work releases it.
    void freedFrameBelowLongerLivedAllocationIsReturned()
    {
        std::vector<std::unique_ptr<char[]>> kept;
        for (int round = 0; round < 3; ++round) {
            auto image = std::make_unique<QImage>(touchedImage(kFrame));
            kept.push_back(std::make_unique<char[]>(64));
            const qint64 holding = resident();
            image.reset();
            HeapUse::releaseFree();
            const qint64 freed = holding - resident();
            QVERIFY2(
                freed >= kFrameBytes * 9 / 10,
                qPrintable(
                    QString("round %1: %2 of %3 bytes returned").arg(round).arg(freed).arg(kFrameBytes)));
        }
    }
};

int main(int argc, char **argv)
{
    Startup::prepareFramework();
    QCoreApplication app(argc, argv);
    tst_HeapGrowth test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heapgrowth.moc"
