// The timing half of bench/startup: starts two programs on the same data file in turn, each
// with DENDRA_REPORT_FIRST_PAINT set, and takes the time from just before the process starts
// to the first paint it reports, and its peak resident set size.
//
//   bench_startup_runner <runs> <data file> <program> <floor program> <paint goal> <RSS goal>
//
// The goals: the first paint at most <paint goal> times the floor's, the peak RSS at most
// <RSS goal> MB over the floor's.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double firstPaintMs = 0;
    double peakRssMb = 0;
};

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Runs the program once; false when it reported no first paint in time.
bool runOnce(const std::string &program, const std::string &dataFile, Sample &sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("DENDRA_REPORT_FIRST_PAINT", "1", 1);
        execl(program.c_str(), program.c_str(), dataFile.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);

    // The report is "first-paint <steady-clock nanoseconds>", on the clock read above.
    std::string text;
    long long paintedAt = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (paintedAt == 0 && Clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, size_t(n));
        const size_t at = text.find("first-paint ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            paintedAt = std::atoll(text.c_str() + at + 12);
    }
    // Let whatever the start-up still has queued run, so the peak covers all of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    close(out[0]);
    if (paintedAt == 0)
        return false;
    sample.firstPaintMs = double(paintedAt - start) / 1e6;
    sample.peakRssMb = double(usage.ru_maxrss) * 1024 / 1e6; // ru_maxrss is in KiB
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string baseName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr,
            "usage: %s <runs> <data file> <program> <floor program> <paint goal> <RSS goal>\n",
            argv[0]);
        return 2;
    }
    const double paintGoal = std::atof(argv[5]);
    const double rssGoal = std::atof(argv[6]);
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string dataFile = argv[2];
    const std::string programs[2] = {argv[3], argv[4]};
    std::vector<Sample> samples[2];

    // One run of each first, unmeasured: the font and library caches are warm afterwards.
    for (const std::string &p : programs) {
        Sample ignored;
        if (!runOnce(p, dataFile, ignored)) {
            std::fprintf(stderr, "%s reported no first paint\n", p.c_str());
            return 1;
        }
    }

    std::printf("%-4s %-24s %14s %14s\n", "run", "program", "first paint", "peak RSS");
    for (int run = 1; run <= runs; ++run) {
        // Interleaved, and in turns of order, so that a change of the machine's load falls on
        // both alike.
        for (int k = 0; k < 2; ++k) {
            const int which = run % 2 ? k : 1 - k;
            Sample s;
            if (!runOnce(programs[which], dataFile, s)) {
                std::fprintf(stderr, "%s reported no first paint\n", programs[which].c_str());
                return 1;
            }
            samples[which].push_back(s);
            std::printf("%-4d %-24s %11.1f ms %11.1f MB\n", run, baseName(programs[which]).c_str(),
                s.firstPaintMs, s.peakRssMb);
        }
    }

    double paint[2];
    double rss[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<double> p;
        std::vector<double> r;
        for (const Sample &s : samples[i]) {
            p.push_back(s.firstPaintMs);
            r.push_back(s.peakRssMb);
        }
        paint[i] = median(p);
        rss[i] = median(r);
        std::printf("median of %d  %-24s %8.1f ms %11.1f MB\n", runs, baseName(programs[i]).c_str(),
            paint[i], rss[i]);
    }
    const double ratio = paint[0] / paint[1];
    const double extra = rss[0] - rss[1];
    std::printf("first paint: %.2f x the floor's (goal at most %.2f x): %s\n", ratio, paintGoal,
        ratio <= paintGoal ? "met" : "MISSED");
    std::printf("peak RSS: %+.1f MB over the floor's (goal at most %+.0f MB): %s\n", extra, rssGoal,
        extra <= rssGoal ? "met" : "MISSED");
    return 0;
}
