// The entry of a fuzz target built without libFuzzer (any compiler): feeds it the files named
// on the command line, and every file of the folders named there, one run each, as the fuzzer
// would. `make test` runs each target over its regressions (every input that ever made it
// fail) and its seed corpus this way. A fault aborts, as under the fuzzer; a name that does not
// exist is an error, so that a mistyped folder cannot pass as "nothing to run".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool run(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of its own, exactly as long as the input, so that the address sanitizer sees a
    // read past its end.
    std::vector<uint8_t> input(bytes.begin(), bytes.end());
    static uint8_t none = 0;  // an empty input still comes with a valid pointer, as libFuzzer's does
    LLVMFuzzerTestOneInput(input.empty() ? &none : input.data(), input.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        std::error_code ec;
        std::vector<fs::path> files;
        if (fs::is_directory(arg, ec)) {
            for (const auto& entry : fs::directory_iterator(arg, ec))
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else if (fs::is_regular_file(arg, ec)) {
            files.push_back(arg);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        for (const fs::path& f : files) {
            if (!run(f)) return 2;
            ++inputs;
        }
    }
    std::printf("%d inputs ran\n", inputs);
    return 0;
}
