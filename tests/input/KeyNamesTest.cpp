// The one table of key names: every key the hosts send can be written in a script and read
// back as the same key.
#include "input/KeyNames.h"

#include <gtest/gtest.h>

namespace {

using loom::KeyCode;

TEST(KeyNames, EveryKeyIsWrittenAsANameThatReadsBackAsIt) {
    for (KeyCode key : {KeyCode::Back, KeyCode::Menu, KeyCode::Enter, KeyCode::Space, KeyCode::Up, KeyCode::Down,
                        KeyCode::Left, KeyCode::Right, KeyCode::Tab}) {
        const std::string_view name = loom::nameOfKeyCode(key);
        ASSERT_FALSE(name.empty()) << static_cast<int>(key);
        EXPECT_EQ(loom::keyCodeForName(name), key) << name;
    }
    EXPECT_TRUE(loom::nameOfKeyCode(KeyCode::None).empty());
}

TEST(KeyNames, EscapeReadsAsTheBackKeyWhichIsWrittenAsBack) {
    EXPECT_EQ(loom::keyCodeForName("escape"), KeyCode::Back);
    EXPECT_EQ(loom::nameOfKeyCode(KeyCode::Back), "back");
    EXPECT_FALSE(loom::keyCodeForName("Escape"));
    EXPECT_FALSE(loom::keyCodeForName(""));
}

} // namespace
