// The command line's batch mode, the whole process timed on files of lines:
//   - 10^5 lines of every calculation of the windows, then 10^5 lines of
//     gauges, heaters, voltage drops, sections and fault loops, with some errors among
//     them: the median rate over several runs, start-up included;
//   - 10^5 lines of the eight calculations against awk computing the same
//     formulas from the same numbers and printing them with "%.15g": CPU
//     time per line (user and system, from wait4) of alternating runs, each
//     program's fastest run, and their ratio;
//   - 10^5 section lines against 10^5 voltage drop lines of the same shapes
//     (the same number of options, with and without a voltage, a length, a
//     material), measured the same way;
//   - 10^5 fault-loop lines against 10^5 voltage drop lines of the same
//     shapes (as many options, one or three phases), measured the same way.
//
//   bench_batch <veltarin-calc> <awk> [backend label]

#include "Table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kRuns = 5;
constexpr int kPairs = 11;

// The eight calculations with everyday numbers, and lines that fail.
const char *const kCalculations[] = {
    "resistance --material медь --diameter 0,5 --length 10",
    "resistance --resistivity 0,0281 --area 2,5 --length 120",
    "temperature --resistance 0,889 --material copper --temperature 68",
    "length --resistance 1 --diameter 0,3 --material нихром",
    "area --diameter 1,5",
    "area --area 2,5",
    "current --density 3 --diameter 1",
    "fusing-current --material медь --diameter 0,1",
    "diameter --current 10 --density 2",
    "fusing-diameter --material 'железо' --current 2",
    "resistance --material медь --diameter 0 --length 10",
    "diameter --current 1 --density 0",
    "area --diameter \"1,5 мм\"",
    "# a comment",
};

// Gauges both ways, heaters (one with its coil), drops, sections, fault loops, and lines that fail.
const char *const kNewCalculations[] = {
    "gauge --awg 24 --material медь",
    "gauge --swg 18",
    "gauge --metric 2,5 --material aluminium",
    "gauge --to awg --diameter 0,5",
    "gauge --to metric --area 3 --round up",
    "heater --power 1000 --voltage 220",
    "heater --power 500 --voltage 36 --diameter 1",
    "heater --power 1000 --voltage 220 --mandrel 4 --pitch 1,5",
    "drop --current 10 --length 20 --area 1,5",
    "drop --current 16 --length 50 --diameter 2 --phases 3 --voltage 400",
    "section --current 16 --laying pipe --wires 3 --material медь",
    "section --power 5000 --voltage 230 --laying air --length 40",
    "heater --power 2000 --voltage 220",
    "gauge --to swg --diameter 20",
    "section --current 1000 --laying open",
    "fault --voltage 230 --length 40 --area 2,5 --ze 0,8 --breaker 16",
    "fault --voltage 400 --phases 3 --length 60 --area 4 --ik 500 --trip-current 100 --time 0,4",
    "# a comment",
};

// The same formulas for awk, one line each: a letter for the formula, then
// its operands as the calculation reads them (a material's coefficient from
// its table). The constants are the calculator's: 0.785 = S / d², 1.27 its
// inverse, 0.005 mm the fusing formulas' allowance.
const char *const kAwkProgram = R"(
$1 == "r" { x = 1.27 * $2 * $4 / ($3 * $3) }
$1 == "t" { x = (($4 - 18) * $2 + 1) * $3 }
$1 == "l" { x = $3 * $3 * (0.785 * $2) / $4 }
$1 == "a" { x = $2 * $2 * 0.785 }
$1 == "s" { x = sqrt(1.27 * $2) }
$1 == "c" { x = $3 * $3 * (0.785 * $2) }
$1 == "f" { x = ($3 - 0.005) / $2 }
$1 == "d" { x = sqrt(1.27 * $2 / $3) }
$1 == "g" { x = $2 * $3 + 0.005 }
{ printf "%.15g\n", x }
)";

struct Material {
    const char *name;
    const char *resistivity;
    const char *alpha;
    const char *fusing;
};
const Material kMaterials[] = {
    {"медь", "0.0175", "0.004", "0.034"},
    {"iron", "0.135", "0.005", "0.127"},
    {"Никелин", "0.4", "0.00022", "0.07"},
};

// n / 100 as a decimal text with a point: "0.05", "12.3".
std::string Hundredths(int n)
{
    std::string text = std::to_string(n / 100);
    const int rest = n % 100;
    if (rest != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + rest / 10));
        if (rest % 10 != 0)
            text.push_back(static_cast<char>('0' + rest % 10));
    }
    return text;
}

// Line `line` of the mix for both programs: a calculation with numbers that
// change from line to line.
void MixLine(int line, std::string &calculation, std::string &arithmetic)
{
    const Material &m = kMaterials[static_cast<std::size_t>(line / 9 % 3)];
    const std::string d = Hundredths(10 + line % 190);        // diameter 0.1 to 1.99 mm
    const std::string n = Hundredths(100 + line * 7 % 9900);  // 1 to 99.99
    const std::string name(m.name);
    switch (line % 9) {
    case 0:
        calculation = "resistance --material " + name + " --diameter " + d + " --length " + n;
        arithmetic = std::string("r ") + m.resistivity + " " + d + " " + n;
        break;
    case 1:
        calculation = "temperature --resistance " + d + " --material " + name + " --temperature " + n;
        arithmetic = std::string("t ") + m.alpha + " " + d + " " + n;
        break;
    case 2:
        calculation = "length --resistance " + n + " --diameter " + d + " --material " + name;
        arithmetic = "l " + n + " " + d + " " + m.resistivity;
        break;
    case 3:
        calculation = "area --diameter " + d;
        arithmetic = "a " + d;
        break;
    case 4:
        calculation = "area --area " + n;
        arithmetic = "s " + n;
        break;
    case 5:
        calculation = "current --density " + n + " --diameter " + d;
        arithmetic = "c " + n + " " + d;
        break;
    case 6:
        calculation = "fusing-current --material " + name + " --diameter " + d;
        arithmetic = std::string("f ") + m.fusing + " " + d;
        break;
    case 7:
        calculation = "diameter --current " + n + " --density " + d;
        arithmetic = "d " + n + " " + d;
        break;
    default:
        calculation = "fusing-diameter --material " + name + " --current " + n;
        arithmetic = std::string("g ") + m.fusing + " " + n;
        break;
    }
}

// Line `line` of the drop and of the section mix: the same shapes, with
// numbers that change from line to line, the loads and runs of a house
// (every line computes, no drop is above 5 %).
void DropAndSectionLines(int line, std::string &drop, std::string &section)
{
    const std::string current = Hundredths(100 + line * 7 % 2400);  // 1 to 24.99 A
    const std::string length = std::to_string(5 + line % 25);      // 5 to 29 m
    const std::string area = Hundredths(250 + line % 8 * 50);       // 2.5 to 6 mm²
    const std::string power = std::to_string(1000 + line * 13 % 15000);
    switch (line % 4) {
    case 0:
        drop = "drop --current " + current + " --length " + length + " --area " + area;
        section = "section --current " + current + " --laying pipe --wires 3";
        break;
    case 1:
        drop = "drop --current " + current + " --length " + length + " --area " + area + " --voltage 230";
        section = "section --current " + current + " --laying open --length " + length + " --voltage 230";
        break;
    case 2:
        drop = "drop --current " + current + " --length " + length + " --diameter 2 --phases 3 --voltage 400";
        section = "section --power " + power + " --voltage 400 --phases 3 --laying air --cores 4";
        break;
    default:
        drop = "drop --current " + current + " --length " + length + " --area " + area + " --material aluminium";
        section = "section --current " + current + " --laying ground --cores 3 --material aluminium";
        break;
    }
}

// Line `line` of the drop and of the fault-loop mix: the same shapes (as
// many options, one or three phases), with numbers that change from line to
// line, the runs of a house on a breaker of 16 A or a fuse (every line
// computes, no drop is above 5 %).
void DropAndFaultLines(int line, std::string &drop, std::string &fault)
{
    const std::string current = Hundredths(100 + line * 7 % 2400);  // 1 to 24.99 A
    const std::string length = std::to_string(5 + line % 25);      // 5 to 29 m
    const std::string area = Hundredths(250 + line % 8 * 50);       // 2.5 to 6 mm²
    const std::string ze = Hundredths(10 + line % 40);              // 0.1 to 0.49 Ω
    const std::string start = " --length " + length + " --area " + area;
    switch (line % 4) {
    case 0:
        drop = "drop --current " + current + start + " --voltage 230 --material copper";
        fault = "fault --voltage 230" + start + " --ze " + ze + " --breaker 16";
        break;
    case 1:
        drop = "drop --current " + current + start + " --phases 3 --voltage 400 --material copper";
        fault = "fault --voltage 400 --phases 3" + start + " --ik 500 --breaker 16";
        break;
    case 2:
        drop = "drop --current " + current + start + " --voltage 230 --material copper";
        fault = "fault --voltage 230" + start + " --ze " + ze + " --trip-current " + current;
        break;
    default:
        drop = "drop --current " + current + start + " --phases 3 --voltage 400 --material copper";
        fault = "fault --voltage 230" + start + " --ze " + ze + " --breaker 16 --time 0.4";
        break;
    }
}

std::FILE *TemporaryFile(std::string &path)
{
    char name[] = "/tmp/veltarin-batch-XXXXXX";
    const int fd = mkstemp(name);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "w");
    if (!file) {
        std::perror("batch file");
        std::exit(1);
    }
    path = name;
    return file;
}

void Close(std::FILE *file)
{
    if (std::fclose(file) != 0) {
        std::perror("batch file");
        std::exit(1);
    }
}

template <std::size_t kinds>
std::string BatchFile(const char *const (&calculations)[kinds])
{
    std::string path;
    std::FILE *file = TemporaryFile(path);
    for (int line = 0; line < kLines; ++line)
        std::fprintf(file, "%s\n", calculations[static_cast<std::size_t>(line) % kinds]);
    Close(file);
    return path;
}

// Two files of kLines lines, line `line` of each as `lines(line, first,
// second)` writes them: the same calculations for two programs, or two
// calculations for one.
struct FilePair {
    std::string first;
    std::string second;
};

FilePair LineFiles(void (*lines)(int, std::string &, std::string &))
{
    FilePair files;
    std::FILE *first = TemporaryFile(files.first);
    std::FILE *second = TemporaryFile(files.second);
    std::string firstLine, secondLine;
    for (int line = 0; line < kLines; ++line) {
        lines(line, firstLine, secondLine);
        std::fprintf(first, "%s\n", firstLine.c_str());
        std::fprintf(second, "%s\n", secondLine.c_str());
    }
    Close(first);
    Close(second);
    return files;
}

double Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds(const timeval &t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

struct Times {
    double wall = 0;
    double cpu = 0;  // user and system
};

// One run of `arguments` with `input` on standard input and both outputs
// thrown away (warnings included); any status but `expectedStatus` is a fault.
Times RunOnce(const std::vector<const char *> &arguments, const std::string &input, int expectedStatus)
{
    const double start = Seconds();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<char *> argv;
        for (const char *argument : arguments)
            argv.push_back(const_cast<char *>(argument));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double wall = Seconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) {
        std::fprintf(stderr, "%s ended with status %d\n", arguments[0], status);
        std::exit(1);
    }
    return {wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program's arguments and the file it reads.
struct Run {
    std::vector<const char *> arguments;
    std::string input;
};

// CPU time per line of `ours` against `theirs` in alternating runs: each
// one's fastest run, the one least slowed by the rest of the machine, and
// their ratio, held to 1. On a shared machine whose speed changes from one
// tenth of a second to the next, the fastest runs agree from one call to the
// next where the medians of paired ratios do not. The inputs are removed
// afterwards.
void PrintCpuComparison(const std::string &figure, const Run &ours, const Run &theirs)
{
    double fastest = 0, baselineFastest = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        double a = 0, b = 0;
        if (pair % 2 == 0) {
            a = RunOnce(ours.arguments, ours.input, 0).cpu;
            b = RunOnce(theirs.arguments, theirs.input, 0).cpu;
        } else {
            b = RunOnce(theirs.arguments, theirs.input, 0).cpu;
            a = RunOnce(ours.arguments, ours.input, 0).cpu;
        }
        fastest = pair == 0 ? a : std::min(fastest, a);
        baselineFastest = pair == 0 ? b : std::min(baselineFastest, b);
    }
    unlink(ours.input.c_str());
    unlink(theirs.input.c_str());
    bench::PrintRatioRow(figure, fastest / kLines, baselineFastest / kLines, fastest / baselineFastest, 1.0);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_batch <veltarin-calc> <awk> [backend label]\n");
        return 2;
    }
    const char *program = argv[1];
    const char *awk = argv[2];
    const std::string backend = argc == 4 ? std::string(", ") + argv[3] : std::string();

    // Status 1: some lines fail on purpose; 10^5 lines within two seconds.
    const auto medianSeconds = [&](const std::string &input) {
        std::vector<double> runs;
        for (int run = 0; run < kRuns; ++run)
            runs.push_back(RunOnce({program, "--batch", "--separator", ","}, input, 1).wall);
        unlink(input.c_str());
        return Median(runs);
    };
    bench::PrintRateRow("veltarin-calc --batch, 10⁵ lines" + backend, kLines / medianSeconds(BatchFile(kCalculations)),
                        "lines", kLines / 2.0);
    bench::PrintRateRow("veltarin-calc --batch, 10⁵ lines of gauge, heater, drop, section, fault" + backend,
                        kLines / medianSeconds(BatchFile(kNewCalculations)), "lines", kLines / 2.0);

    // Every line of the mixes computes: status 0.
    const std::vector<const char *> batch = {program, "--batch", "--separator", "."};
    const FilePair mix = LineFiles(MixLine);  // the calculations, then the arithmetic
    std::string awkName(awk);
    awkName = awkName.substr(awkName.find_last_of('/') + 1);
    PrintCpuComparison("veltarin-calc --batch vs " + awkName + ", CPU time per line of the eight calculations" + backend,
                       {batch, mix.first}, {{awk, kAwkProgram}, mix.second});
    const FilePair runs = LineFiles(DropAndSectionLines);  // the drops, then the sections
    PrintCpuComparison("veltarin-calc --batch, CPU time per section line vs per drop line of the same shape" + backend,
                       {batch, runs.second}, {batch, runs.first});
    const FilePair loops = LineFiles(DropAndFaultLines);  // the drops, then the fault loops
    PrintCpuComparison("veltarin-calc --batch, CPU time per fault line vs per drop line of the same shape" + backend,
                       {batch, loops.second}, {batch, loops.first});
    return 0;
}
