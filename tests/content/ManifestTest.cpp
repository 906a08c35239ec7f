// The inventory reader: brace groups, quoting and options, as the inventory files use them.
#include "Manifest.h"

#include <gtest/gtest.h>

using namespace contentcheck;

// Groups on one line advance in step, so this gives three entries and not nine: the third pairs
// propBtn3 with tag 2003.
TEST(Manifest, RangesOnOneLineExpandTogether) {
    ManifestParse p = parseManifest("widget propBtn{1..3} Button tag={2001..2003}\n", "t.txt");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.entries.size(), 3u);
    EXPECT_EQ(p.entries[2].args[0], "propBtn3");
    EXPECT_EQ(p.entries[2].option("tag"), "2003");
    EXPECT_EQ(p.entries[0].where, "t.txt:1");
}

TEST(Manifest, WordListsExpandInsideAName) {
    ManifestParse p = parseManifest("frame Candy{Red,Blue}Normal.png\n", "t.txt");
    ASSERT_EQ(p.entries.size(), 2u);
    EXPECT_EQ(p.entries[0].args[0], "CandyRedNormal.png");
    EXPECT_EQ(p.entries[1].args[0], "CandyBlueNormal.png");
}

// Three names cannot be paired with two tags, so the whole line is dropped, not just the unmatched
// name, and one error gives its place.
TEST(Manifest, GroupsOfDifferentLengthsAreAnError) {
    ManifestParse p = parseManifest("widget a{1..3} Button tag={1..2}\n", "t.txt");
    EXPECT_TRUE(p.entries.empty());
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_NE(p.errors[0].find("t.txt:1"), std::string::npos);
}

TEST(Manifest, QuotesKeepSpacesAndHashes) {
    // A hash starts a comment only outside quotes: "a #b" stays one argument, while the trailing
    // comment adds nothing to the two arguments of the first line.
    ManifestParse p = parseManifest("widget \" priceImageBg\" ImageView # trailing comment\n"
                                    "font f.fnt \"a #b\"\n",
                                    "t.txt");
    ASSERT_EQ(p.entries.size(), 2u);
    EXPECT_EQ(p.entries[0].args[0], " priceImageBg");
    EXPECT_EQ(p.entries[0].args.size(), 2u);
    EXPECT_EQ(p.entries[1].args[1], "a #b");
}

TEST(Manifest, CommentsAndBlankLinesAreSkipped) {
    ManifestParse p = parseManifest("# heading\n\n   \nfile a.png # why\n", "t.txt");
    ASSERT_EQ(p.entries.size(), 1u);
    EXPECT_EQ(p.entries[0].kind, "file");
    // Skipped lines still count: the heading, the empty line and the blank one are 1 to 3, so the
    // entry is at 4.
    EXPECT_EQ(p.entries[0].where, "t.txt:4");
}
