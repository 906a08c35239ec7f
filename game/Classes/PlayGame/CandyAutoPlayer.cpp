#include "PlayGame/CandyAutoPlayer.h"

#include "PlayGame/CandyBoardCheck.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/MoveFinder.h"
#include "PlayGame/CandyManager.h"
#include "core/Assert.h"

#include <algorithm>
#include <array>

namespace {

constexpr CandyIndex kNoCell{-1, -1};

bool sameCells(const MoveHint& a, const std::array<CandyIndex, 3>& b) {
    for (size_t k = 0; k < b.size(); ++k) {
        if (!cIndexEqual(a.cells[k], b[k])) return false;
    }
    return true;
}

// The swap a hint stands for, if it is still a move on this board. A hint of two cells is a
// swap of specials; a hint of three names the candy to move first and two candies of the line
// it will complete, so the neighbour it moves into is the one for which the search gives back
// the same three cells.
std::optional<CandyAutoPlayer::Swap> swapOfHint(const BoardSnapshot& board, const std::array<CandyIndex, 3>& cells) {
    const CandyIndex mover = cells[0];
    if (!cIndexOnBoard(mover)) return std::nullopt;
    if (cIndexEqual(cells[2], kNoCell)) {
        if (!cIndexOnBoard(cells[1]) || !MoveFinder::specialSwap(board, mover, cells[1])) return std::nullopt;
        return CandyAutoPlayer::Swap{mover, cells[1]};
    }
    for (CandyIndex landing : MoveFinder::neighbours(mover)) {
        if (!cIndexOnBoard(landing)) continue;
        const std::optional<MoveHint> found = MoveFinder::plainSwap(board, landing, mover);
        if (found && sameCells(*found, cells)) return CandyAutoPlayer::Swap{mover, landing};
    }
    return std::nullopt;
}

} // namespace

const char* CandyAutoPlayer::stateName(CandyStatesType state) {
    static constexpr std::array<const char*, 26> kNames = {
        "StatePlaying",     "StateBonusStart", "StateBonusSpecials", "StateBonusSteps",  "StateTimeUp",
        "StateMovesUp",     "StateNoMoves",    "StateBombExplode",   "StateUsingProp",   "StateMoreSteps",
        "StateUnused10",    "StateResort",     "StateCountDown",     "StateUiIntro",     "StateTargetIntro",
        "StateWinPending",  "StateWinFrame",   "StateFailScore",     "StateFailMoves",   "StateFailNoMoves",
        "StateFailBomb",    "StateResultDone", "StatePause",         "StateWinDialog",   "StateLoseDialog",
        "StateChanging",
    };
    if (state < 0 || static_cast<size_t>(state) >= kNames.size()) return "StateUnknown";
    return kNames[static_cast<size_t>(state)];
}

const char* CandyAutoPlayer::modeName(int gameMode) {
    switch (gameMode) {
    case ModeScore: return "score";
    case ModeJelly: return "jelly";
    case ModeIngredients: return "ingredients";
    case ModeTime: return "time";
    case ModeCollect: return "collect";
    default: return "unknown";
    }
}

int CandyAutoPlayer::starsFor(int score, const std::array<int32_t, 3>& starScores) {
    int stars = 0;
    for (int32_t needed : starScores) {
        if (needed > 0 && score >= needed) ++stars;
    }
    return stars;
}

void CandyAutoPlayer::useLevelBot(long seed) { _bot.emplace(seed); }

const char* CandyAutoPlayer::outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Unfinished: break;
    }
    return "unfinished";
}

bool CandyAutoPlayer::isWaitingForPlayer(const CandyManager& board) {
    LOOM_ASSERT(board.candyStatesMgr && board.candyBaseLayer && board.candyCorrectMap,
                "the driver looks at a fully made board");
    if (!board.candyStatesMgr->isPlayingState(true)) return false;
    if (!board.candyBaseLayer->isTouchAllowed()) return false;
    // The hint search runs on the first idle frame of every rest; until it has, the hint cells
    // still describe the board before the last move.
    return CandyCorrectMap::idleCounter > 0;
}

std::optional<CandyAutoPlayer::Swap> CandyAutoPlayer::chooseSwap(const CandyManager& board) {
    LOOM_ASSERT(board.candyCorrectMap && board.candyMapData, "the driver looks at a fully made board");
    const BoardSnapshot snapshot = CandyCorrectMap::snapshotBoard();
    if (auto swap = swapOfHint(snapshot, board.candyCorrectMap->getHintCells())) return swap;
    // A search from cell 0 draws nothing from the board's random numbers, so falling back
    // here does not change how the level plays on.
    const std::optional<MoveHint> fresh = MoveFinder::findMove(snapshot, 0);
    if (!fresh) return std::nullopt;
    return swapOfHint(snapshot, fresh->cells);
}

void CandyAutoPlayer::afterFrame() {
    ++_frames;
    if (isDone()) return;
    CandyManager* board = CandyManager::instance;
    if (!board) return;  // between levels, or before the first
    LOOM_ASSERT(board->candyStatesMgr && board->candyBaseLayer, "the driver looks at a fully made board");
    _sawBoard = true;
    _level = CandyManager::currentLevel;
    LOOM_ASSERT(board->candyScore, "the driver looks at a fully made board");
    _score = board->candyScore->getCurrentScore();
    _movesLeft = CandyMove::moveLimit;
    _mode = CandyManager::gameMode;
    _stars = starsFor(_score, CandyScore::starScoreNum);
    _secondsLeft = std::max(0, static_cast<int>(CandyMove::timeLimit));
    // The end bonus turns the moves left into stripes; the bot tells the moves it had to spare
    // when the goal was reached.
    if (_bot && !_movesAtGoal && board->candyBaseLayer->isGoalReached()) _movesAtGoal = _movesLeft;
    _state = board->candyStatesMgr->getCurrentState();

    if (_checkBoard) {
        std::vector<std::string> problems = CandyBoardCheck::problems(*board);
        if (!problems.empty()) {
            _boardProblems = std::move(problems);
            _boardProblemFrame = _frames;
            return;
        }
    }
    watchStates(*board);
    if (isLevelOver() || !isWaitingForPlayer(*board)) return;
    // The first-move player keeps its old pace (one more move may start in the frame before the
    // end bonus is decided); the bot waits for the bonus like a finger does.
    if (_bot && board->candyBaseLayer->isGoalReached()) return;

    const std::optional<Swap> swap = _bot ? chooseBotSwap(*board) : chooseSwap(*board);
    if (!swap) return;
    CandyIndex from = swap->from;
    CandyIndex to = swap->to;
    if (board->candyBaseLayer->tryToExchangeCandy(from, to)) {
        ++_movesMade;
        _refused.clear();
    } else {
        ++_movesRefused;
        _refused.push_back({swap->from, swap->to});
    }
}

std::optional<CandyAutoPlayer::Swap> CandyAutoPlayer::chooseBotSwap(const CandyManager& board) {
    const std::optional<BoardSwap> swap = _bot->choose(CandyLevelBot::readBoard(board), _refused);
    if (!swap) return std::nullopt;
    return Swap{swap->from, swap->to};
}

void CandyAutoPlayer::watchStates(const CandyManager& board) {
    const CandyStatesType state = board.candyStatesMgr->getCurrentState();
    if (state == StateWinDialog) _outcome = Outcome::Won;
    if (state == StateLoseDialog) _outcome = Outcome::Lost;
}

std::string CandyAutoPlayer::resultLine() const {
    std::string line = "level=" + std::to_string(_sawBoard ? _level : CandyManager::currentLevel);
    if (_bot) line += std::string(" mode=") + (_sawBoard ? modeName(_mode) : "none");
    line += " result=";
    line += outcomeName(_outcome);
    line += " state=";
    line += _sawBoard ? stateName(_state) : "none";
    line += " score=" + std::to_string(_score);
    if (_bot) line += " stars=" + std::to_string(_stars);
    if (_bot && _mode == ModeTime) {
        line += " seconds_left=" + std::to_string(_secondsLeft);
    } else {
        line += " moves_left=" + std::to_string(_bot && _movesAtGoal ? *_movesAtGoal : _movesLeft);
    }
    line += " frames=" + std::to_string(_frames);
    return line;
}
