// The level-file reader: any text as a designer's level; a level it accepts must write back to a
// text that reads as the same record.
#include "levels/LevelText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelTextResult read = parseLevelText(text);
    if (!read.level) return 0;
    const LevelTextResult again = parseLevelText(formatLevelText(read.level->record()));
    if (!again.level || !sameLevel(again.level->record(), read.level->record())) std::abort();
    return 0;
}
