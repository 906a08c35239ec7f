// The quick reader of plainly written property lists must give exactly what the XML path
// gives, and leave everything else to it. The XML path is reached for the same content by a
// comment after the list, which the XML parser skips and the quick reader declines.
#include "CoreTestSupport.h"

#include "core/FileUtils.h"
#include "core/PlainPlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace loom;
using namespace loom::test;

namespace {

ValueMap throughXml(const std::string& text) { return FileUtils::valueMapFromPlistText(text + "<!-- -->", "xml"); }

// Builds balanced nesting, so depth 2 gives <array><array></array></array>. The text stays well
// formed, which leaves the depth as the only reason to decline it.
std::string deepArrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<array>";
    for (int i = 0; i < depth; ++i) text += "</array>";
    return text;
}

TEST(PlainPlist, ReadsPlainListsAsTheXmlPathDoes) {
    const char* header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
                         "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    // No expected values are written down, because agreement with the XML path is the whole
    // requirement. That covers the odd inputs too: numbers beyond int's range, digits followed by
    // letters, a repeated key, an empty key, and padding inside strings. A change to how one path
    // treats any of these must be made in the other as well.
    const std::string cases[] = {
        std::string(header) + "<plist version=\"1.0\">\n<dict>\n  <key>angle</key><integer>90</integer>\n"
                              "  <key>duration</key><real>-0.1500</real>\n  <key>on</key><true/>\n"
                              "  <key>off</key><false></false>\n  <key>name</key><string>spark.png</string>\n</dict>\n</plist>\n",
        "<plist><dict><key>padded</key><string>  two words\t</string><key>empty</key><string></string>"
        "<key>closed</key><string/><key>noNumber</key><integer/><key>noReal</key><real></real></dict></plist>",
        "<plist><dict><key>big</key><integer>99999999999</integer><key>small</key><integer>-99999999999</integer>"
        "<key>junk</key><integer>12abc</integer><key>exp</key><real>1e3</real><key>text</key><real>x</real></dict></plist>",
        "<plist><dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer><key/><string>no key</string>"
        "</dict></plist>",
        "<plist><dict><key>frames</key><dict><key>c1.png</key><dict><key>frame</key><string>{{2,2},{76,76}}</string>"
        "<key>rotated</key><false/></dict></dict><key>list</key><array><integer>1</integer><array/><dict/>"
        "<date>2027-01-01</date><data>AAEC</data></array></dict></plist>",
        "<plist version='1.0' x:y=\"z\"><dict><key>caf\xc3\xa9</key><string>cr\xc3\xa8me > 2</string></dict></plist>",
    };
    for (const std::string& text : cases) {
        const std::optional<ValueMap> plain = PlainPlist::readDict(text);
        // Stops here when the quick reader declines, since the optional is dereferenced below.
        ASSERT_TRUE(plain.has_value()) << text;
        // Opened after the quick read, so it records only what the XML path says. Silence matters
        // because a text that path refuses gives an empty map and a log line, which would make the
        // comparison worthless.
        LogCapture log;
        EXPECT_EQ(*plain, throughXml(text)) << text;
        EXPECT_TRUE(log.lines.empty()) << text;
    }
    // Arrays at the root, as the list files read by getValueVectorFromFile.
    const std::optional<ValueVector> list =
        PlainPlist::readArray("<plist><array><integer>3</integer><string>four</string></array></plist>");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (ValueVector{Value(3), Value("four")}));
}

TEST(PlainPlist, LeavesWhatIsNotPlainToTheXmlPath) {
    // The checks after the loop pick entries 0, 1, 3 and 12 by position, so new cases belong at
    // the end of the table.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"an entity", "<plist><dict><key>a</key><string>x &amp; y</string></dict></plist>"},
        {"a comment", "<plist><dict><!-- note --><key>a</key><string>x</string></dict></plist>"},
        {"CDATA", "<plist><dict><key>a</key><string><![CDATA[x]]></string></dict></plist>"},
        {"a carriage return", "<plist><dict><key>a</key><string>x\r\ny</string></dict></plist>"},
        {"only whitespace", "<plist><dict><key>a</key><string>   </string></dict></plist>"},
        {"an attribute", "<plist><dict><key>a</key><string id=\"1\">x</string></dict></plist>"},
        {"an unknown element", "<plist><dict><key>a</key><color>red</color></dict></plist>"},
        {"a key without value", "<plist><dict><key>a</key><key>b</key><string>x</string></dict></plist>"},
        {"a second root", "<plist><dict/><dict/></plist>"},
        {"text after the list", "<plist><dict/></plist>tail"},
        {"a NUL", std::string("<plist><dict><key>a</key><string>x\0y</string></dict></plist>", 58)},
        {"an array where a dict is read", "<plist><array/></plist>"},
        {"broken", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"nested deeper than the quick reader goes", "<plist><dict><key>a</key>" + deepArrays(60) + "</dict></plist>"},
    };
    // An empty optional means declined, which is different from an empty dict that was read
    // successfully.
    for (const Case& c : cases) EXPECT_FALSE(PlainPlist::readDict(c.text).has_value()) << c.what;

    // What the XML path makes of some of them, through the one entry point.
    EXPECT_EQ(valueAt(FileUtils::valueMapFromPlistText(cases[0].text, "entity"), "a").asString(), "x & y");
    EXPECT_EQ(valueAt(FileUtils::valueMapFromPlistText(cases[1].text, "comment"), "a").asString(), "x");
    // XML turns a carriage return and line feed into a single line feed, so the value read differs
    // from the raw bytes.
    EXPECT_EQ(valueAt(FileUtils::valueMapFromPlistText(cases[3].text, "newline"), "a").asString(), "x\ny");
    // Starts after the three readable texts, so the one line counted belongs to the broken list
    // alone.
    LogCapture log;
    EXPECT_TRUE(FileUtils::valueMapFromPlistText(cases[12].text, "broken").empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

// Every property list the game ships is read by the quick reader, and as the XML path reads it.
TEST(PlainPlist, EveryListOfTheGameReadsAsThroughXml) {
    int lists = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LOOM_RESOURCES_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        // Binary mode hands over the bytes as stored. With line ends translated on the way in, a
        // carriage return that makes the quick reader decline could go unnoticed.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // Only readDict is tried, so a shipped list with an array at its root fails here, just as
        // the array case above is declined.
        const std::optional<ValueMap> plain = PlainPlist::readDict(ss.str());
        ASSERT_TRUE(plain.has_value()) << entry.path() << " is not read by the quick reader";
        EXPECT_EQ(*plain, throughXml(ss.str())) << entry.path();
        ++lists;
    }
    // Without this count, a folder holding no lists would let the test pass without comparing
    // anything.
    EXPECT_GT(lists, 0) << "no lists found below " << LOOM_RESOURCES_DIR;
}

} // namespace
