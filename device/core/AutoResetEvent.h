#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// An event that lets one waiter through per signal and then resets itself;
// a signal given before the wait is kept until the wait takes it.
class AutoResetEvent
{
public:
    void set()
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_signalled = true;
        }
        m_cv.notify_one();
    }
    void reset()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_signalled = false;
    }
    // True when signalled within ms.
    bool wait(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms), [this] { return m_signalled; }))
            return false;
        m_signalled = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
};
