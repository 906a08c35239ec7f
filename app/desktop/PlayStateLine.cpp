/*
 * Joins level, state, score, moves, a hash of the cell words and the candy letters into one
 * comparable line. The values are read from the live board at the call, so once that board is gone
 * only the level is left to report.
 */
#include "PlayStateLine.h"

#include "PlayGame/CandyAutoPlayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a over the cell words, in cell order.
uint32_t cellChecksum(const CandyMapData& map) {
    uint32_t hash = 2166136261u;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const uint32_t word = map.getMapCellWord(cIndex(x, y));
            // Shifting takes the low byte first on any machine, so the hash does not depend on
            // byte order: 0x0102 feeds 02, 01, 00, 00.
            for (int shift = 0; shift < 32; shift += 8) {
                hash ^= (word >> shift) & 0xffu;
                hash *= 16777619u;
            }
        }
    }
    return hash;
}

} // namespace

std::string PlayStateLine::current() {
    std::string line = "level=" + std::to_string(CandyManager::currentLevel);
    const CandyManager* board = CandyManager::instance;
    if (!board || !board->candyStatesMgr || !board->candyMapData) return line + " state=none";
    line += " state=";
    line += CandyAutoPlayer::stateName(board->candyStatesMgr->getCurrentState());
    line += " score=" + std::to_string(board->candyScore ? board->candyScore->getCurrentScore() : 0);
    line += " moves_left=" + std::to_string(CandyMove::moveLimit);
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08x", cellChecksum(*board->candyMapData));
    line += " cells=";
    line += checksum;
    std::string rows = CandyCorrectMap::snapshotBoard().toText();
    // The last newline goes before the replacement, or it would become a trailing slash:
    // "ab\ncd\n" gives "ab/cd".
    if (!rows.empty() && rows.back() == '\n') rows.pop_back();
    std::replace(rows.begin(), rows.end(), '\n', '/');
    return line + " board=" + rows;
}
