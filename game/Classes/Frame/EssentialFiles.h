#pragma once
// What the game cannot run without: the resource folder, the candy sheet and the fonts. Without
// one of them a board plays empty or a screen shows no text, so the program checks them before
// it opens anything and stops with one line naming the file instead.
#include <optional>
#include <string>

class EssentialFiles {
public:
    // Loads each file through the engine's own readers (the sheet and fonts stay in their caches)
    // with the log held back, then clears the autorelease pool; nullopt when all are usable,
    // otherwise one line naming the first file that is missing or unreadable and why.
    static std::optional<std::string> findMissing();
};
