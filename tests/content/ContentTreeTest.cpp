// The generated resource tree holds everything the game's code names (the inventory in
// content/manifest), every layout names only content that exists, and the tree stays small.
#include "ContentChecker.h"
#include "Manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace contentcheck;

namespace {

std::string manifestFolder() {
    // Three steps up from this source file: tests/content, tests, then the project's top folder.
    // The tests therefore need the source tree at run time, and moving this file changes the
    // number of steps.
    return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "manifest").string();
}

std::vector<std::string> manifestFiles() {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(manifestFolder()))
        if (f.path().extension() == ".txt") names.push_back(f.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests stable. The stems
    // become test names, so they may hold only letters, digits and underscores.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened reads as empty text, which the test then catches through its empty
// list of entries.
ManifestParse readOne(const std::string& stem) {
    std::ifstream in(fs::path(manifestFolder()) / (stem + ".txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    return parseManifest(ss.str(), stem + ".txt");
}

void expectNoProblems(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

} // namespace

class InventoryFile : public ::testing::TestWithParam<std::string> {};

TEST_P(InventoryFile, EveryEntryIsInTheTree) {
    ManifestParse parse = readOne(GetParam());
    expectNoProblems(parse.errors);
    // Without entries the check below would pass without checking anything.
    ASSERT_FALSE(parse.entries.empty());
    ContentChecker checker(LOOM_RESOURCES_DIR);
    expectNoProblems(checker.check(parse.entries));
}

std::string inventoryName(const ::testing::TestParamInfo<std::string>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(ContentTree, InventoryFile, ::testing::ValuesIn(manifestFiles()), inventoryName);

TEST(ContentTree, LayoutsAndScenesNameOnlyExistingContent) {
    ManifestParse all = readManifestFolder(manifestFolder());
    ContentChecker checker(LOOM_RESOURCES_DIR);
    // Its problems are dropped here because the InventoryFile tests report them file by file.
    checker.check(all.entries);  // reads the sheets, so that frame names count as pictures
    expectNoProblems(checker.checkReferencedContent());
}

TEST(ContentTree, SoundsAreMonoSixteenBitWavs) {
    int count = 0;
    for (const auto& f : fs::recursive_directory_iterator(fs::path(LOOM_RESOURCES_DIR) / "Music")) {
        if (f.path().extension() != ".wav") continue;
        ++count;
        std::ifstream in(f.path(), std::ios::binary);
        // Zero-filled, so a file shorter than 44 bytes fails the checks below instead of comparing
        // leftover memory.
        char h[44] = {};
        in.read(h, sizeof h);
        // Little-endian: the bytes 16, 0 give 16. The casts stop a byte above 127 from turning
        // negative.
        auto u16 = [&](int i) { return static_cast<unsigned char>(h[i]) | (static_cast<unsigned char>(h[i + 1]) << 8); };
        // The fixed offsets 20, 22 and 34 hold only when the format chunk comes first, at byte 12.
        EXPECT_EQ(std::string(h + 12, 4), "fmt ") << f.path();
        EXPECT_EQ(u16(20), 1) << f.path() << ": not PCM";
        EXPECT_EQ(u16(22), 1) << f.path() << ": not mono";
        EXPECT_EQ(u16(34), 16) << f.path() << ": not 16-bit";
        EXPECT_LT(fs::file_size(f.path()), 1u << 20) << f.path() << ": larger than 1 MB";
    }
    EXPECT_EQ(count, 61) << "one file per sound id";
}

TEST(ContentTree, StaysUnderFortyMegabytes) {
    uintmax_t total = 0;
    for (const auto& f : fs::recursive_directory_iterator(LOOM_RESOURCES_DIR))
        if (f.is_regular_file()) total += f.file_size();
    // The limit is 41,943,040 bytes, and reaching it exactly already fails.
    EXPECT_LT(total, 40u * 1024 * 1024);
}
