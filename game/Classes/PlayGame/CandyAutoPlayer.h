#pragma once
// A player that never hesitates: whenever the level waits for a move (the play state is
// StatePlaying and the board layer accepts touches), it swaps the move the hint search found,
// through the board layer's swap entry point, exactly as a finger would. It also watches the
// play state and tells when the level has ended, and how: the level is over when its win or
// lose dialog has opened, so the outcome is the one the player sees (and the one the level
// reported).
//
// The host calls afterFrame() once after every Director::step. The player holds no pointer
// into the board between frames, so it may live across scene changes (the loading screen
// comes before the play scene); frames before the board exists are counted and skipped.
#include "PlayGame/CandyLevelBot.h"
#include "PlayGame/CandyTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CandyManager;

class CandyAutoPlayer {
public:
    enum class Outcome { Unfinished, Won, Lost };

    struct Swap {
        CandyIndex from;  // the candy that moves
        CandyIndex to;    // the neighbour it trades places with
    };

    // When set, every frame ends with the board check; the first frame with a broken rule
    // stops the player (isBoardBroken()).
    void setCheckBoard(bool on) { _checkBoard = on; }
    // Plays the level bot's moves (CandyLevelBot, its ties broken by `seed`) instead of the
    // hint's first move. Its result line also tells the level's mode and stars, and in the
    // time mode the seconds left instead of the moves.
    void useLevelBot(long seed);

    // Once per frame, after the frame has run: the board check, the end-of-level watch, and a
    // move when the board waits for one.
    void afterFrame();

    // A result dialog has opened: the play state is StateWinDialog or StateLoseDialog. A change
    // to one that is still pending is not the end yet.
    bool isLevelOver() const { return _outcome != Outcome::Unfinished; }
    bool isBoardBroken() const { return !_boardProblems.empty(); }
    // The problems of the first frame whose board check failed.
    const std::vector<std::string>& getBoardProblems() const { return _boardProblems; }
    long getBoardProblemFrame() const { return _boardProblemFrame; }
    // Either of the above: the host should stop.
    bool isDone() const { return isLevelOver() || isBoardBroken(); }

    Outcome getOutcome() const { return _outcome; }
    long getFrames() const { return _frames; }
    int getMovesMade() const { return _movesMade; }
    // Moves the board layer refused although the search had found them.
    int getMovesRefused() const { return _movesRefused; }

    // The one result line: "level=N result=won|lost|unfinished state=<name> score=S
    // moves_left=M frames=F". The state is the dialog's once the level is over, otherwise the
    // current play state. With the level bot: "level=N mode=<mode> result=... state=... score=S
    // stars=K moves_left=M frames=F", seconds_left=T in place of moves_left in the time mode;
    // moves_left is then the moves left when the goal was reached (the end bonus spends them).
    std::string resultLine() const;

    // --- the pieces, public for tests and benchmarks ---

    // The play state waits for the player's move and the board layer would take a touch.
    static bool isWaitingForPlayer(const CandyManager& board);
    // The swap the hint cells stand for, checked against the board as it is now; when the
    // hint no longer fits the board, the first move of a fresh search from the top left. None
    // when the board has no move.
    static std::optional<Swap> chooseSwap(const CandyManager& board);
    static const char* stateName(CandyStatesType state);
    static const char* outcomeName(Outcome outcome);
    static const char* modeName(int gameMode);
    // Stars a score earns against the level's three star scores.
    static int starsFor(int score, const std::array<int32_t, 3>& starScores);

private:
    void watchStates(const CandyManager& board);
    std::optional<Swap> chooseBotSwap(const CandyManager& board);

    bool _checkBoard = false;
    long _frames = 0;
    int _movesMade = 0;
    int _movesRefused = 0;
    Outcome _outcome = Outcome::Unfinished;
    CandyStatesType _state = StatePlaying;
    bool _sawBoard = false;
    int _level = 0;
    int _score = 0;
    int _movesLeft = 0;
    int _mode = ModeScore;
    int _stars = 0;
    int _secondsLeft = 0;
    std::optional<CandyLevelBot> _bot;
    std::optional<int> _movesAtGoal;
    // The bot's swaps the board layer refused since the last move made.
    std::vector<BoardSwap> _refused;
    std::vector<std::string> _boardProblems;
    long _boardProblemFrame = 0;
};
