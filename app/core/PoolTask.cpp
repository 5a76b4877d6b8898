/*
 * start() shares one State between the returned handle and the runnable. The runnable sets
 * finished under the State's mutex and notifies, and isFinished() and wait() read that flag under
 * the same mutex.
 */
#include "PoolTask.h"

#include "ThreadHandOff.h"

#include <QRunnable>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

struct PoolTask::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

namespace
{

class HandOffRunnable : public QRunnable
{
public:
    explicit HandOffRunnable(std::function<void()> work) : m_work(std::move(work)) {}

    void run() override
    {
        // Pairs with the publish() in start() before the work runs.
        ThreadHandOff::receive(this);
        m_work();
    }

private:
    std::function<void()> m_work;
};

} // namespace

PoolTask PoolTask::start(QThreadPool &pool, std::function<void()> work)
{
    PoolTask task;
    task.m_state = std::make_shared<State>();
    auto *runnable = new HandOffRunnable([state = task.m_state, work = std::move(work)]() mutable {
        work();
        // Destroys the captures before finished is set, so they are gone by the time a waiter
        // wakes.
        work = nullptr;
        // The end goes through a lock the sanitizer sees, so the waiter may
        // read what the task wrote.
        std::lock_guard<std::mutex> g(state->mutex);
        state->finished = true;
        state->ended.notify_all();
    });
    ThreadHandOff::publish(runnable);
    pool.start(runnable);
    return task;
}

bool PoolTask::isFinished() const
{
    if (!m_state)
        return true;
    std::lock_guard<std::mutex> g(m_state->mutex);
    return m_state->finished;
}

void PoolTask::wait() const
{
    if (!m_state)
        return;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // The predicate also covers spurious wakeups and a task that ended before the wait began.
    m_state->ended.wait(lock, [this] { return m_state->finished; });
}
