// Start-up time and peak memory of the program against bare Qt windows, and
// against the previous build's program: launches the executables in turn
// (rotating which goes first), times each from just before fork() to its
// first frame, takes its peak resident memory from wait4(), and prints
// medians over the launches, with the median of the per-round ratios. The
// times against the bare windows are for information (what the windows'
// controls and text cost over nothing); the time against the previous build
// and the memory bind.
//
//   bench_startup <label> <launches> <program> <bare window> <bare window with text> [<previous program>]
//
// The platform is whatever QT_QPA_PLATFORM (and DISPLAY) say.

#include "Table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Launch {
    double seconds = 0;  // fork to first frame
    double peakBytes = 0;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `path`, reads its "first-frame <ns>" line and waits for its end.
// The child's standard error is kept aside and shown only if it fails.
Launch Run(const char *path)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::FILE *errors = std::tmpfile();
    const long long start = MonotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (errors)
            dup2(fileno(errors), STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl(path, path, static_cast<char *>(nullptr));
        std::perror(path);
        _exit(127);
    }
    close(out[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long frame = 0;
    const std::string_view key = "first-frame ";
    const std::size_t at = output.find(key);
    if (at != std::string::npos)
        std::from_chars(output.data() + at + key.size(), output.data() + output.size(), frame);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || frame == 0) {
        std::fprintf(stderr, "%s did not report a first frame (status %d)\n", path, status);
        if (errors) {
            std::rewind(errors);
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
        }
        std::exit(1);
    }
    if (errors)
        std::fclose(errors);
    return {static_cast<double>(frame - start) * 1e-9, static_cast<double>(usage.ru_maxrss) * 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s <label> <launches> <program> <bare window> <bare window with text> [<previous program>]\n",
                     argv[0]);
        return 2;
    }
    const std::string label = argv[1];
    int launches = 0;
    std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), launches);
    launches = std::max(launches, 1);
    const std::vector<const char *> paths(argv + 3, argv + argc);  // the program first

    // One untimed launch of each first: the page cache then holds them all.
    for (const char *path : paths)
        Run(path);
    std::vector<std::vector<Launch>> results(paths.size());
    for (int round = 0; round < launches; ++round)
        for (std::size_t k = 0; k < paths.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(round)) % paths.size();
            results[which].push_back(Run(paths[which]));
        }

    const auto median = [&](std::size_t which, double Launch::*field) {
        std::vector<double> values;
        for (const Launch &launch : results[which])
            values.push_back(launch.*field);
        return Median(values);
    };
    const auto medianRatio = [&](std::size_t which) {
        std::vector<double> ratios;
        for (int round = 0; round < launches; ++round)
            ratios.push_back(results[0][static_cast<std::size_t>(round)].seconds
                             / results[which][static_cast<std::size_t>(round)].seconds);
        return Median(ratios);
    };
    // The window with a label pays for fonts as any window with text does.
    const std::string rounds = std::to_string(launches) + " launches";
    constexpr double kMiB = 1024.0 * 1024.0;
    bench::PrintInfoRatioRow("Start-up to first frame vs bare window, " + label + ", " + rounds,
                             median(0, &Launch::seconds), median(1, &Launch::seconds), medianRatio(1));
    bench::PrintExcessRow("Peak resident memory vs bare window, " + label, median(0, &Launch::peakBytes),
                          median(1, &Launch::peakBytes), 8.0 * kMiB);
    bench::PrintInfoRatioRow("Start-up to first frame vs bare window with a label, " + label,
                             median(0, &Launch::seconds), median(2, &Launch::seconds), medianRatio(2));
    bench::PrintExcessRow("Peak resident memory vs bare window with a label, " + label,
                          median(0, &Launch::peakBytes), median(2, &Launch::peakBytes), 6.0 * kMiB);
    if (paths.size() > 3) {
        // No regression: within the noise of paired launches on a shared machine.
        bench::PrintRatioRow("Start-up to first frame vs the previous build, " + label, median(0, &Launch::seconds),
                             median(3, &Launch::seconds), medianRatio(3), 1.05);
        bench::PrintExcessRow("Peak resident memory vs the previous build, " + label, median(0, &Launch::peakBytes),
                              median(3, &Launch::peakBytes), 0.5 * kMiB);
    }
    return 0;
}
