#include "input/KeyNames.h"

namespace loom {

namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

// Every key a host can send the game. A key's first name is the one written for it;
// "escape" reads as the back key, which a desktop sends for Escape.
constexpr KeyName kKeyNames[] = {
    {KeyCode::Back, "back"},
    {KeyCode::Menu, "menu"},
    {KeyCode::Enter, "enter"},
    {KeyCode::Space, "space"},
    {KeyCode::Up, "up"},
    {KeyCode::Down, "down"},
    {KeyCode::Left, "left"},
    {KeyCode::Right, "right"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Back, "escape"},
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
