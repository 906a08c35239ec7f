#pragma once
// A play scene for special candies and their combinations.
//
// Boards start from a filler in which no line of three can form by itself: the candy at (x, y)
// has colour (x + y) mod 6 in the order r g b y o p. A test puts its specials (and holes) over
// it. There are no spawn cells, so nothing new enters the board and a cleared candy stays gone.
//
// What an effect took is shown as a mask of the starting board, one letter per cell:
//   x  the candy that stood here at the start has been cleared
//   o  it is still on the board (perhaps fallen elsewhere)
//   .  there was no candy here at the start
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Integer.h"
#include "core/NotificationCenter.h"
#include "core/RefPtr.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// A cell token written over the filler: "h", "v", "w", "s", "t", "m" keep the filler's colour
// and add that special; anything else ("*", "l", "i", "-", ".", "r", "bw" ...) replaces the cell.
struct Put {
    int x;
    int y;
    const char* token;
};

inline CandyColor fillerColour(int x, int y) {
    static constexpr CandyColor order[6] = {ColorRed, ColorGreen, ColorBlue, ColorYellow, ColorOrange, ColorPurple};
    return order[(x + y) % 6];
}

inline std::string fillerBoard(const std::vector<Put>& puts) {
    static constexpr char letters[] = "rgbyop";
    std::array<std::string, kCellCount> cells;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) cells[static_cast<size_t>(y * 9 + x)] = std::string(1, letters[(x + y) % 6]);
    }
    for (const Put& p : puts) {
        std::string token = p.token;
        std::string& cell = cells[static_cast<size_t>(p.y * 9 + p.x)];
        if (token.size() == 1 && std::string("hvwstm").find(token[0]) != std::string::npos) {
            cell += token;
        } else {
            cell = token;
        }
    }
    std::string text;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) text += cells[static_cast<size_t>(y * 9 + x)] + (x < 8 ? " " : "\n");
    }
    return text;
}

class SpecialBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        loom::NotificationCenter::getInstance().addObserver(
            this,
            [this](loom::Ref* obj) {
                const int now = static_cast<loom::Integer*>(obj)->getValue();
                awards.push_back(now - lastScore);
                lastScore = now;
            },
            CandyScore::kUpdateScore);
    }

    // Starts the board and remembers its pieces for the mask.
    void start(const std::string& text, std::initializer_list<CellExtra> extras = {}) {
        startBoard(text, extras);
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) originals[static_cast<size_t>(y * 9 + x)] = candyAt(x, y);
        }
        awards.clear();
        lastScore = mgr().candyScore->getCurrentScore();
    }

    std::string clearedMask() const {
        std::string mask;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                const loom::RefPtr<CandyCell>& was = originals[static_cast<size_t>(y * 9 + x)];
                char c = '.';
                if (was) c = mgr().candyShare->getLayerIncludeCandy(was.get()) ? 'o' : 'x';
                mask += c;
                mask += x < 8 ? ' ' : '\n';
            }
        }
        return mask;
    }

    // The cells whose starting candy has begun to clear (or is gone), as a mask.
    std::string leavingMask() const {
        std::string mask;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                const loom::RefPtr<CandyCell>& was = originals[static_cast<size_t>(y * 9 + x)];
                char c = '.';
                if (was) {
                    const bool gone = !mgr().candyShare->getLayerIncludeCandy(was.get()) ||
                                      was->getCandyStates(CellStateDeleting);
                    c = gone ? 'x' : 'o';
                }
                mask += c;
                mask += x < 8 ? ' ' : '\n';
            }
        }
        return mask;
    }

    CandyCell* original(int x, int y) const { return originals[static_cast<size_t>(y * 9 + x)].get(); }
    bool isGone(int x, int y) const { return !mgr().candyShare->getLayerIncludeCandy(original(x, y)); }

    // Hits one cell as a blast or the hammer would.
    void hit(int x, int y) { mgr().candyDispel->specialDispelSingleCandy(cIndex(x, y), true); }

    void swap(CandyIndex from, CandyIndex to) {
        ASSERT_TRUE(mgr().candyMove->moveCandy(from, to, ChangeSwap));
    }

    int awardCount(int points) const {
        int n = 0;
        for (int a : awards) n += a == points ? 1 : 0;
        return n;
    }

    std::array<loom::RefPtr<CandyCell>, kCellCount> originals{};
    std::vector<int> awards;  // every award, in order
    int lastScore = 0;
};
