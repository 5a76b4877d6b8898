// The ordered parallel map: every item once, results in the items' order,
// on more than one thread.

#include "ParallelMap.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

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
};

QTEST_GUILESS_MAIN(tst_ParallelMap)
#include "tst_parallelmap.moc"
