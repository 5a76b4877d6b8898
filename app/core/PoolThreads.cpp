#include "PoolThreads.h"

#include <QDebug>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace
{

struct Gate {
    QSemaphore started;
    QSemaphore open;
};

} // namespace

int PoolThreads::keepAll(QThreadPool &pool, int waitMs)
{
    pool.setExpiryTimeout(-1);
    const int missing = pool.maxThreadCount() - pool.activeThreadCount();
    if (missing <= 0)
        return pool.maxThreadCount();
    // Each task holds its thread until all have started, or the pool would
    // hand the next task to an idle thread instead of making a new one.
    auto gate = std::make_shared<Gate>();
    for (int i = 0; i < missing; ++i)
        pool.start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    int running = 0;
    while (running < missing && gate->started.tryAcquire(1, waitMs))
        ++running;
    gate->open.release(missing);
    const int kept = pool.maxThreadCount() - missing + running;
    if (running < missing) {
        qWarning() << "thread pool: only" << running << "of" << missing << "threads could be started";
        pool.setMaxThreadCount(qMax(1, kept));
    }
    return kept;
}
