#pragma once

// Paired measurement for a shared, busy machine: a candidate and its baseline
// run in alternating short bursts inside one Google Benchmark case, and the
// figure is the median of the per-pair ratios. A burst of load from other
// processes then lands on both sides of a pair, or spoils only the few pairs
// the median ignores.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// Median time per operation of each side and median of the paired ratios.
struct Pair {
    double candidate = 0;  // seconds per operation
    double baseline = 0;
    double ratio = 0;
};

double Median(std::vector<double> values);

// Seconds `body` takes.
template <class Body>
double Elapsed(Body &&body)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    body();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times one burst of the candidate and one of the baseline,
// swapping their order every time; a burst answers the seconds it measured
// for `operations` operations. The results go out as the case's counters.
template <class Candidate, class Baseline>
void RunPairs(benchmark::State &state, int operations, Candidate &&candidate, Baseline &&baseline)
{
    std::vector<double> a, b, ratios;
    bool candidateFirst = true;
    for (auto _ : state) {
        double ta = 0, tb = 0;
        if (candidateFirst) {
            ta = candidate();
            tb = baseline();
        } else {
            tb = baseline();
            ta = candidate();
        }
        candidateFirst = !candidateFirst;
        a.push_back(ta);
        b.push_back(tb);
        ratios.push_back(ta / tb);
    }
    state.counters["candidate"] = Median(a) / operations;
    state.counters["baseline"] = Median(b) / operations;
    state.counters["ratio"] = Median(ratios);
}

class Pairs {
public:
    // Runs every case the command line selects. Defaults (overridable on the
    // command line): 9 repetitions of 0.1 s each, randomly interleaved.
    void Run(int argc, char **argv);

    // The medians over the repetitions of the case registered as `name`;
    // all zero when it did not run.
    Pair Of(const std::string &name) const;

private:
    struct Samples {
        std::vector<double> candidate, baseline, ratio;
    };
    std::vector<std::pair<std::string, Samples>> samples_;
    friend class Collector;
};

}  // namespace bench
