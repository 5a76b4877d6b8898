#pragma once

#include "ImageJob.h"

#include <QVector>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// `f` applied to every item on all cores, the results in the items' order.
// The calling thread takes items too; `f` is called concurrently, so it
// works on its own copies. Helpers are the kept image workers, so what they
// allocate stays in their own heaps for the next call.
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
    std::vector<std::unique_ptr<ImageJob>> helpers;
    helpers.reserve(std::size_t(std::max(0, wanted)));
    // A helper no worker has taken by the end is run here, and finds nothing left.
    for (int t = 0; t < wanted; ++t)
        helpers.push_back(std::make_unique<ImageJob>(work));
    work();
    for (std::unique_ptr<ImageJob> &helper : helpers)
        helper->finish();
    return results;
}
