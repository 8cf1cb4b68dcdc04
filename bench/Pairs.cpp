/*
 * Runs the registered benchmarks and reduces each case's repetitions to medians. Run passes a
 * Collector to the library, which appends one value per repetition to the three lists of that case
 * in samples_; Of then takes the median of each list. Run has to finish before Of has anything to
 * answer, and nothing clears samples_ in between.
 */
#include "Pairs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

// Takes a copy because the selection below reorders the elements.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // After nth_element the lower half holds nothing greater than *middle, so its maximum is the
    // other central value: {4, 1, 3, 2} gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// Keeps the counters of every repetition; prints nothing, the table comes later.
class Collector : public benchmark::BenchmarkReporter {
public:
    explicit Collector(Pairs &pairs) : pairs_(pairs) {}

    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation, which would distort the medians.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string &name = run.run_name.function_name;
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), run.error_message.c_str());
                continue;
            }
            auto found = std::find_if(pairs_.samples_.begin(), pairs_.samples_.end(),
                                      [&](const auto &entry) { return entry.first == name; });
            if (found == pairs_.samples_.end())
                found = pairs_.samples_.insert(pairs_.samples_.end(), {name, {}});
            // A missing counter counts as 0, so the three lists stay equally long.
            const auto counter = [&](const char *key) {
                const auto it = run.counters.find(key);
                return it == run.counters.end() ? 0.0 : it->second.value;
            };
            found->second.candidate.push_back(counter("candidate"));
            found->second.baseline.push_back(counter("baseline"));
            found->second.ratio.push_back(counter("ratio"));
        }
    }

private:
    Pairs &pairs_;
};

void Pairs::Run(int argc, char **argv)
{
    std::vector<char *> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=9";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.end(), {repetitions, interleave, minTime});
    // The user's arguments come after the defaults because the last occurrence of a flag wins.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    // Added after counting: argv ends in a null pointer that argc excludes.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        std::exit(2);
    Collector collector(*this);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
}

Pair Pairs::Of(const std::string &name) const
{
    for (const auto &[key, s] : samples_)
        if (key == name)
            return {Median(s.candidate), Median(s.baseline), Median(s.ratio)};
    return {};
}

}  // namespace bench
