#pragma once
// Reads the level file of --level-file: a text of at most kLevelTextMaxBytes, read by the level
// text parser and checked by the level rules (game/levels/LevelText.h, docs/level-file.md).
#include "levels/OwnedLevel.h"

#include <optional>
#include <string>
#include <vector>

class LevelFile {
public:
    // The level, or nothing with one line per fault in `errors`, each starting "PATH:LINE: "
    // ("PATH: " when the fault is not on one line).
    static std::optional<OwnedLevel> load(const std::string& path, std::vector<std::string>& errors);
};
