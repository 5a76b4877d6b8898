#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// An event that lets one waiter through per signal and then resets itself;
// a signal given before the wait is kept until the wait takes it. Once
// cancelled, every wait, current or later, ends at once without the signal.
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
    void cancel()
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_cancelled = true;
        }
        m_cv.notify_all();
    }
    void reset()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_signalled = false;
    }
    // True when signalled within ms (and not cancelled).
    bool wait(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms),
                      [this] { return m_signalled || m_cancelled; });
        if (m_cancelled || !m_signalled)
            return false;
        m_signalled = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
    bool m_cancelled = false;
};
