// The number core against the C library: ParseNumber against strtold_l and
// std::from_chars, FormatNumber against snprintf("%.15Lg"), all in the C
// locale and on the same texts and values. Built with either arithmetic
// backend; the MPFR build names its figures so.

#include "Pairs.h"
#include "Table.h"

#include "core/NumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

Extended Read(std::u16string_view text) { return *numbertext::ParseNumber(text, u','); }

// The same value for the C library: exact wherever long double holds 64 bits.
long double AsLongDouble(Extended value)
{
    const ExtendedEncoding e = value.Encoding();
    const int field = e.signAndExponent & 0x7fff;
    const long double magnitude = std::ldexp(static_cast<long double>(e.significand), std::max(field, 1) - 16383 - 63);
    return value.IsNegative() ? -magnitude : magnitude;
}

// Results as the panels produce them, and results of extreme inputs.
const std::vector<Extended> kResults = {
    Read(u"0,889"), Extended(1) / 3, Extended(2) / 3, Read(u"0,3"), Read(u"1,5E-7"), 100, Read(u"1E20"),
    Read(u"123456789012345678"), Read(u"0,0175") / 3, Read(u"-2,5"), Extended(220) / 7, Read(u"0,0001"),
    Read(u"9,99999E-5"), Read(u"999999999999999"), Read(u"12,5"), Read(u"0,785") * Read(u"0,25"),
};
const std::vector<Extended> kExtremeResults = {
    Read(u"1E-12"), Read(u"3,3E-20"), Extended(1) / Read(u"7E15"), Read(u"2,5E-300"),
    Read(u"1E40"),  Read(u"6,02E45"), Read(u"1,2E300"),            Read(u"1,18973149535723176502E4932"),
};

std::vector<long double> AsLongDoubles(const std::vector<Extended> &values)
{
    std::vector<long double> out;
    for (Extended value : values)
        out.push_back(AsLongDouble(value));
    return out;
}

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

// Operations per burst: enough for a burst to last some microseconds, so the
// clock's own cost stays small, and few enough that most bursts run without
// being preempted.
constexpr int kParseRounds = 16;
constexpr int kFormatRounds = 4;

struct ParseTexts {
    std::vector<std::u16string> comma;
    std::vector<std::string> point;
    explicit ParseTexts(const std::vector<std::string_view> &corpus) : comma(Utf16(corpus)), point(WithPoint(corpus)) {}
    int Operations() const { return kParseRounds * static_cast<int>(comma.size()); }
};

double ParseBurst(const ParseTexts &texts)
{
    return bench::Elapsed([&] {
        for (int round = 0; round < kParseRounds; ++round)
            for (const std::u16string &text : texts.comma)
                benchmark::DoNotOptimize(numbertext::ParseNumber(text, u','));
    });
}

double StrtoldBurst(const ParseTexts &texts)
{
    const locale_t c = CLocale();
    return bench::Elapsed([&] {
        for (int round = 0; round < kParseRounds; ++round)
            for (const std::string &text : texts.point) {
                char *end = nullptr;
                benchmark::DoNotOptimize(strtold_l(text.c_str(), &end, c));
                benchmark::DoNotOptimize(end);
            }
    });
}

double FromCharsBurst(const ParseTexts &texts)
{
    return bench::Elapsed([&] {
        for (int round = 0; round < kParseRounds; ++round)
            for (const std::string &text : texts.point) {
                long double value;
                benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
                benchmark::DoNotOptimize(value);
            }
    });
}

void BM_ParseVsStrtold(benchmark::State &state, const std::vector<std::string_view> *corpus)
{
    const ParseTexts texts(*corpus);
    bench::RunPairs(state, texts.Operations(), [&] { return ParseBurst(texts); }, [&] { return StrtoldBurst(texts); });
}

void BM_ParseVsFromChars(benchmark::State &state, const std::vector<std::string_view> *corpus)
{
    const ParseTexts texts(*corpus);
    bench::RunPairs(state, texts.Operations(), [&] { return ParseBurst(texts); }, [&] { return FromCharsBurst(texts); });
}

BENCHMARK_CAPTURE(BM_ParseVsStrtold, mixed, &kMixed);
BENCHMARK_CAPTURE(BM_ParseVsStrtold, short, &kShortDecimals);
BENCHMARK_CAPTURE(BM_ParseVsStrtold, exponent, &kExponentForms);
BENCHMARK_CAPTURE(BM_ParseVsStrtold, long, &kLongMantissas);
BENCHMARK_CAPTURE(BM_ParseVsFromChars, mixed, &kMixed);
BENCHMARK_CAPTURE(BM_ParseVsFromChars, short, &kShortDecimals);
BENCHMARK_CAPTURE(BM_ParseVsFromChars, exponent, &kExponentForms);
BENCHMARK_CAPTURE(BM_ParseVsFromChars, long, &kLongMantissas);

void BM_FormatVsSnprintf(benchmark::State &state, const std::vector<Extended> *values)
{
    const std::vector<long double> baseline = AsLongDoubles(*values);
    const auto format = [values] {
        char16_t text[numbertext::kMaxFormattedLength];
        return bench::Elapsed([&] {
            for (int round = 0; round < kFormatRounds; ++round)
                for (Extended value : *values) {
                    benchmark::DoNotOptimize(numbertext::FormatNumber(value, u',', text));
                    benchmark::ClobberMemory();
                }
        });
    };
    const auto snprintf = [&baseline] {
        char text[64];
        return bench::Elapsed([&] {
            for (int round = 0; round < kFormatRounds; ++round)
                for (long double value : baseline) {
                    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
                    benchmark::ClobberMemory();
                }
        });
    };
    bench::RunPairs(state, kFormatRounds * static_cast<int>(values->size()), format, snprintf);
}

BENCHMARK_CAPTURE(BM_FormatVsSnprintf, results, &kResults);
BENCHMARK_CAPTURE(BM_FormatVsSnprintf, extreme, &kExtremeResults);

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
        if (!ours || AsLongDouble(*ours) != theirs) {
            std::fprintf(stderr, "ParseNumber(\"%s\") differs from strtold\n", point[k].c_str());
            agrees = false;
        }
    }
    return agrees;
}

// The figures a run keeps for another: each row's name, time per operation
// and ratio to the C library, one row a line, tab-separated.
struct Figure {
    std::string name;
    double seconds = 0;
    double ratio = 0;
};

void WriteFigures(const std::string &path, const std::vector<Figure> &figures)
{
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    for (const Figure &f : figures) {
        char seconds[32], ratio[32];
        *std::to_chars(seconds, seconds + sizeof seconds - 1, f.seconds).ptr = '\0';
        *std::to_chars(ratio, ratio + sizeof ratio - 1, f.ratio).ptr = '\0';
        std::fprintf(file, "%s\t%s\t%s\n", f.name.c_str(), seconds, ratio);
    }
    if (std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

std::vector<Figure> ReadFigures(const std::string &path)
{
    std::vector<Figure> figures;
    std::FILE *file = std::fopen(path.c_str(), "r");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        const std::string_view text(line);
        const std::size_t first = text.find('\t');
        const std::size_t second = text.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            continue;
        Figure f{std::string(text.substr(0, first))};
        std::from_chars(line + first + 1, line + second, f.seconds);
        std::from_chars(line + second + 1, line + text.size(), f.ratio);
        figures.push_back(f);
    }
    std::fclose(file);
    return figures;
}

// The value of an option "--name=value" taken out of the arguments; empty
// when it is not there.
std::string TakeOption(int &argc, char **argv, std::string_view name)
{
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument(argv[k]);
        if (argument.size() > name.size() && argument.substr(0, name.size()) == name && argument[name.size()] == '=') {
            std::string value(argument.substr(name.size() + 1));
            std::copy(argv + k + 1, argv + argc, argv + k);
            --argc;
            return value;
        }
    }
    return {};
}

}  // namespace

// --figures-out=FILE keeps this run's figures for a run of the other backend;
// --compare-with=FILE adds, for every row, this backend against the figures
// of that file: the ratio of the two ratios to the C library, each measured
// in its own run, so that the load of either run falls out.
int main(int argc, char **argv)
{
    const std::string figuresOut = TakeOption(argc, argv, "--figures-out");
    const std::string compareWith = TakeOption(argc, argv, "--compare-with");
    // snprintf, like strtold_l above, works in the C locale.
    uselocale(CLocale());
    if (!CorpusAgrees())
        return 1;
    bench::Pairs pairs;
    pairs.Run(argc, argv);

    const struct {
        const char *corpus;
        const char *label;
        double goal;
    } classes[] = {
        {"mixed", "all texts", 0.5},
        {"short", "short decimals", 1.0},
        {"exponent", "exponent forms", 1.0},
        {"long", "19-digit mantissas", 1.0},
    };
#if defined(VELTARIN_PORTABLE_EXTENDED)
    const std::string backend = ", MPFR backend";
    const std::string comparison = ", MPFR vs x87 backend";
#else
    const std::string backend;
    const std::string comparison = ", x87 vs MPFR backend";
#endif
    std::vector<Figure> figures;
    const auto row = [&](const std::string &figure, const std::string &name, double goal) {
        const bench::Pair p = pairs.Of(name);
        bench::PrintRatioRow(figure + backend, p.candidate, p.baseline, p.ratio, goal);
        figures.push_back({figure, p.candidate, p.ratio});
    };
    for (const auto &c : classes)
        row(std::string("ParseNumber vs strtold_l, ") + c.label, std::string("BM_ParseVsStrtold/") + c.corpus, c.goal);
    for (const auto &c : classes)
        row(std::string("ParseNumber vs from_chars, ") + c.label, std::string("BM_ParseVsFromChars/") + c.corpus, 1.0);
    row("FormatNumber vs snprintf %.15Lg, results", "BM_FormatVsSnprintf/results", 1.5);
    row("FormatNumber vs snprintf %.15Lg, beyond 1E-10 to 2^128", "BM_FormatVsSnprintf/extreme", 1.5);

    if (!figuresOut.empty())
        WriteFigures(figuresOut, figures);
    if (!compareWith.empty()) {
        // The MPFR backend is held to 1.25 times the x87 backend's figures.
        for (const Figure &other : ReadFigures(compareWith))
            for (const Figure &f : figures)
                if (f.name == other.name && f.ratio > 0 && other.ratio > 0)
                    bench::PrintRatioRow(f.name + comparison, f.seconds,
                                         other.seconds, f.ratio / other.ratio, 1.25);
    }
    return 0;
}
