#pragma once

#include "PoolTask.h"

#include <QThreadPool>

#include <functional>
#include <memory>

// A value computed on a global pool thread and handed over through PoolTask,
// so the thread sanitizer sees the hand-over (QFuture's is invisible to it).
template <typename T> class PoolResult
{
public:
    explicit PoolResult(std::function<T()> work) : m_value(std::make_shared<T>())
    {
        auto value = m_value;
        m_task = PoolTask::start(*QThreadPool::globalInstance(), [value, work] { *value = work(); });
    }

    T result() const
    {
        m_task.wait();
        return *m_value;
    }

private:
    std::shared_ptr<T> m_value;
    PoolTask m_task;
};
