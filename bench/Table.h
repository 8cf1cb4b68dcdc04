#pragma once

// The rows of the benchmark table: every figure beside the baseline measured
// in the same run, their ratio (or, for memory, their difference) and the
// goal it is held to. Printed as rows of a Markdown table whose header
// bench/run writes, so the README can quote the output as it stands.

#include <string_view>

namespace bench {

// A time (in seconds) against its baseline, with their ratio (the median of
// paired ratios, which need not equal the quotient of the two medians); met
// when the ratio is at most `goalRatio`. Nothing is printed for a figure that
// was not measured (its benchmark was filtered out).
void PrintRatioRow(std::string_view figure, double seconds, double baselineSeconds, double ratio, double goalRatio);

// The same for information: no goal, never a miss.
void PrintInfoRatioRow(std::string_view figure, double seconds, double baselineSeconds, double ratio);

// A memory size (in bytes) against its baseline; met when the excess over the
// baseline is at most `goalExcessBytes`.
void PrintExcessRow(std::string_view figure, double bytes, double baselineBytes, double goalExcessBytes);

// A rate (items per second, `unit` naming the items) that has no baseline;
// met when it is at least `goalPerSecond`.
void PrintRateRow(std::string_view figure, double perSecond, std::string_view unit, double goalPerSecond);

}  // namespace bench
