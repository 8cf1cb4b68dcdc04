/*
 * Runs the registered benchmarks through a reporter that files each repetition's seconds per
 * iteration under the benchmark's name, then answers median queries from those samples. Run has to
 * come before Of, which otherwise finds nothing and gives 0. The map belongs to Medians, so the
 * samples outlive the reporter.
 */
#include "Medians.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

double SecondsPer(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return 1e-9;
    case benchmark::kMicrosecond: return 1e-6;
    case benchmark::kMillisecond: return 1e-3;
    case benchmark::kSecond: return 1;
    }
    return 1;
}

// Keeps the time of every repetition; prints nothing, the table comes later.
class Collector : public benchmark::BenchmarkReporter {
public:
    explicit Collector(std::map<std::string, std::vector<double>> &samples) : samples_(samples) {}

    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Aggregate rows (mean, median, deviation) would otherwise be counted as further
            // repetitions.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // Built from function name and arguments only, so suffixes such as "/manual_time" are
            // not part of the key that Of looks up.
            const std::string name = run.run_name.function_name
                                     + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), run.error_message.c_str());
                continue;
            }
            const bool manual = run.run_name.time_type == "manual_time";
            // The adjusted times are per iteration but in the benchmark's own unit, hence the
            // factor below: 250 in nanoseconds is stored as 2.5e-7.
            const double time = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            samples_[name].push_back(time * SecondsPer(run.time_unit));
        }
    }

private:
    std::map<std::string, std::vector<double>> &samples_;
};

}  // namespace

void Medians::Run(int argc, char **argv)
{
    std::vector<char *> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=9";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.05";
    args.insert(args.end(), {repetitions, interleave, minTime});
    // The caller's flags follow the defaults because the last occurrence of a flag wins.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        std::exit(2);
    Collector collector(samples_);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
}

double Medians::Of(const std::string &name) const
{
    const auto found = samples_.find(name);
    if (found == samples_.end() || found->second.empty())
        return 0;
    std::vector<double> times = found->second;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1)
        return *middle;
    // Even count: nth_element left the smaller half before middle, so its maximum is the other
    // central value. For {4, 1, 3, 2}, middle is 3 and that maximum 2, giving 2.5.
    return (*middle + *std::max_element(times.begin(), middle)) / 2;
}

}  // namespace bench
