#pragma once

#include <functional>
#include <memory>

class QThreadPool;

// A task on a pool thread whose hand-over the thread sanitizer can follow:
// what the starting thread wrote before start() is seen by the task, and what
// the task wrote is seen by a thread once wait() or isFinished() says it has
// ended. The task's captures are destroyed before it counts as ended. Copies
// share one task; a handle with no task counts as ended. Any thread.
class PoolTask
{
public:
    PoolTask() = default;

    static PoolTask start(QThreadPool &pool, std::function<void()> work);

    bool isFinished() const;
    void wait() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
