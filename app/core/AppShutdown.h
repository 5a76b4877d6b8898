#pragma once

#include <functional>

// The one way out of the program. The main window registers its shutdown
// (stop the background tasks, close the device); start-up calls run() when the
// event loop is about to end and again after it has returned, and any other
// exit path may call it too. The handler runs exactly once per process.
// Thread-safe; a call made while the handler runs returns at once.
class AppShutdown
{
public:
    static void setHandler(std::function<void()> handler);
    // Runs the handler the first time it is called with one registered.
    static void run();
    // True once the handler has run (or is running).
    static bool hasRun();
    // Forgets the handler and the "has run" state.
    static void resetForTests();
};
