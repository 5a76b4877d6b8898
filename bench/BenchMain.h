#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// What a benchmark program needs around its runs. Each program defines
// benchSetup(); the one main in BenchMain.cpp makes the application, the
// working folder and the reporter from it, so every program starts alike
// (offscreen, debug lines off, unknown arguments refused).
struct BenchSetup {
    bool gui = true;             // QApplication (pixmaps, text) or QCoreApplication
    bool privateWorkDir = false; // run in a temporary folder holding images/
    // A child mode: runs before any application exists; a result >= 0 ends
    // the program with it instead of running the benchmarks.
    std::function<int(int argc, char **argv)> child;
    std::function<void()> beforeApplication;          // as the program does before its application
    std::function<void()> before;                     // once the application exists
    std::function<void()> after;                      // after the runs, while it still exists
    benchmark::BenchmarkReporter *reporter = nullptr; // the console's when null
};

BenchSetup benchSetup();
