#pragma once

#include <functional>
#include <memory>

// A job run on one of a few threads kept for the program's life, or by the
// thread that waits for it when no worker has taken it yet.
//
// Why kept threads: glibc gives each thread that allocates a heap of its own
// and keeps a freed frame-sized block inside it. A short-lived thread hands
// that heap on when it ends, and a pool thread allocating for the first time
// adopts it for good, so every exposure left one more frame behind. A kept
// worker reuses its own block for the next image instead. The most recently
// idle worker takes the next job, so one job at a time always lands on the
// same thread and heap.
//
// At most min(cores, 8) workers: each keeps the peak of its largest job
// (about two decoded images), so the set holds at most that many of them.
//
// Any thread; finish() on the thread that made the job.
class ImageJob
{
public:
    explicit ImageJob(std::function<void()> work);
    ImageJob(const ImageJob &) = delete;
    ImageJob &operator=(const ImageJob &) = delete;
    // Finishes the job if the caller forgot to.
    ~ImageJob();

    // Returns once the work has run: here, if no worker has started it yet
    // (none free, or none could be started), else after the worker is done.
    void finish();

    struct State;

private:
    std::shared_ptr<State> m_state;
};
