#pragma once
// The board fixture with the obstacle pictures registered, for the jelly, lock, cream and
// chocolate suites. Boards are written in the fixture's piece notation; the obstacle bits of a
// cell come as extras ({x, y, bits}), for example a board cell "-" with chocolate bits.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class ObstacleBoardFixture : public BoardFixture {
protected:
    static constexpr uint32_t kChocolateBits = cellMask(MapCellChocolate) | cellMask(MapCellBlocked);
    static constexpr uint32_t kFactoryBits = cellMask(MapCellChocolateFactory) | cellMask(MapCellBlocked);

    static uint32_t creamBits(int layers) {
        static constexpr MapCellType layerBits[] = {MapCellCream1, MapCellCream2, MapCellCream3, MapCellCream4};
        return cellMask(layerBits[layers - 1]) | cellMask(MapCellBlocked);
    }

    // A small board in the top-left corner: the rows given, each padded to nine cells and the
    // board to nine rows with cells off the board. The bottom row holds a corner of its own that
    // always offers a move (r r b r, swap the last two), so that a board that rests is never
    // reshuffled or lost for want of moves; the rows given must leave row 8 to it.
    static constexpr const char* kReserveRow = ". . . . . r r b r\n";
    static std::string smallBoard(std::initializer_list<std::string_view> rows) {
        std::string out;
        int y = 0;
        for (std::string_view row : rows) {
            std::string line(row);
            int cells = 0;
            for (size_t i = 0; i < line.size(); ++i) {
                if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) ++cells;
            }
            for (; cells < kBoardSize; ++cells) line += " .";
            out += line + "\n";
            ++y;
        }
        for (; y < kBoardSize - 1; ++y) out += ". . . . . . . . .\n";
        out += kReserveRow;
        return out;
    }

    void SetUp() override {
        BoardFixture::SetUp();
        std::vector<std::string> extra{"jelly1.png", "jelly2.png", "lock.png", "ChocolateFactory.png",
                                       "ChocolateFactoryRotate.png"};
        for (int i = 1; i <= 5; ++i) extra.push_back("cream" + std::to_string(i) + ".png");
        for (int i = 1; i <= 7; ++i) extra.push_back("chocolate" + std::to_string(i) + ".png");
        registerFrames(extra);
    }

    // Starts the board and steps through the level's intro until the player may swap.
    void startPlaying(std::string_view text, std::initializer_list<CellExtra> extras = {}) {
        startBoard(text, extras);
        if (HasFailure()) return;
        for (int i = 0; i < 1200 && mgr().candyStatesMgr->getCurrentState() != StatePlaying; ++i) step();
        ASSERT_EQ(mgr().candyStatesMgr->getCurrentState(), StatePlaying) << "the level did not reach play";
    }

    bool bit(int x, int y, MapCellType type) const { return mgr().candyMapData->getMapCellStates(cIndex(x, y), type); }

    // Whether a sprite shows the frame of that name.
    static bool shows(const loom::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->getSpriteFrame() == loom::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }
};
