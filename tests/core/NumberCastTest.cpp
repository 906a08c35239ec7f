// Numbers from files into ints: the cases where a plain cast is undefined behaviour (and so
// gives whatever the machine gives) must come out as the nearest int, NaN as 0.
#include "core/NumberCast.h"
#include "core/FileUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

using namespace loom;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One input with the int expected from truncToInt and from roundToInt. In the table the two differ
// only where a fraction of a half or more sits inside int's range, such as 2.7 giving 2 and 3.
struct RealCase {
    double value;
    int truncated;
    int rounded;
};

TEST(NumberCast, RealsBecomeTheNearestInt) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Near the lower end,
    // -2147483648.9 truncates to INT_MIN itself, while rounding reaches -2147483649 and has to be
    // held back.
    const RealCase cases[] = {
        {kNaN, 0, 0},
        {-kNaN, 0, 0},
        {kInf, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN},
        {1e300, INT_MAX, INT_MAX},
        {-1e300, INT_MIN, INT_MIN},
        {2147483647.0, INT_MAX, INT_MAX},
        {2147483647.6, INT_MAX, INT_MAX},  // rounds past the end
        {2147483648.0, INT_MAX, INT_MAX},
        {-2147483648.0, INT_MIN, INT_MIN},
        {-2147483648.9, INT_MIN, INT_MIN},
        {-2147483649.0, INT_MIN, INT_MIN},
        {2.7, 2, 3},
        {-2.7, -2, -3},
        {2.5, 2, 3},
        {-2.5, -2, -3},
        {-0.4, 0, 0},
        {0.0, 0, 0},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(truncToInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(roundToInt(c.value), c.rounded) << c.value;
    }
}

TEST(NumberCast, WiderWholeNumbersAndTextsAreHeldToIntsRange) {
    EXPECT_EQ(clampToInt(LLONG_MAX), INT_MAX);
    EXPECT_EQ(clampToInt(LLONG_MIN), INT_MIN);
    EXPECT_EQ(clampToInt(4294967297LL), INT_MAX);  // a cast would give 1
    EXPECT_EQ(clampToInt(-5LL), -5);
    // An unsigned input has to be compared as unsigned: turned into a long long first, ULLONG_MAX
    // would be -1 and pass as in range.
    EXPECT_EQ(clampToInt(ULLONG_MAX), INT_MAX);  // a cast would give -1
    EXPECT_EQ(clampToInt(7ULL), 7);

    // Leading spaces and a sign are accepted and reading ends at the first character that is no
    // digit. Text without a number gives 0, and the sign picks the end of the range on overflow.
    const std::pair<const char*, int> texts[] = {
        {"99999999999999999999999", INT_MAX}, {"-99999999999999999999999", INT_MIN},
        {"4294967297", INT_MAX},              {"  -12 candies", -12},
        {"+7", 7},                            {"candies", 0},
        {"", 0},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(parseIntClamped(text), expected) << '"' << text << '"';
}

// The property-list reader and Value::asInt, as emitters, the store and the configuration read them.
TEST(NumberCast, PropertyListNumbersReadAsInts) {
    // wideWhole fits in 64 bits but not in an int, while hugeWhole fits in neither, so both widths
    // of overflow are covered. The value -3.9 must come out as -3, as asInt truncates.
    const std::string text = R"(<plist version="1.0"><dict>
  <key>nan</key><real>nan</real>
  <key>inf</key><real>inf</real>
  <key>minusInf</key><real>-inf</real>
  <key>huge</key><real>1e300</real>
  <key>negative</key><real>-3.9</real>
  <key>wideWhole</key><integer>4294967297</integer>
  <key>hugeWhole</key><integer>-99999999999999999999</integer>
  <key>hugeText</key><string>99999999999999999999</string>
</dict></plist>)";
    const ValueMap map = FileUtils::valueMapFromPlistText(text, "numbers.plist");
    const std::pair<const char*, int> cases[] = {
        {"nan", 0},
        {"inf", INT_MAX},
        {"minusInf", INT_MIN},
        {"huge", INT_MAX},
        {"negative", -3},
        {"wideWhole", INT_MAX},
        {"hugeWhole", INT_MIN},
        {"hugeText", INT_MAX},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(valueAt(map, key).asInt(), expected) << key;
    // Text too large for an int still counts as true.
    EXPECT_TRUE(valueAt(map, "hugeText").asBool());
}

} // namespace
