/*
 * Formats benchmark figures and prints each as one six-column Markdown row. The public functions
 * drop figures that are not positive, pick units and precision through the helpers, judge the goal
 * on the unrounded numbers and hand finished strings to PrintRow. No state is kept between rows.
 */
#include "Table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace bench {
namespace {

// Fixed-point text without the C library's locale (Qt switches the process
// to the user's locale, whose separator may be a comma).
std::string Fixed(double value, int decimals)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// Three significant digits are all a benchmark on a shared machine can claim.
std::string Rounded(double value)
{
    // The decimals shrink as the integer part grows: 1.234 gives "1.23", 12.34 gives "12.3" and
    // 123.4 gives "123".
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return Fixed(value, decimals);
}

std::string Duration(double seconds)
{
    // The unit is chosen before rounding: 2.5e-7 s becomes "250 ns", and 0.0025 s becomes "2.50
    // ms".
    if (seconds < 1e-6)
        return Rounded(seconds * 1e9) + " ns";
    if (seconds < 1e-3)
        return Rounded(seconds * 1e6) + " µs";
    return Rounded(seconds * 1e3) + " ms";
}

std::string Mebibytes(double bytes) { return Fixed(bytes / (1024.0 * 1024.0), 1) + " MiB"; }

void PrintRow(std::string_view figure, const std::string &value, const std::string &baseline,
              const std::string &comparison, const std::string &goal, const char *met)
{
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::printf("| %.*s | %s | %s | %s | %s | %s |\n", static_cast<int>(figure.size()), figure.data(), value.c_str(),
                baseline.c_str(), comparison.c_str(), goal.c_str(), met);
    // Shows the row at once even when standard output is a pipe or a file, which is otherwise
    // buffered in blocks.
    std::fflush(stdout);
}

const char *Met(bool met) { return met ? "yes" : "**no**"; }

}  // namespace

void PrintRatioRow(std::string_view figure, double seconds, double baselineSeconds, double ratio, double goalRatio)
{
    // Written as a negated conjunction so that a NaN is turned away too, since every comparison
    // with it is false.
    if (!(seconds > 0 && baselineSeconds > 0 && ratio > 0))
        return;
    // A third decimal where two would show a miss as equal to its goal.
    const bool met = ratio <= goalRatio;
    // With a goal of 1.05, a ratio of 1.052 is a miss that two decimals would show as "1.05", so
    // it is printed as "1.052×".
    const int decimals = !met && Fixed(ratio, 2) == Fixed(goalRatio, 2) ? 3 : 2;
    PrintRow(figure, Duration(seconds), Duration(baselineSeconds), Fixed(ratio, decimals) + "×",
             "≤ " + Fixed(goalRatio, 2) + "×", Met(met));
}

void PrintInfoRatioRow(std::string_view figure, double seconds, double baselineSeconds, double ratio)
{
    if (!(seconds > 0 && baselineSeconds > 0 && ratio > 0))
        return;
    PrintRow(figure, Duration(seconds), Duration(baselineSeconds), Fixed(ratio, 2) + "×", "–", "info");
}

void PrintExcessRow(std::string_view figure, double bytes, double baselineBytes, double goalExcessBytes)
{
    if (!(bytes > 0 && baselineBytes > 0))
        return;
    const double excess = bytes - baselineBytes;
    // The sign is written separately from the magnitude: 10 MiB against 12 MiB gives "−2.0 MiB",
    // which meets any goal of zero or more.
    PrintRow(figure, Mebibytes(bytes), Mebibytes(baselineBytes), (excess >= 0 ? "+" : "−") + Mebibytes(std::fabs(excess)),
             "≤ +" + Mebibytes(goalExcessBytes), Met(excess <= goalExcessBytes));
}

void PrintRateRow(std::string_view figure, double perSecond, std::string_view unit, double goalPerSecond)
{
    if (!(perSecond > 0))
        return;
    // Scaled to thousands before rounding: 12345 per second reads "12.3k".
    const auto rate = [unit](double value) { return Rounded(value / 1000) + "k " + std::string(unit) + "/s"; };
    PrintRow(figure, rate(perSecond), "–", "–", "≥ " + rate(goalPerSecond), Met(perSecond >= goalPerSecond));
}

}  // namespace bench
