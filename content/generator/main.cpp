// contentgen: writes the game's whole resource tree.
//   sugarloom_contentgen --out DIR --fonts FONTDIR [--stamp FILE] [--only JOB]
#include "Jobs.h"
#include "Text.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace contentgen;

// Exits with 2 for missing arguments, 1 when fonts or output fail, and 0 on success.
int main(int argc, char** argv) {
    std::string outDir, fontDir, stamp, only;
    // Arguments are read in pairs: an unknown flag is skipped with its value, a last flag without
    // a value is ignored, and a repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--fonts")) fontDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--stamp")) stamp = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    if (outDir.empty() || fontDir.empty()) {
        std::fprintf(stderr, "usage: %s --out DIR --fonts FONTDIR [--stamp FILE] [--only JOB]\n", argv[0]);
        return 2;
    }
    if (!Fonts::load(fontDir)) return 1;

    auto start = std::chrono::steady_clock::now();
    Output out(outDir);
    struct Job {
        const char* name;
        std::function<void(Output&)> run;
    };
    const std::vector<Job> jobs = {
        {"fonts", makeFonts},           {"candy", makeCandySheet},       {"board", makeBoardPictures},
        {"screens", makeScreenPictures}, {"dialogs", makeDialogPictures}, {"glyphs", makeGlyphs},
        {"layouts", makeLayouts},       {"config", makeConfigFiles},     {"particles", makeParticles},
        {"effects", makeSoundEffects},  {"music", makeMusic},
    };
    // The threads hold references to `out` and to entries of `jobs`, so both must stay alive until
    // the joins below, and the jobs share one Output at the same time.
    std::vector<std::thread> threads;
    for (const Job& job : jobs)
        if (only.empty() || only == job.name) threads.emplace_back([&out, &job] { job.run(out); });
    for (auto& t : threads) t.join();
    // Runs only after every job has finished. Its name is not in the table, so "--only contact"
    // starts no threads.
    if (only.empty() || only == "contact") makeContactSheet(out);

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("contentgen: resource tree written to %s in %.2f s\n", outDir.c_str(), seconds);
    if (out.failed()) return 1;
    // Written last and only on success, so a failed run leaves no new stamp.
    if (!stamp.empty()) std::ofstream(stamp) << "generated\n";
    return 0;
}
