// Host texts both ways: whatever the host sends becomes valid UTF-8, whatever the game sends
// becomes valid UTF-16, and a log line shows a host text escaped and cut short.
#include "Platform/HostText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The units are kept raw, since a host string may hold surrogates without a partner.
struct FromHost {
    std::u16string units;
    std::string utf8;
};

class TextFromTheHost : public ::testing::TestWithParam<FromHost> {};

TEST_P(TextFromTheHost, BecomesUtf8) { EXPECT_EQ(HostText::fromUtf16(GetParam().units), GetParam().utf8); }

// A surrogate without its partner becomes U+FFFD, the bytes ef bf bd. In the last case the first
// d800 is followed by another high one and is replaced, while the second pairs with dc00 to give
// U+10000. The explicit length of 3 keeps the zero in the middle of the text.
INSTANTIATE_TEST_SUITE_P(Cases, TextFromTheHost,
                         ::testing::Values(FromHost{u"", ""}, FromHost{u"user-42", "user-42"},
                                           FromHost{u"\u00fc\u20ac", "\xc3\xbc\xe2\x82\xac"},
                                           FromHost{u"\U0001F600", "\xf0\x9f\x98\x80"},
                                           FromHost{std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
                                           FromHost{u"x\xd800", "x\xef\xbf\xbd"},          // high at the end
                                           FromHost{u"\xdc00y", "\xef\xbf\xbdy"},          // lone low
                                           FromHost{u"\xd800\xd800\xdc00", "\xef\xbf\xbd\xf0\x90\x80\x80"}));

struct ToHost {
    std::string utf8;
    std::u16string units;
};

class TextToTheHost : public ::testing::TestWithParam<ToHost> {};

TEST_P(TextToTheHost, BecomesUtf16) { EXPECT_EQ(HostText::toUtf16(GetParam().utf8), GetParam().units); }

// Malformed input gives one U+FFFD for each rejected byte: the encoded surrogate ed a0 80 turns
// into three, and the cut-off e2 82 into two.
INSTANTIATE_TEST_SUITE_P(Cases, TextToTheHost,
                         ::testing::Values(ToHost{"Level_5", u"Level_5"},
                                           ToHost{"/shots/\xc3\xbc \xf0\x9f\x98\x80.png", u"/shots/\u00fc \U0001F600.png"},
                                           ToHost{"\xc0\x80", u"\xfffd\xfffd"},      // overlong NUL
                                           ToHost{"a\xe2\x82", u"a\xfffd\xfffd"},    // cut short
                                           ToHost{"\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},  // a surrogate
                                           ToHost{"\xff", u"\xfffd"}));

// Line feed, carriage return and tab have short escapes, other control characters become \x with
// two hex digits, and text beyond ASCII passes unchanged.
TEST(HostTextForLog, EscapesEveryControlCharacterAndTheBackslash) {
    EXPECT_EQ(HostText::forLog("one\ntwo\r\tthree\x1b[31m\x7f\\end"),
              "one\\ntwo\\r\\tthree\\x1b[31m\\x7f\\\\end");
    EXPECT_EQ(HostText::forLog(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(HostText::forLog("\xc3\xbc ok"), "\xc3\xbc ok");
}

// The two-byte character starts at the last byte within the limit, so the cut must fall before it.
// The size shown is that of the whole text, and a text of exactly kLogLimit bytes stays uncut.
TEST(HostTextForLog, ShowsTheStartOfALongTextOnWholeCharacters) {
    const std::string longText = std::string(HostText::kLogLimit - 1, 'x') + "\xc3\xbc" + std::string(5000, 'y');
    const std::string shown = HostText::forLog(longText);
    EXPECT_EQ(shown, std::string(HostText::kLogLimit - 1, 'x') + "... (" + std::to_string(longText.size()) + " bytes)");
    EXPECT_EQ(HostText::forLog(std::string(HostText::kLogLimit, 'z')), std::string(HostText::kLogLimit, 'z'));
}

}  // namespace
