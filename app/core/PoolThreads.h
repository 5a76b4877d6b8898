#pragma once

class QThreadPool;

// Qt's smooth scaling splits its work over the global pool and waits for
// every part; a part whose thread cannot be created (memory short) is never
// run, and the wait never ends. So every thread the pool may use is made
// while memory is plentiful and kept for the program's life: the pool then
// never creates another. GUI thread; threads the pool already has, idle
// or busy, count towards the number.
class PoolThreads
{
public:
    // Starts the pool's missing threads and stops them from expiring; waits
    // at most `waitMs` for them. Returns the number of threads the pool has
    // running; a pool that could not start them all is narrowed to those.
    static int keepAll(QThreadPool &pool, int waitMs = 10000);
};
