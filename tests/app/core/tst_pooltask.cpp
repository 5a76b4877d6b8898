// Pool tasks: what a task writes is there for the thread that waited for it.

#include "PoolTask.h"

#include <QThreadPool>
#include <QtTest>

#include <condition_variable>
#include <mutex>

namespace
{

// Holds a task until the test lets it go.
class Gate
{
public:
    void open()
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open = false;
};

} // namespace

class tst_PoolTask : public QObject
{
    Q_OBJECT

private slots:
    void emptyHandleCountsAsEnded()
    {
        PoolTask none;
        QVERIFY(none.isFinished());
        none.wait();
    }

    void waitSeesWhatTheTaskWrote()
    {
        QThreadPool pool;
        Gate gate;
        QVector<int> written;
        const QVector<int> input{3, 1, 4, 1, 5};
        PoolTask task = PoolTask::start(pool, [&] {
            gate.pass();
            for (int v : input)
                written.append(v * 10);
        });
        const PoolTask copy = task;
        QVERIFY(!task.isFinished());
        QVERIFY(!copy.isFinished());
        gate.open();
        copy.wait();
        QVERIFY(task.isFinished());
        QCOMPARE(written, (QVector<int>{30, 10, 40, 10, 50}));
    }

    // A finished task holds nothing: the pipeline reuses the buffers its
    // work-file writers were given as soon as they end.
    void capturesAreGoneWhenTheTaskEnds()
    {
        QThreadPool pool;
        auto held = std::make_shared<int>(7);
        PoolTask task = PoolTask::start(pool, [held] { *held += 1; });
        task.wait();
        QCOMPARE(held.use_count(), 1L);
        QCOMPARE(*held, 8);
    }
};

QTEST_GUILESS_MAIN(tst_PoolTask)
#include "tst_pooltask.moc"
