#pragma once

#include "ThreadStart.h"

#include <QVector>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// `f` applied to every item on all cores, the results in the items' order.
// The calling thread takes items too; `f` is called concurrently, so it
// works on its own copies.
template <typename Out, typename In, typename F>
QVector<Out> orderedParallelMap(const QVector<In> &items, F f)
{
    const int n = items.size();
    QVector<Out> results(n);
    if (n == 0)
        return results;
    const In *in = items.constData();
    Out *out = results.data();
    std::atomic<int> next{0};
    auto work = [&] {
        for (int k = next.fetch_add(1); k < n; k = next.fetch_add(1))
            out[k] = f(in[k]);
    };
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = std::min(cores, n) - 1;
    std::vector<std::thread> helpers;
    helpers.reserve(wanted);
    // Fewer helpers when memory is short; this thread alone does it all if need be.
    for (int t = 0; t < wanted; ++t) {
        std::thread helper = tryStartThread(work, "orderedParallelMap");
        if (!helper.joinable())
            break;
        helpers.push_back(std::move(helper));
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return results;
}
