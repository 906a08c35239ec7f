#pragma once
// The board fixture with a level record of the test's own: for the pieces a level lays out when
// the board is built (licorice, timed bombs, ingredients, exits) and the level words that drive
// them, which the text-board levels leave at 0. The board is written in the level legend
// (levels/BoardText.h: R licorice, B timed bomb, E exit, S spawn cell, ...); the starting pieces
// are the level's own, not replaced by written ones.
#include "board/support/BoardFixture.h"
#include "levels/BoardText.h"
#include "levels/LevelRules.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LevelRecordFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The countdown digits, the warning frames and the exit marker, besides the pieces.
        std::vector<std::string> extra{"dropIngredientFlag.png"};
        for (int i = 0; i < 10; ++i) {
            extra.push_back("CandyExplosionNum" + std::to_string(i) + ".png");
            extra.push_back("ExplosionAnimation" + std::to_string(i) + ".png");
        }
        registerFrames(extra);
    }

    // Starts a play scene on a level-legend board; `edit` fills in the record's other words.
    // Extra bits are ORed into single cells: {x, y, bits}.
    void startRecord(std::string_view text, const std::function<void(MapDataLevel&)>& edit,
                     const std::vector<CellExtra>& extras = {}) {
        const BoardTextResult parsed = parseBoardText(text);
        ASSERT_EQ(parsed.error, BoardTextError::None) << "row " << parsed.row << " column " << parsed.column;
        ownCells = parsed.cells;
        for (const CellExtra& e : extras) {
            ASSERT_TRUE(e.x >= 0 && e.x < kBoardSize && e.y >= 0 && e.y < kBoardSize) << "extra bits off the board";
            ownCells[static_cast<size_t>(e.y * kBoardSize + e.x)] |= e.bits;
        }
        ownRecord = MapDataLevel{};
        ownRecord.cellState = &ownCells;
        ownRecord.keepInitialBoard = 1;
        ownRecord.moveLimit = 30;
        ownRecord.numberOfColours = 6;
        ownRecord.starScoreNum[0] = 1000;
        ownRecord.starScoreNum[1] = 2000;
        ownRecord.starScoreNum[2] = 3000;
        if (edit) edit(ownRecord);
        if (!LevelTable::setTestLevel(kTestSlot, ownRecord)) {
            std::string why;
            for (const std::string& line : checkLevelRecord(kTestSlot, ownRecord)) why += "\n" + line;
            FAIL() << "the level is refused by the level table:" << why;
        }
        startShippedLevel(kTestSlot);
    }

private:
    CellWords ownCells{};
    MapDataLevel ownRecord{};
};
