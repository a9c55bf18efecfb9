#pragma once
// Paired measurement for a shared machine: each iteration runs the bare path and ours
// one after the other (the order alternating), so that a change of load touches both;
// the figures are medians over the iterations, and two ratios are made of them: the
// median of the iterations' ratios (each pair met the same load) and the ratio of the
// two paths' median times. Rounds asked for as warm-up run first and are not counted.
// Register with UseManualTime().
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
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

// The pairs' times of both paths, and the counters made of them. A pair is an iteration,
// or one step of each path where the steps are paired (see runInterleaved); the times
// reported are per iteration (a step's median times the steps).
class PairedTimes {
public:
    void add(benchmark::State& state, double bare, double ours)
    {
        addPair(bare, ours);
        state.SetIterationTime(bare + ours);
    }
    void addPair(double bare, double ours)
    {
        m_bare.push_back(bare);
        m_ours.push_back(ours);
        if (bare > 0)
            m_ratio.push_back(ours / bare);
    }
    // `prefix` names the counters of a second pairing in the same benchmark.
    void report(benchmark::State& state, double pairsPerIteration = 1, const std::string& prefix = {}) const
    {
        const double bare = median(m_bare), ours = median(m_ours);
        state.counters[prefix + "bare_ms"] = bare * pairsPerIteration * 1e3;
        state.counters[prefix + "ours_ms"] = ours * pairsPerIteration * 1e3;
        state.counters[prefix + "ratio"] = median(m_ratio);
        state.counters[prefix + "times_ratio"] = bare > 0 ? ours / bare : 0;
        state.counters[prefix + "pairs"] = static_cast<double>(m_ratio.size());
    }

private:
    std::vector<double> m_bare, m_ours, m_ratio;
};

// `bare` and `ours` return the seconds their measured part took (see secondsOf).
template <class Bare, class Ours>
void runPaired(benchmark::State& state, Bare&& bare, Ours&& ours, int warmUpRounds = 0)
{
    for (int r = 0; r < warmUpRounds; ++r) {
        bare();
        ours();
    }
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
// `teardown()` run around each iteration's steps, untimed. A warm-up round runs the same
// steps outside any clock.
//
// Where each step is a whole unit of work (a select in a transaction of its own) the
// steps themselves can be the pairs: each of ours is set against the bare one beside it
// in time, so that a stall of the disk or the scheduler weighs on one pair among
// thousands instead of on an iteration's sum.
enum class Pairs { Iterations, Steps };

template <class Setup, class Bare, class Ours, class Teardown>
void runInterleaved(benchmark::State& state, int steps, Setup&& setup, Bare&& bare, Ours&& ours, Teardown&& teardown,
                    int warmUpRounds = 0, Pairs pairs = Pairs::Iterations)
{
    for (int r = 0; r < warmUpRounds; ++r) {
        setup();
        for (int k = 0; k < steps; ++k) {
            bare(k);
            ours(k);
        }
        teardown();
    }
    PairedTimes times;
    for (auto _ : state) {
        setup();
        double tb = 0, to = 0;
        for (int k = 0; k < steps; ++k) {
            double sb = 0, so = 0;
            if (k % 2) {
                so = secondsOf([&] { ours(k); });
                sb = secondsOf([&] { bare(k); });
            } else {
                sb = secondsOf([&] { bare(k); });
                so = secondsOf([&] { ours(k); });
            }
            tb += sb;
            to += so;
            if (pairs == Pairs::Steps)
                times.addPair(sb, so);
        }
        teardown();
        if (pairs == Pairs::Steps)
            state.SetIterationTime(tb + to);
        else
            times.add(state, tb, to);
    }
    times.report(state, pairs == Pairs::Steps ? steps : 1);
}

}  // namespace tarvik::bench
