#pragma once
// Paired measurement for a shared machine: each iteration runs the bare path and ours
// one after the other (the order alternating), so that a change of load touches both;
// the figures are medians over the iterations, the ratio the median of the iterations'
// ratios. Register with UseManualTime().
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tarvik::bench {

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
double secondsOf(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// `bare` and `ours` return the seconds their measured part took (see secondsOf).
template <class Bare, class Ours>
void runPaired(benchmark::State& state, Bare&& bare, Ours&& ours)
{
    std::vector<double> b, o, r;
    bool oursFirst = false;
    for (auto _ : state) {
        double tb = 0, to = 0;
        if (oursFirst) {
            to = ours();
            tb = bare();
        } else {
            tb = bare();
            to = ours();
        }
        oursFirst = !oursFirst;
        b.push_back(tb);
        o.push_back(to);
        if (tb > 0)
            r.push_back(to / tb);
        state.SetIterationTime(tb + to);
    }
    state.counters["bare_ms"] = median(b) * 1e3;
    state.counters["ours_ms"] = median(o) * 1e3;
    state.counters["ratio"] = median(r);
}

}  // namespace tarvik::bench
