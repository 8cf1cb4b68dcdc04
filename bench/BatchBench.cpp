// The command line's batch mode: 10^5 lines of every calculation of the
// windows, then 10^5 lines of gauges, heaters and voltage drops, with some
// errors among them, piped through the program from a file; the median
// over several runs of the whole process, start-up included.
//
//   bench_batch <veltarin-calc>

#include "Table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kRuns = 5;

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

// Gauges both ways, heaters and drops, and lines that fail.
const char *const kNewCalculations[] = {
    "gauge --awg 24 --material медь",
    "gauge --swg 18",
    "gauge --metric 2,5 --material aluminium",
    "gauge --to awg --diameter 0,5",
    "gauge --to metric --area 3 --round up",
    "heater --power 1000 --voltage 220",
    "heater --power 500 --voltage 36 --diameter 1",
    "drop --current 10 --length 20 --area 1,5",
    "drop --current 16 --length 50 --diameter 2 --phases 3 --voltage 400",
    "heater --power 2000 --voltage 220",
    "gauge --to swg --diameter 20",
    "# a comment",
};

template <std::size_t kinds>
std::string BatchFile(const char *const (&calculations)[kinds])
{
    char path[] = "/tmp/veltarin-batch-XXXXXX";
    const int fd = mkstemp(path);
    std::FILE *file = fd < 0 ? nullptr : fdopen(fd, "w");
    if (!file) {
        std::perror("batch file");
        std::exit(1);
    }
    for (int line = 0; line < kLines; ++line)
        std::fprintf(file, "%s\n", calculations[static_cast<std::size_t>(line) % kinds]);
    std::fclose(file);
    return path;
}

double Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One run: the batch file on standard input, the answers thrown away.
double RunOnce(const char *program, const std::string &input)
{
    const double start = Seconds();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        execl(program, program, "--batch", "--separator", ",", static_cast<char *>(nullptr));
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = Seconds() - start;
    // Status 1: some lines fail on purpose; anything else is a fault.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
        std::fprintf(stderr, "%s ended with status %d\n", program, status);
        std::exit(1);
    }
    return seconds;
}

// The median of several runs on the file, which it then removes.
double MedianSeconds(const char *program, const std::string &input)
{
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run)
        runs.push_back(RunOnce(program, input));
    unlink(input.c_str());
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_batch <veltarin-calc>\n");
        return 2;
    }
    // 10^5 lines within two seconds.
    bench::PrintRateRow("veltarin-calc --batch, 10⁵ lines", kLines / MedianSeconds(argv[1], BatchFile(kCalculations)),
                        "lines", kLines / 2.0);
    bench::PrintRateRow("veltarin-calc --batch, 10⁵ lines of gauge, heater, drop",
                        kLines / MedianSeconds(argv[1], BatchFile(kNewCalculations)), "lines", kLines / 2.0);
    return 0;
}
