// The built program as a user starts it, one process per run: headless start-up to the first
// frame of the board (process start, loading the libraries, the loading screen, the play scene)
// with the peak resident memory of the run; all 185 levels autoplayed one after another on one
// core; and the peak resident memory of the game in a window while level 6 plays, with SDL's
// default renderer and with its software renderer (only where a display is set: DISPLAY).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A throw-away data folder, so that no run touches the user's profile.
class DataFolder {
public:
    DataFolder() {
        _path = (std::filesystem::temp_directory_path() / "sugarloom-bench-process-XXXXXX").string();
        if (!mkdtemp(_path.data())) _path.clear();
    }
    ~DataFolder() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

struct Run {
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;  // the child's peak resident memory
};

// Runs the program with `args` (its output thrown away), with `extraEnv` ("NAME=value") added to
// the environment, on `cpu` alone when it is not negative.
Run runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}, int cpu = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv{const_cast<char*>(LOOM_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child takes the CPU mask of its parent: pin this process for the spawn.
    cpu_set_t before;
    sched_getaffinity(0, sizeof before, &before);
    if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, LOOM_PROGRAM, &files, nullptr, argv.data(), envp.data()) == 0;
    if (cpu >= 0) sched_setaffinity(0, sizeof before, &before);
    posix_spawn_file_actions_destroy(&files);
    if (!spawned) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.peakKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The first CPU this process may run on.
int firstCpu() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) return c;
    return 0;
}

// Level 6 headless until its board is first shown (frame 4), the process start and end included.
// The data folder is kept between runs, as a player's is.
void BM_HeadlessStartToFirstBoardFrame(benchmark::State& state) {
    DataFolder data;
    const std::vector<std::string> args{"--headless", "--level", "6", "--seed", "1", "--frames", "4",
                                        "--data-dir", data.path()};
    if (data.path().empty() || !runProgram(args).ok) {  // also the first run, which makes the profile
        state.SkipWithError("the program did not run");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const Run run = runProgram(args);
        if (!run.ok) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_HeadlessStartToFirstBoardFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// All 185 levels autoplayed to their end, one process after another, each on the same single CPU.
void BM_AllLevelsAutoplayedOnOneCore(benchmark::State& state) {
    DataFolder data;
    const int cpu = firstCpu();
    for (auto _ : state) {
        double seconds = 0;
        for (int level = 1; level <= 185; ++level) {
            const Run run = runProgram({"--headless", "--autoplay", "--level", std::to_string(level), "--seed", "1",
                                        "--frames", "100000", "--data-dir", data.path()},
                                       {}, cpu);
            if (!run.ok) {
                state.SkipWithError(("level " + std::to_string(level) + " failed").c_str());
                return;
            }
            seconds += run.seconds;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_AllLevelsAutoplayedOnOneCore)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// Level 6 in a window for 600 frames (about ten seconds) with the sound device left out: the
// peak resident memory. The time is the run's length and tells nothing.
void windowMemory(benchmark::State& state, const char* renderDriver) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (DISPLAY); start one, e.g. Xvfb :7 -screen 0 1280x1400x24");
        return;
    }
    DataFolder data;
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    if (renderDriver) env.push_back(std::string("SDL_RENDER_DRIVER=") + renderDriver);
    long peak = 0;
    for (auto _ : state) {
        const Run run = runProgram({"--level", "6", "--frames", "600", "--data-dir", data.path()}, env);
        if (!run.ok) {
            state.SkipWithError("the program failed in the window");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024;
}

void BM_WindowPeakMemoryDefaultRenderer(benchmark::State& state) { windowMemory(state, nullptr); }
BENCHMARK(BM_WindowPeakMemoryDefaultRenderer)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void BM_WindowPeakMemorySoftwareRenderer(benchmark::State& state) { windowMemory(state, "software"); }
BENCHMARK(BM_WindowPeakMemorySoftwareRenderer)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
