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

// The iterations' times of both paths, and the counters made of them.
class PairedTimes {
public:
    void add(benchmark::State& state, double bare, double ours)
    {
        m_bare.push_back(bare);
        m_ours.push_back(ours);
        if (bare > 0)
            m_ratio.push_back(ours / bare);
        state.SetIterationTime(bare + ours);
    }
    void report(benchmark::State& state) const
    {
        state.counters["bare_ms"] = median(m_bare) * 1e3;
        state.counters["ours_ms"] = median(m_ours) * 1e3;
        state.counters["ratio"] = median(m_ratio);
    }

private:
    std::vector<double> m_bare, m_ours, m_ratio;
};

// `bare` and `ours` return the seconds their measured part took (see secondsOf).
template <class Bare, class Ours>
void runPaired(benchmark::State& state, Bare&& bare, Ours&& ours)
{
    PairedTimes times;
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
        times.add(state, tb, to);
    }
    times.report(state);
}

// For work done in steps (a series of selects, a fetch read in slices): within each
// iteration the two paths take turns step by step, the order alternating, and each step
// is timed on its own, so that a change of load in the middle of an iteration touches both
// alike. `bare(k)` and `ours(k)` do step k of their path (0 <= k < steps); `setup()` and
// `teardown()` run around each iteration's steps, untimed.
template <class Setup, class Bare, class Ours, class Teardown>
void runInterleaved(benchmark::State& state, int steps, Setup&& setup, Bare&& bare, Ours&& ours, Teardown&& teardown)
{
    PairedTimes times;
    for (auto _ : state) {
        setup();
        double tb = 0, to = 0;
        for (int k = 0; k < steps; ++k) {
            if (k % 2) {
                to += secondsOf([&] { ours(k); });
                tb += secondsOf([&] { bare(k); });
            } else {
                tb += secondsOf([&] { bare(k); });
                to += secondsOf([&] { ours(k); });
            }
        }
        teardown();
        times.add(state, tb, to);
    }
    times.report(state);
}

}  // namespace tarvik::bench
