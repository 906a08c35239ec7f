// The level dump printed by --dump-level, checked against text written out from the level's values.
#include <gtest/gtest.h>

#include <string>

#include "levels/LevelData.h"
#include "levels/LevelDump.h"

namespace {

// Checks the text that formatLevelDump produces: a line of record words, nine row lines, then a
// line for each portal in the list. Level 1 is compared whole, level 66 in parts, level 84 against
// lines rebuilt from its own record, and levels 1 to 185 by their number of lines. Numbers outside
// that range must be refused with the output string left alone. line() repeats a word for the
// columns from..to, both included, with a space before each, so 0..7 gives eight copies.
std::string line(int from, int to, const std::string& word) {
    std::string text;
    for (int i = from; i <= to; ++i) text += " " + word;
    return text;
}

}  // namespace

TEST(LevelDump, LevelOneIsTheWorkedExample) {
    std::string expected = "words: 81 0 10 0 4 5 3000 8000 15000 0 0 0 0 12 0 1 0 0 4 10 0 0 0 0 0 0\n";
    expected += "row 0:" + line(0, 8, "0x0") + "\n";
    expected += "row 1:" + line(0, 7, "0x12") + " 0x0\n";
    for (int row = 2; row <= 6; ++row) expected += "row " + std::to_string(row) + ":" + line(0, 7, "0x2") + " 0x0\n";
    expected += "row 7:" + line(0, 8, "0x0") + "\n";
    expected += "row 8:" + line(0, 8, "0x0") + "\n";

    std::string out;
    ASSERT_TRUE(formatLevelDump(1, out));
    EXPECT_EQ(out, expected);
}

TEST(LevelDump, LevelSixtySixPrintsItsPortals) {
    std::string out;
    ASSERT_TRUE(formatLevelDump(66, out));
    EXPECT_EQ(out.substr(0, out.find('\n') + 1),
              "words: 81 0 40 0 2 5 40000 90000 140000 0 0 0 0 0 15 2 2 2 0 0 0 0 0 0 4 4\n");
    EXPECT_NE(out.find("row 0: 0x12 0x12 0x12 0x12 0x0 0x1402 0x1402 0x1402 0x1402\n"), std::string::npos) << out;
    EXPECT_NE(out.find("row 8: 0xc02 0xc02 0xc02 0xc02 0x0 0x202 0x202 0x202 0x202\n"), std::string::npos) << out;
    const std::string portals = "portal: 0,8 -> 5,0\nportal: 1,8 -> 6,0\nportal: 2,8 -> 7,0\nportal: 3,8 -> 8,0\n";
    // Guards the subtraction below, which is unsigned and would wrap around if the dump were
    // shorter than the portal text.
    ASSERT_GE(out.size(), portals.size());
    EXPECT_EQ(out.substr(out.size() - portals.size()), portals);
}

TEST(LevelDump, LevelEightyFourPrintsItsListWithPortalCountZero) {
    const MapDataLevel& r = *LevelData[84];
    std::string out;
    ASSERT_TRUE(formatLevelDump(84, out));
    std::string words = out.substr(0, out.find('\n'));
    // The last two words are the portal count and the list length, so the line must end in 0
    // followed by the real number of entries.
    const std::string tail = " 0 " + std::to_string(r.portalPlace.size());
    EXPECT_EQ(words.substr(words.size() - tail.size()), tail) << words;
    std::string expectedPortals;
    for (const MapPortal& p : r.portalPlace) {
        expectedPortals += "portal: " + std::to_string(p.entranceX) + "," + std::to_string(p.entranceY) + " -> " +
                           std::to_string(p.exitX) + "," + std::to_string(p.exitY) + "\n";
    }
    EXPECT_FALSE(expectedPortals.empty());
    EXPECT_NE(out.find("row 8:"), std::string::npos);
    // Everything after the newline that ends row 8 must be the portal lines and nothing else. They
    // are printed even though the portal count is 0.
    EXPECT_EQ(out.substr(out.find('\n', out.find("row 8:")) + 1), expectedPortals);
}

TEST(LevelDump, EveryLevelDumpsElevenLinesPlusItsPortals) {
    for (int n = 1; n <= 185; ++n) {
        std::string out;
        ASSERT_TRUE(formatLevelDump(n, out)) << "level " << n;
        std::size_t lines = 0;
        for (char c : out) lines += c == '\n';
        // One line of words and nine rows make ten; level 66 with its four portals therefore has
        // 14.
        EXPECT_EQ(lines, 10 + LevelData[n]->portalPlace.size()) << "level " << n;
        EXPECT_EQ(out.back(), '\n');
    }
}

TEST(LevelDump, NoDumpOutsideTheShippedLevels) {
    // Static storage keeps the record and its cells alive for as long as the table may refer to
    // them. Level 200 is given a record to show that having one is not enough to be dumped.
    static const CellWords cells{};
    static const MapDataLevel record{.cellState = &cells, .moveLimit = 5};
    ASSERT_TRUE(LevelTable::setTestLevel(200, record));
    for (int n : {0, -1, 186, 200, 245, 246}) {
        std::string out = "untouched";
        EXPECT_FALSE(formatLevelDump(n, out)) << "level " << n;
        EXPECT_EQ(out, "untouched") << "level " << n;
    }
    // The checks in the loop do not end the test when they fail, so this line is still reached and
    // later tests do not find a record at 200.
    LevelTable::clearTestLevel(200);
}
