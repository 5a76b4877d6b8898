/*
 * Keeps the request in one process-wide atomic flag. Stores use release and loads use acquire, so
 * a reader that sees true also sees what preceded request().
 */
#include "RestartRequest.h"

#include <QProcess>
#include <QStringList>
#include <atomic>

namespace
{
std::atomic<bool> restartRequested{false};
}

namespace RestartRequest
{

void request()
{
    restartRequested.store(true, std::memory_order_release);
}

bool requested()
{
    return restartRequested.load(std::memory_order_acquire);
}

void reset()
{
    restartRequested.store(false, std::memory_order_release);
}

bool startNewInstance(const QString &program)
{
    return QProcess::startDetached(program, QStringList());
}

} // namespace RestartRequest
