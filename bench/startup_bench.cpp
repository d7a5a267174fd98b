// Whole-process timings of otcalc on Qt's offscreen platform:
//   minimal_window/first_frame  a Qt program showing one empty window,
//                               from start until that window is drawn;
//   otcalc/first_frame          otcalc from start until the start window is
//                               drawn;
//   otcalc/tour                 otcalc playing examples/tour.script (every
//                               window, the report, a picture of each window).
// Each run is a new process; the medians of the repetitions give the two
// ratios printed at the end: otcalc's first frame against the minimal
// program's, and the tour against otcalc's start-up alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts the program with the extra environment in the folder and waits for
// it; the wall time in seconds, or a negative value when it failed.
double timeProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                   const std::string& folder)
{
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const std::string& extra : extraEnv)
            overridden = overridden || extra.compare(0, name.size() + 1, name + "=") == 0;
        if (!overridden) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnv)
{
    char pattern[] = "/tmp/otcalc-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    for (auto _ : state) {
        const double seconds = timeProcess(args, extraEnv, folder);
        if (seconds < 0) {
            state.SkipWithError(("failed: " + args[0]).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}

const std::vector<std::string> kFirstFrame{"QT_QPA_PLATFORM=offscreen", "OTCALC_EXIT_AFTER_FIRST_FRAME=1"};

void minimalFirstFrame(benchmark::State& state)
{
    timeRuns(state, {OTCALC_BENCH_MINIMAL}, kFirstFrame);
}

void otcalcFirstFrame(benchmark::State& state)
{
    timeRuns(state, {OTCALC_BENCH_PROGRAM}, kFirstFrame);
}

void otcalcTour(benchmark::State& state)
{
    timeRuns(state, {OTCALC_BENCH_PROGRAM, "--script", OTCALC_BENCH_TOUR},
             {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"});
}

// Prints as usual and keeps the median of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

BENCHMARK(minimalFirstFrame)
    ->Name("minimal_window/first_frame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(otcalcFirstFrame)->Name("otcalc/first_frame")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(otcalcTour)->Name("otcalc/tour")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Whole processes: a few runs each, repeated, medians compared.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string minTime = "--benchmark_min_time=0.5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), minTime.data(), aggregates.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&](const char* a, const char* b) {
        const auto x = reporter.medians.find(a), y = reporter.medians.find(b);
        if (x != reporter.medians.end() && y != reporter.medians.end() && y->second > 0)
            std::printf("%-45s %.2fx\n", (std::string(a) + " / " + b).c_str(), x->second / y->second);
    };
    std::printf("\nRatios of the medians (goals: first frame within 1.15x, tour within 3x):\n");
    ratio("otcalc/first_frame", "minimal_window/first_frame");
    ratio("otcalc/tour", "otcalc/first_frame");
    return 0;
}
