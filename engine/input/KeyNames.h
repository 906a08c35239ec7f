#pragma once
// The names of the game's keys in text: input scripts and recordings write `key back`. One
// table (KeyNames.cpp) holds every name, so a new key is one more entry there.
#include "input/KeyCode.h"

#include <optional>
#include <string_view>
#include <vector>

namespace loom {

// The key a name stands for; none for a name the table does not hold (KeyCode::None has no name).
std::optional<KeyCode> keyCodeForName(std::string_view name);
// The name written for a key (its first in the table); empty for KeyCode::None.
std::string_view nameOfKeyCode(KeyCode key);
// Every name, in the table's order (for messages that list them).
std::vector<std::string_view> keyNames();

} // namespace loom
