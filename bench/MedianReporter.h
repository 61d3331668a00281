#pragma once
// Console reporter that also keeps, per benchmark, one figure from the median of its
// repetitions (or from its only run), so that a program can print ratios between its
// benchmarks after the usual table (in colour on a terminal only). Keys are "function" or
// "function/args".

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    // figure: what to keep of a run (a time, a counter...).
    explicit MedianReporter(std::function<double(const Run&)> figure)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), figure_(std::move(figure)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) figures_[Key(run)] = figure_(run);
        }
    }

    std::optional<double> Figure(const std::string& key) const {
        const auto it = figures_.find(key);
        if (it == figures_.end()) return std::nullopt;
        return it->second;
    }

    // The run's CPU time per iteration in seconds.
    static double CpuSeconds(const Run& run) {
        return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    static double BytesPerSecond(const Run& run) {
        const auto it = run.counters.find("bytes_per_second");
        return it == run.counters.end() ? 0.0 : it->second.value;
    }

  private:
    static std::string Key(const Run& run) {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::function<double(const Run&)> figure_;
    std::map<std::string, double> figures_;
};
