// The built program as a user starts it, one process per run: headless start-up to the first
// frame of the board (process start, loading the libraries, the loading screen, the play scene)
// with the peak resident memory of the run; all 185 levels autoplayed one after another on one
// core; and the peak resident memory of the game in a window while level 6 plays, with SDL's
// default renderer and with its software renderer, and its CPU at rest on that level with the
// default renderer and with OpenGL (the window figures only where a display is set: DISPLAY).
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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
    double cpuSeconds = 0;  // the child's user and system time, all threads
    long peakKiB = 0;       // the child's peak resident memory
};

// A rusage time in seconds.
double toSeconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Starts the program with `args` (its output thrown away), with `extraEnv` ("NAME=value") added
// to the environment, on `cpu` alone when it is not negative. Returns its process id, or -1.
pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int cpu) {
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
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, LOOM_PROGRAM, &files, nullptr, argv.data(), envp.data()) == 0;
    if (cpu >= 0) sched_setaffinity(0, sizeof before, &before);
    posix_spawn_file_actions_destroy(&files);
    return spawned ? pid : -1;
}

// Runs the program (as startProgram starts it) to its end.
Run runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}, int cpu = -1) {
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = startProgram(args, extraEnv, cpu);
    if (pid < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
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
    double cpuSeconds = 0;
    for (auto _ : state) {
        const Run run = runProgram(args);
        if (!run.ok) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        cpuSeconds += run.cpuSeconds;
        peak = std::max(peak, run.peakKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024;
    // The process's own CPU time per run: on a machine busy with other work the real time also
    // holds the time spent waiting for a core.
    state.counters["cpu_ms"] = cpuSeconds * 1e3 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_HeadlessStartToFirstBoardFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// All 185 levels autoplayed to their end, one process after another, each on the same single CPU.
void BM_AllLevelsAutoplayedOnOneCore(benchmark::State& state) {
    DataFolder data;
    const int cpu = firstCpu();
    double cpuSeconds = 0;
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
            cpuSeconds += run.cpuSeconds;
        }
        state.SetIterationTime(seconds);
    }
    // The processes' own CPU time (see BM_HeadlessStartToFirstBoardFrame).
    state.counters["cpu_s"] = cpuSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_AllLevelsAutoplayedOnOneCore)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The environment of a window run with SDL's `renderDriver` (its default when null) and the
// sound device left out; false (the benchmark skipped) where there is no display.
bool windowEnvironment(benchmark::State& state, const char* renderDriver, std::vector<std::string>& env) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (DISPLAY); start one, e.g. Xvfb :7 -screen 0 1280x1400x24");
        return false;
    }
    env = {"SDL_AUDIODRIVER=dummy"};
    if (renderDriver) env.push_back(std::string("SDL_RENDER_DRIVER=") + renderDriver);
    return true;
}

// Level 6 in a window for 600 frames (about ten seconds): the peak resident memory. The time is
// the run's length and tells nothing.
void windowMemory(benchmark::State& state, const char* renderDriver) {
    std::vector<std::string> env;
    if (!windowEnvironment(state, renderDriver, env)) return;
    DataFolder data;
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

// The CPU time (user and system, all threads) a process has used so far, in seconds; negative
// when it cannot be read (the process has gone).
double processCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) return -1;
    // The name in parentheses may hold spaces: the fields are counted from its closing one.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    long utime = -1, stime = -1;
    // After the name: state (3rd field), ..., utime (14th), stime (15th).
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) utime = std::stol(field);
        if (n == 15) stime = std::stol(field);
    }
    if (utime < 0 || stime < 0) return -1;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Ends a program started by startProgram: asked to quit, then killed if it is still there.
void stopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Level 6 in a window, left alone: once the loading is over and the board waits (6 s after the
// start), the program's CPU time over 10 s as a share of one core ("cpu_percent"). The span
// takes in the hint the board pulses when the player does nothing, as a player leaving the
// window open would see it. The time is the span measured and tells nothing.
void windowCpuAtRest(benchmark::State& state, const char* renderDriver) {
    std::vector<std::string> env;
    if (!windowEnvironment(state, renderDriver, env)) return;
    DataFolder data;
    double percent = 0;
    for (auto _ : state) {
        const pid_t pid = startProgram({"--level", "6", "--data-dir", data.path()}, env, -1);
        if (pid < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(6));
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBefore = processCpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double cpuAfter = processCpuSeconds(pid);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const bool running = waitpid(pid, nullptr, WNOHANG) == 0;
        stopProgram(pid);
        if (!running || cpuBefore < 0 || cpuAfter < 0) {
            state.SkipWithError("the program ended before it was measured");
            return;
        }
        state.SetIterationTime(seconds);
        percent = (cpuAfter - cpuBefore) / seconds * 100;
    }
    state.counters["cpu_percent"] = percent;
}

void BM_WindowCpuAtRestDefaultRenderer(benchmark::State& state) { windowCpuAtRest(state, nullptr); }
BENCHMARK(BM_WindowCpuAtRestDefaultRenderer)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void BM_WindowCpuAtRestOpenGl(benchmark::State& state) { windowCpuAtRest(state, "opengl"); }
BENCHMARK(BM_WindowCpuAtRestOpenGl)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
