// The number core against the C library: ParseNumber against strtold_l and
// std::from_chars, FormatNumber against snprintf("%.15Lg"), all in the C
// locale and on the same texts and values.

#include "Medians.h"
#include "Table.h"

#include "calc/NumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Texts as the calculator sees them, written with a comma; the C library
// reads the same texts with a point.
const std::vector<std::string_view> kShortDecimals = {
    "0,5", "10", "0,0175", "1,5", "220", "0,25", "12,5", "100", "3,14", "0,028",
    "2,5", "1000", "0,1",  "75",  "0,35", "4",  "1,2",  "50",  "0,75", "6,3",
};
const std::vector<std::string_view> kExponentForms = {
    "1,5E-7", "2e3", "1E20", "6,02E23", "1,2e-5", "3E8", "4,7e-9", "1,6E-19", "9,81E0", "2,2E+4",
};
const std::vector<std::string_view> kLongMantissas = {
    "1234567890123456789",    "0,1234567890123456789",  "3,141592653589793238",
    "2,718281828459045235",   "9999999999999999999",    "0,0000001234567890123456789",
    "1,234567890123456789E5", "6,022140760000000001E23", "1,602176634000000001E-9",
};

std::vector<std::string_view> Mixed()
{
    std::vector<std::string_view> all;
    for (const auto *corpus : {&kShortDecimals, &kExponentForms, &kLongMantissas})
        all.insert(all.end(), corpus->begin(), corpus->end());
    return all;
}
const std::vector<std::string_view> kMixed = Mixed();

// Results as the panels produce them.
const std::vector<long double> kResults = {
    0.889L, 1.0L / 3, 2.0L / 3, 0.3L, 1.5e-7L, 100, 1e20L, 123456789012345678.0L, 0.0175L / 3, -2.5L,
    220.0L / 7, 0.0001L, 9.99999e-5L, 999999999999999.0L, 12.5L, 0.785L * 0.25L,
};

std::vector<std::u16string> Utf16(const std::vector<std::string_view> &texts)
{
    std::vector<std::u16string> out;
    for (std::string_view text : texts)
        out.emplace_back(text.begin(), text.end());
    return out;
}

std::vector<std::string> WithPoint(const std::vector<std::string_view> &texts)
{
    std::vector<std::string> out;
    for (std::string_view text : texts) {
        std::string copy(text);
        for (char &c : copy)
            if (c == ',')
                c = '.';
        out.push_back(copy);
    }
    return out;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

void BM_ParseNumber(benchmark::State &state, const std::vector<std::string_view> *corpus)
{
    const std::vector<std::u16string> texts = Utf16(*corpus);
    for (auto _ : state)
        for (const std::u16string &text : texts)
            benchmark::DoNotOptimize(numbertext::ParseNumber(text, u','));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_Strtold(benchmark::State &state, const std::vector<std::string_view> *corpus)
{
    const std::vector<std::string> texts = WithPoint(*corpus);
    const locale_t c = CLocale();
    for (auto _ : state)
        for (const std::string &text : texts) {
            char *end = nullptr;
            benchmark::DoNotOptimize(strtold_l(text.c_str(), &end, c));
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_FromChars(benchmark::State &state, const std::vector<std::string_view> *corpus)
{
    const std::vector<std::string> texts = WithPoint(*corpus);
    for (auto _ : state)
        for (const std::string &text : texts) {
            long double value;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK_CAPTURE(BM_ParseNumber, short, &kShortDecimals);
BENCHMARK_CAPTURE(BM_ParseNumber, exponent, &kExponentForms);
BENCHMARK_CAPTURE(BM_ParseNumber, long, &kLongMantissas);
BENCHMARK_CAPTURE(BM_ParseNumber, mixed, &kMixed);
BENCHMARK_CAPTURE(BM_Strtold, short, &kShortDecimals);
BENCHMARK_CAPTURE(BM_Strtold, exponent, &kExponentForms);
BENCHMARK_CAPTURE(BM_Strtold, long, &kLongMantissas);
BENCHMARK_CAPTURE(BM_Strtold, mixed, &kMixed);
BENCHMARK_CAPTURE(BM_FromChars, short, &kShortDecimals);
BENCHMARK_CAPTURE(BM_FromChars, exponent, &kExponentForms);
BENCHMARK_CAPTURE(BM_FromChars, long, &kLongMantissas);
BENCHMARK_CAPTURE(BM_FromChars, mixed, &kMixed);

void BM_FormatNumber(benchmark::State &state)
{
    char16_t text[numbertext::kMaxFormattedLength];
    for (auto _ : state)
        for (long double value : kResults) {
            benchmark::DoNotOptimize(numbertext::FormatNumber(value, u',', text));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults.size()));
}

void BM_Snprintf(benchmark::State &state)
{
    char text[64];
    for (auto _ : state)
        for (long double value : kResults) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kResults.size()));
}

BENCHMARK(BM_FormatNumber);
BENCHMARK(BM_Snprintf);

// A faster core that reads differently from the C library would prove
// nothing: every corpus text must give strtold's value bit for bit. (All
// corpus texts have at most 19 significant digits and a scaling power within
// ±27, where the core promises the nearest extended number.)
bool CorpusAgrees()
{
    bool agrees = true;
    const std::vector<std::string> point = WithPoint(kMixed);
    const std::vector<std::u16string> comma = Utf16(kMixed);
    for (std::size_t k = 0; k < kMixed.size(); ++k) {
        const auto ours = numbertext::ParseNumber(comma[k], u',');
        const long double theirs = strtold_l(point[k].c_str(), nullptr, CLocale());
        if (!ours || *ours != theirs) {
            std::fprintf(stderr, "ParseNumber(\"%s\") differs from strtold\n", point[k].c_str());
            agrees = false;
        }
    }
    return agrees;
}

}  // namespace

int main(int argc, char **argv)
{
    // snprintf, like strtold_l above, works in the C locale.
    uselocale(CLocale());
    if (!CorpusAgrees())
        return 1;
    bench::Medians medians;
    medians.Run(argc, argv);

    // Times per text (per value for formatting).
    const struct {
        const char *corpus;
        const char *label;
        const std::vector<std::string_view> *texts;
        double goal;
    } classes[] = {
        {"mixed", "all texts", &kMixed, 0.5},
        {"short", "short decimals", &kShortDecimals, 1.0},
        {"exponent", "exponent forms", &kExponentForms, 1.0},
        {"long", "19-digit mantissas", &kLongMantissas, 1.0},
    };
    auto perText = [&](const std::string &name, std::size_t count) { return medians.Of(name) / double(count); };
    for (const auto &c : classes)
        bench::PrintRatioRow(std::string("ParseNumber vs strtold_l, ") + c.label,
                             perText(std::string("BM_ParseNumber/") + c.corpus, c.texts->size()),
                             perText(std::string("BM_Strtold/") + c.corpus, c.texts->size()), c.goal);
    for (const auto &c : classes)
        bench::PrintRatioRow(std::string("ParseNumber vs from_chars, ") + c.label,
                             perText(std::string("BM_ParseNumber/") + c.corpus, c.texts->size()),
                             perText(std::string("BM_FromChars/") + c.corpus, c.texts->size()), 1.0);
    bench::PrintRatioRow("FormatNumber vs snprintf %.15Lg", perText("BM_FormatNumber", kResults.size()),
                         perText("BM_Snprintf", kResults.size()), 1.5);
    return 0;
}
