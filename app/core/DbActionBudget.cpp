/*
 * Keeps a per-thread nesting depth and deadline: only the outermost budget sets the deadline, and
 * remainingMs reads it.
 */
#include "DbActionBudget.h"

#include <QDeadlineTimer>

namespace
{

thread_local int depth = 0;
thread_local QDeadlineTimer deadline;

} // namespace

DbActionBudget::DbActionBudget(int ms)
{
    if (depth++ == 0)
        deadline = QDeadlineTimer(ms);
}

DbActionBudget::~DbActionBudget()
{
    --depth;
}

int DbActionBudget::remainingMs()
{
    if (depth == 0)
        return -1;
    return int(deadline.remainingTime());
}
