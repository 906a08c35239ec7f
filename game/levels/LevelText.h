#pragma once
// A level as a text a designer reads and writes: the record's words as named lines ("moves 20",
// "mode jelly", "stars 3000 8000 15000", "collect orange 10", "portal 0 8 -> 5 0", ...), then
// "board" and the nine board rows in the legend of BoardText.h; docs/level-file.md describes it.
//
// parseLevelText reads such a text and checks the record against the same rules as the compiled-in
// table (findLevelProblems of LevelRules.h): a text is either a sound level or a list of errors,
// each naming its line. formatLevelText writes a record back in that notation, so that reading
// what it wrote gives the identical record.
//
// Neither reads a file: the caller brings the text (and caps its size), so a fuzz target can feed
// the parser directly.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/OwnedLevel.h"

// A level text is a few hundred bytes; anything above this is not one.
inline constexpr std::size_t kLevelTextMaxBytes = 64 * 1024;

struct LevelTextError {
    int line = 0;  // 1-based; 0 when it concerns the whole text (a missing line, the size)
    std::string message;
};

struct LevelTextResult {
    // Set when the text is a level that follows every rule.
    std::optional<OwnedLevel> level;
    // Otherwise why not: the first fault of the notation, or every broken level rule.
    std::vector<LevelTextError> errors;
};

LevelTextResult parseLevelText(std::string_view text);

// The record in the notation parseLevelText reads, starting with a comment naming `level` (none
// when 0). The record must be one the notation can hold: a known mode and collect kinds 0..15,
// which every record that follows the level rules has.
std::string formatLevelText(const MapDataLevel& record, int level = 0);
