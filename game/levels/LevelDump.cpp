/*
 * Turns one shipped record into text held in a local string, which is moved to the caller only
 * once it is complete, so each early refusal comes before the caller's string is touched.
 */
#include "levels/LevelDump.h"

#include <cstdio>

#include "levels/LevelData.h"

namespace {

// The leading space doubles as the separator after "row N:", so an empty cell adds " 0x0". The
// longest result is 11 characters plus the terminator, which fits the 16 bytes.
void appendHex(std::string& text, uint32_t word) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, " 0x%x", static_cast<unsigned>(word));
    text += buffer;
}

void appendCell(std::string& text, int32_t x, int32_t y) {
    text += std::to_string(x);
    text += ',';
    text += std::to_string(y);
}

}  // namespace

bool formatLevelDump(int level, std::string& out) {
    // Spare slots are refused too, even while a test record is set there.
    if (level < 1 || level > LevelTable::kLevelCount) return false;
    const MapDataLevel* record = LevelData[level];
    if (record == nullptr || record->cellState == nullptr) return false;

    std::string text = "words:";
    for (int32_t word : recordWords(*record)) {
        text += ' ';
        text += std::to_string(word);
    }
    text += '\n';
    const CellWords& cells = *record->cellState;
    for (int y = 0; y < kLevelBoardSize; ++y) {
        text += "row ";
        text += std::to_string(y);
        text += ':';
        for (int x = 0; x < kLevelBoardSize; ++x) appendHex(text, cells[static_cast<std::size_t>(y * kLevelBoardSize + x)]);
        text += '\n';
    }
    for (const MapPortal& p : record->portalPlace) {
        text += "portal: ";
        appendCell(text, p.entranceX, p.entranceY);
        text += " -> ";
        appendCell(text, p.exitX, p.exitY);
        text += '\n';
    }
    out = std::move(text);
    return true;
}
