#pragma once

#include <QDebug>

#include <exception>
#include <thread>
#include <utility>

// A thread running `work`, or an unjoinable one when none can be made now
// (memory or the thread limit short); the caller then does the work itself.
// Any thread.
template <typename F> std::thread tryStartThread(F &&work, const char *what)
{
    try {
        return std::thread(std::forward<F>(work));
    } catch (const std::exception &e) {
        qWarning() << what << ": no thread could be started:" << e.what();
        return std::thread();
    }
}
