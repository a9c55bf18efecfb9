#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace tarvik::bench {

// Passes every run on to the console and keeps the seconds per iteration by name, so
// that a benchmark can print its ratio against the bare path at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, benchmark::UserCounters> counters;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0 || !r.aggregate_name.empty())
                continue;
            // By the function's name, and by the name with its arguments ("firstPaint/1").
            const double perIteration = r.real_accumulated_time / static_cast<double>(r.iterations);
            seconds[r.run_name.function_name] = perIteration;
            counters[r.run_name.function_name] = r.counters;
            if (!r.run_name.args.empty()) {
                seconds[r.run_name.function_name + '/' + r.run_name.args] = perIteration;
                counters[r.run_name.function_name + '/' + r.run_name.args] = r.counters;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* what, const std::string& ours, const std::string& bare,
                    const char* bareName = "bare") const
    {
        const auto a = seconds.find(ours), b = seconds.find(bare);
        if (a == seconds.end() || b == seconds.end() || b->second <= 0) {
            std::printf("%-48s missing\n", what);
            return;
        }
        std::printf("%-48s %9.3f ms vs %9.3f ms %-6s ratio %.2f\n", what, a->second * 1e3, b->second * 1e3, bareName,
                    a->second / b->second);
    }

    // The figures of a paired benchmark (see paired.h): the median times, the median of
    // the pairs' ratios and the ratio of the median times.
    void printPaired(const char* what, const std::string& name, const char* bareName = "bare") const
    {
        const auto c = counters.find(name);
        if (c == counters.end() || !c->second.count("ratio")) {
            std::printf("%-52s missing\n", what);
            return;
        }
        const auto counter = [&](const char* key) {
            const auto it = c->second.find(key);
            return it == c->second.end() ? 0.0 : it->second.value;
        };
        std::printf("%-52s %9.3f ms vs %9.3f ms %-6s ratio %.3f of %.0f pairs, %.3f of times\n", what,
                    counter("ours_ms"), counter("bare_ms"), bareName, counter("ratio"), counter("pairs"),
                    counter("times_ratio"));
    }
};

}  // namespace tarvik::bench
