/*
 * Runs image jobs on a small pool of kept threads, falling back to the waiting caller when no
 * worker has started a job. ImageJob hands its shared State to the Workers singleton, which gives
 * it to the most recently idle worker or queues it. The worker and finish() then race through
 * State::claim(), so exactly one of them runs the work. The loser either skips it (a worker) or
 * waits on the condition variable for Done (the caller).
 */
#include "ImageJob.h"

#include "ThreadStart.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Shared by the ImageJob and any worker slot or queue entry holding it. The phase only moves
// forward: Waiting, then Running, then Done.
struct ImageJob::State {
    enum class Phase { Waiting, Running, Done };
    std::function<void()> work;
    std::mutex mutex;
    std::condition_variable done;
    Phase phase = Phase::Waiting;

    // Whoever moves the job out of Waiting runs it.
    bool claim()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // False when the other side already claimed it. For example, a worker pulls a queued job
        // that finish() has already run.
        if (phase != Phase::Waiting)
            return false;
        phase = Phase::Running;
        return true;
    }
    void run()
    {
        work();
        work = nullptr; // captures go before the job counts as done
        markDone();
    }
    void markDone()
    {
        std::lock_guard<std::mutex> lock(mutex);
        phase = Phase::Done;
        done.notify_all();
    }
};

namespace
{

class Workers
{
public:
    static Workers &instance()
    {
        static Workers workers;
        return workers;
    }

    // Runs at program exit. Idle workers wake and return once nothing is left to take; a busy
    // worker finishes its current job first.
    ~Workers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            for (Slot &slot : m_slots)
                slot.wake.notify_one();
        }
        for (std::thread &thread : m_threads)
            if (thread.joinable())
                thread.join();
    }

    void offer(const std::shared_ptr<ImageJob::State> &job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The back of m_idle is the most recently idle worker, so consecutive jobs land on the
        // same thread.
        if (!m_idle.empty()) {
            const int worker = m_idle.back();
            m_idle.pop_back();
            m_slots[std::size_t(worker)].job = job;
            m_slots[std::size_t(worker)].wake.notify_one();
            return;
        }
        // m_mutex is still held, so a freshly started worker cannot reach m_pending before the
        // push below. If no thread exists at all, the job is not queued and finish() runs it on
        // the caller.
        if (int(m_threads.size()) < m_limit)
            startWorker();
        // With no worker at all, the caller runs it.
        if (!m_threads.empty())
            m_pending.push_back(job);
    }

private:
    struct Slot {
        std::shared_ptr<ImageJob::State> job;
        std::condition_variable wake;
    };

    // hardware_concurrency() may return 0, hence the clamp to 1 through 8; with 16 cores the limit
    // is 8. m_slots is sized once and never resized, because serve() keeps a reference into it.
    Workers()
        : m_limit(std::clamp(int(std::thread::hardware_concurrency()), 1, 8)), m_slots(std::size_t(m_limit))
    {
        m_threads.reserve(std::size_t(m_limit));
    }

    // Under m_mutex. Without a new thread the job is its caller's; the next
    // job tries again.
    void startWorker()
    {
        const int index = int(m_threads.size());
        std::thread thread = tryStartThread([this, index] { serve(index); }, "image worker");
        if (thread.joinable())
            m_threads.push_back(std::move(thread));
    }

    // Under m_mutex: this worker's own job first, then the oldest pending.
    std::shared_ptr<ImageJob::State> take(Slot &slot)
    {
        if (slot.job)
            return std::move(slot.job);
        if (m_pending.empty())
            return nullptr;
        std::shared_ptr<ImageJob::State> job = std::move(m_pending.front());
        m_pending.pop_front();
        return job;
    }

    void idle(int index, bool yes)
    {
        const auto at = std::find(m_idle.begin(), m_idle.end(), index);
        // The find stops duplicates, since a worker may already be listed as idle from the end of
        // its last job.
        if (yes && at == m_idle.end())
            m_idle.push_back(index);
        else if (!yes && at != m_idle.end())
            m_idle.erase(at);
    }

    void serve(int index)
    {
        Slot &slot = m_slots[std::size_t(index)];
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            const std::shared_ptr<ImageJob::State> job = take(slot);
            if (!job) {
                if (m_stopping)
                    return;
                idle(index, true);
                slot.wake.wait(lock, [&] { return slot.job || m_stopping; });
                idle(index, false);
                continue;
            }
            lock.unlock();
            const bool mine = job->claim();
            if (mine) {
                job->work();
                job->work = nullptr; // captures go before the job counts as done
            }
            lock.lock();
            // Not ours means finish() claimed it and marks it done itself.
            if (!mine)
                continue;
            // Idle before the caller hears of the end, so that its next job
            // comes back to this thread.
            if (m_pending.empty())
                idle(index, true);
            job->markDone();
        }
    }

    std::mutex m_mutex;
    const int m_limit;
    std::vector<Slot> m_slots;
    std::vector<std::thread> m_threads;
    std::vector<int> m_idle; // most recently idle last
    std::deque<std::shared_ptr<ImageJob::State>> m_pending;
    bool m_stopping = false;
};

} // namespace

ImageJob::ImageJob(std::function<void()> work) : m_state(std::make_shared<State>())
{
    m_state->work = std::move(work);
    Workers::instance().offer(m_state);
}

ImageJob::~ImageJob()
{
    finish();
}

void ImageJob::finish()
{
    // After an earlier finish() the phase is already Done, so the claim fails and the wait returns
    // at once.
    if (m_state->claim()) {
        m_state->run();
        return;
    }
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->done.wait(lock, [this] { return m_state->phase == State::Phase::Done; });
}
