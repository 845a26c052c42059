#pragma once
// A few threads for the layout's parts that are many and independent (the densest
// mission's curves, the counts of crossings between columns): run(t) for each t from 0
// to threads - 1, the first on the calling thread; a failure on one is raised after all
// have ended.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace korvane::logic {

// As many threads as are worth starting for work this big: one unless it is.
inline std::size_t layoutThreads(bool big) {
    const std::size_t cores = std::thread::hardware_concurrency();
    return big && cores > 1 ? std::min<std::size_t>(cores, 4) : 1;
}

template <class Run> void onThreads(std::size_t threads, const Run& run) {
    std::vector<std::exception_ptr> failed(threads);
    const auto guarded = [&](std::size_t t) {
        try {
            run(t);
        } catch (...) {
            failed[t] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(guarded, t);
    guarded(0);
    for (std::thread& th : pool)
        th.join();
    for (const std::exception_ptr& f : failed)
        if (f)
            std::rethrow_exception(f);
}

} // namespace korvane::logic
