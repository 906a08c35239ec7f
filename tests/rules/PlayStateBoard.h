#pragma once
// A play scene for the play-state, score and target tests: a resting board with two moves:
// (2, 7) <-> (2, 8) clears three reds in the bottom row, and (8, 0) <-> (8, 1), far from it,
// keeps the board playable afterwards (no reshuffle); helpers that follow the
// play states frame by frame and listen to the score and move notifications.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "core/Integer.h"
#include "core/NotificationCenter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace playstate {

constexpr const char* kOneMoveBoard = R"(
    r g b y o p r r b
    g b y o p r g b r
    b y o p r g b y o
    y o p r g b y o p
    o p r g b y o p r
    p r g b y o p r g
    r g b y o p r g b
    g b r o p r g b y
    r r y p r g b y o
)";
constexpr CandyIndex kMoveFrom{2, 7};
constexpr CandyIndex kMoveTo{2, 8};

inline const char* stateName(CandyStatesType s) {
    static const char* names[] = {"Playing",     "BonusStart",  "BonusSpecials", "BonusSteps",    "TimeUp",
                                  "MovesUp",     "NoMoves",     "BombExplode",   "UsingProp",     "MoreSteps",
                                  "Unused10",    "Resort",      "CountDown",     "UiIntro",       "TargetIntro",
                                  "WinPending",  "WinFrame",    "FailScore",     "FailMoves",     "FailNoMoves",
                                  "FailBomb",    "ResultDone",  "Pause",         "WinDialog",     "LoseDialog",
                                  "Changing"};
    return s >= 0 && s <= StateChanging ? names[s] : "?";
}

inline std::string pathText(const std::vector<CandyStatesType>& path) {
    std::string out;
    for (CandyStatesType s : path) out += std::string(out.empty() ? "" : " ") + stateName(s);
    return out;
}

class PlayStateBoard : public BoardFixture {
public:
    // A timed bomb with no turns left: due to explode.
    void armTimedBomb(CandyIndex at) {
        CandyCell* bomb = placePiece(at, ColorBlue, SpecialExplosion);
        ASSERT_NE(bomb, nullptr);
        bomb->setExplosionTime(0);
    }

protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto& centre = loom::NotificationCenter::getInstance();
        centre.addObserver(this, [this](loom::Ref* o) { scores.push_back(valueOf(o)); }, "CandyUpdateScore");
        centre.addObserver(this, [this](loom::Ref* o) { steps.push_back(valueOf(o)); }, "CandyUpdateStep");
        CandyStatesMgr::setStateWatcher([this](CandyStatesType s) {
            if (path.empty() || path.back() != s) path.push_back(s);
        });
    }
    void TearDown() override {
        CandyStatesMgr::setStateWatcher(nullptr);
        loom::NotificationCenter::getInstance().removeAllObservers(this);
        BoardFixture::TearDown();
    }

    CandyStatesMgr& states() const { return *mgr().candyStatesMgr; }
    CandyStatesType state() const { return states().getCurrentState(); }

    // Starts the board in play and forgets the states entered so far.
    void begin(const char* board = kOneMoveBoard) {
        startBoard(board);
        path.clear();
    }

    // Steps until `until` has been entered (a state whose entry action asks for the next one at
    // once is left in the same frame); the frames stepped, or -1 when it was not entered within
    // maxFrames. `path` lists every state entered (a state entered again at once, as the end
    // bonus does with each move, is listed once).
    int followStates(CandyStatesType until, int maxFrames = 3000) {
        const size_t before = path.size();
        for (int i = 1; i <= maxFrames; ++i) {
            step();
            if (::testing::Test::HasFatalFailure()) return -1;
            if (std::find(path.begin() + static_cast<long>(before), path.end(), until) != path.end()) return i;
        }
        return -1;
    }

    static int valueOf(loom::Ref* o) {
        auto* number = dynamic_cast<loom::Integer*>(o);
        return number ? number->getValue() : -1;
    }

    std::vector<CandyStatesType> path;
    std::vector<int> scores;
    std::vector<int> steps;
};

}  // namespace playstate
