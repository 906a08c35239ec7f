#include "input/KeyNames.h"

namespace loom {

namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

// Every key a host can send the game.
constexpr KeyName kKeyNames[] = {
    {KeyCode::Back, "back"},
    {KeyCode::Menu, "menu"},
    {KeyCode::Enter, "enter"},
    {KeyCode::Space, "space"},
};

} // namespace

std::optional<KeyCode> keyCodeForName(std::string_view name) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.name == name) return entry.key;
    }
    return std::nullopt;
}

std::string_view nameOfKeyCode(KeyCode key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) return entry.name;
    }
    return {};
}

std::vector<std::string_view> keyNames() {
    std::vector<std::string_view> names;
    for (const KeyName& entry : kKeyNames) names.push_back(entry.name);
    return names;
}

} // namespace loom
