/*
 * Tests the reading of property lists into maps and vectors, first from text in memory and then
 * from files below a temporary resource root. A failed read is recognised by two signs together:
 * the result is empty and exactly one line was logged. The loops over bad input make a new
 * LogCapture for each case, so one case's lines don't count towards the next.
 */
#include "CoreTestSupport.h"

#include "core/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace loom;
using namespace loom::test;

TEST(Plist, ReadsEveryKindOfValue) {
    // The XML declaration has to be the very first thing in the text, so it follows the opening of
    // the raw string with no line break between.
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>CandyElement.png</string>
  <key>empty</key><string></string>
  <key>count</key><integer>-42</integer>
  <key>ratio</key><real>2.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>frame</key><dict><key>rect</key><string>{{2,2},{76,76}}</string></dict>
  <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
</dict></plist>)";
    LogCapture log;
    ValueMap map = FileUtils::valueMapFromPlistText(text, "inline");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(valueAt(map, "name").asString(), "CandyElement.png");
    // Looks at the type rather than the text: an empty string element has to become a string
    // value, not a missing one.
    EXPECT_EQ(valueAt(map, "empty").getType(), Value::Type::String);
    EXPECT_EQ(valueAt(map, "count").asInt(), -42);
    EXPECT_DOUBLE_EQ(valueAt(map, "ratio").asDouble(), 2.5);
    EXPECT_EQ(valueAt(map, "on"), Value(true));
    EXPECT_EQ(valueAt(map, "off"), Value(false));
    EXPECT_EQ(valueAt(valueAt(map, "frame").asValueMap(), "rect").asString(), "{{2,2},{76,76}}");
    const ValueVector& list = valueAt(map, "list").asValueVector();
    // Stops the test here on a wrong size, because the lines below index the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value("two"));
    EXPECT_EQ(list[2].getType(), Value::Type::Map);
    EXPECT_TRUE(valueAt(map, "absent").isNull());
}

TEST(Plist, MalformedTextGivesAnEmptyMapAndOneLogLine) {
    // In order: nothing at all, no markup, tags left open, a plist without a value, an array at
    // the root, a dict without the plist element around it, and a string closed by the wrong tag.
    const char* cases[] = {
        "",
        "plain words",
        "<plist version=\"1.0\"><dict><key>a</key><string>x</string>",
        "<plist version=\"1.0\"></plist>",
        "<plist version=\"1.0\"><array><string>x</string></array></plist>",
        "<dict><key>a</key><string>x</string></dict>",
        "<plist><dict><key>a</key><string>x</dict></plist>",
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_TRUE(FileUtils::valueMapFromPlistText(text, "bad").empty()) << text;
        EXPECT_EQ(log.lines.size(), 1u) << text;
    }
}

TEST(Plist, FilesThroughTheSearchPaths) {
    FileUtilsState keep;
    TempFolder dir;
    dir.write("config/levels.plist", "<plist><dict><key>seed</key><integer>7</integer></dict></plist>");
    dir.write("config/list.plist", "<plist><array><integer>3</integer><integer>4</integer></array></plist>");
    // Ends inside an open dict, so the file is found but can't be parsed.
    dir.write("config/broken.plist", "<plist><dict>");
    FileUtils::getInstance().setResourceRoot(dir.path().string());
    FileUtils::getInstance().setSearchPaths({});

    EXPECT_EQ(valueAt(FileUtils::getInstance().getValueMapFromFile("config/levels.plist"), "seed").asInt(), 7);
    EXPECT_EQ(FileUtils::getInstance().getValueVectorFromFile("config/list.plist"), (ValueVector{Value(3), Value(4)}));

    struct Bad {
        const char* what;
        bool asVector;
        const char* file;
    };
    // The last two rows use well-formed files that were read successfully above with the other
    // method. Their empty result therefore comes from the wrong kind of root, not from the path or
    // the syntax.
    const Bad bad[] = {
        {"missing map", false, "config/none.plist"},
        {"missing vector", true, "config/none.plist"},
        {"broken map", false, "config/broken.plist"},
        {"array read as a map", false, "config/list.plist"},
        {"dict read as a vector", true, "config/levels.plist"},
    };
    for (const Bad& b : bad) {
        LogCapture log;
        // Only the chosen reader is called, so the single log line belongs to the one attempt.
        bool empty = b.asVector ? FileUtils::getInstance().getValueVectorFromFile(b.file).empty()
                                : FileUtils::getInstance().getValueMapFromFile(b.file).empty();
        EXPECT_TRUE(empty) << b.what;
        EXPECT_EQ(log.lines.size(), 1u) << b.what;
    }
}
