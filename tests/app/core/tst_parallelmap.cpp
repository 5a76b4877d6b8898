// The ordered parallel map: every item once, results in the items' order,
// on more than one thread.

#include "ParallelMap.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{

// Threads that stay for the test, each allocating once as it starts, as the
// program's pool threads do when they first run something.
class KeptThreads
{
public:
    ~KeptThreads()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }
    void add(int count)
    {
        for (int k = 0; k < count; ++k)
            m_threads.emplace_back([this] {
                QByteArray first(64, 'x');
                std::unique_lock<std::mutex> lock(m_mutex);
                ++m_started;
                m_wake.notify_all();
                m_wake.wait(lock, [this] { return m_stop; });
            });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_started == int(m_threads.size()); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::thread> m_threads;
    int m_started = 0;
    bool m_stop = false;
};

} // namespace

class tst_ParallelMap : public QObject
{
    Q_OBJECT

private slots:
    void mapKeepsOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("fewer than cores") << 2;
        QTest::newRow("many") << 1000;
    }

    void mapKeepsOrder()
    {
        QFETCH(int, count);
        QVector<QString> items;
        QVector<QString> expected;
        for (int k = 0; k < count; ++k) {
            items.append(QString::number(k));
            expected.append(QStringLiteral("<%1>").arg(k));
        }
        std::mutex seenMutex;
        QVector<int> calls(count, 0);
        const QVector<QString> out = orderedParallelMap<QString>(items, [&](const QString &item) {
            {
                std::lock_guard<std::mutex> g(seenMutex);
                ++calls[item.toInt()];
            }
            return QStringLiteral("<") + item + QStringLiteral(">");
        });
        QCOMPARE(out, expected);
        QCOMPARE(calls, QVector<int>(count, 1));
    }

    // Each item here waits until two threads are inside, which only a map
    // that really runs in parallel gets past.
    void mapRunsItemsInParallel()
    {
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core");
        std::mutex mutex;
        std::condition_variable wake;
        std::set<std::thread::id> inside;
        const QVector<int> items(8, 1);
        const QVector<bool> met = orderedParallelMap<bool>(items, [&](int) {
            std::unique_lock<std::mutex> lock(mutex);
            inside.insert(std::this_thread::get_id());
            wake.notify_all();
            return wake.wait_for(lock, std::chrono::seconds(10), [&] { return inside.size() >= 2; });
        });
        QVERIFY(!met.contains(false));
    }

    // Each item decodes into a frame-sized buffer and keeps a small result,
    // as a thumbnail pass does; threads that allocate for the first time
    // start between passes. A helper thread that ends hands its heap, with
    // the freed frame still in it, to such a newcomer for good, so every
    // pass would leave frames behind. The free memory the heaps hold must
    // stay within a few frames however many passes run.
    void repeatedMapsKeepNoFreedFrames()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("glibc's own heap figures only");
#else
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one core: no helpers");
        constexpr std::size_t kFrame = 5u << 20;
        constexpr int kPasses = 12;
        const QVector<int> items(int(std::thread::hardware_concurrency()), 1);
        KeptThreads newcomers;
        std::vector<QVector<QByteArray>> kept;
        double firstFreeMb = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            kept.push_back(orderedParallelMap<QByteArray>(items, [](int) {
                std::vector<char> frame(kFrame, 1);
                return QByteArray(96 << 10, frame[kFrame / 2]);
            }));
            newcomers.add(items.size());
            const double freeMb = double(mallinfo2().fordblks) / (1 << 20);
            if (pass == 1)
                firstFreeMb = freeMb;
            if (pass == kPasses - 1)
                QVERIFY2(freeMb - firstFreeMb < 3 * double(kFrame >> 20),
                         qPrintable(
                             QStringLiteral("free heap grew from %1 to %2 MB").arg(firstFreeMb).arg(freeMb)));
        }
#endif
    }
};

QTEST_GUILESS_MAIN(tst_ParallelMap)
#include "tst_parallelmap.moc"
