#pragma once

// Runs the registered Google Benchmark cases and keeps, for each, the median
// time per iteration over its repetitions, so a figure and its baseline can be
// set side by side. Repetitions are interleaved at random, so a burst of load
// on a shared machine falls on candidates and baselines alike.

#include <map>
#include <string>
#include <vector>

namespace bench {

class Medians {
public:
    // Runs every benchmark the command line selects. Defaults (overridable on
    // the command line): 9 repetitions of 0.05 s each, randomly interleaved.
    void Run(int argc, char **argv);

    // Median seconds per iteration of the benchmark named `name` (its
    // registered name, e.g. "BM_ParseNumber/short"); 0 when it did not run.
    // CPU time, or the benchmark's own manual time where it measures one.
    double Of(const std::string &name) const;

private:
    std::map<std::string, std::vector<double>> samples_;
};

}  // namespace bench
