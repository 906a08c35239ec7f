#pragma once
// A real play scene on the headless backend for a hand-made board.
//
// A board is written as nine rows of nine space-separated cells, row 0 (the top row) first:
//
//   .          not part of the board
//   -          a board cell without a piece
//   r b g o y p  a candy of that colour (red, blue, green, orange, yellow, purple), then any of
//              these special letters:  h horizontal stripes   v vertical stripes   w wrapped bomb
//                                      s bomb waiting for its second blast
//                                      t timed bomb             m time-bonus candy
//   *          colour bomb
//   i  I       ingredient A, ingredient B
//   l          licorice
//
// and after any of these, cell marks:  #  the cell is locked     +  a spawn cell (new pieces
// enter above it). Other cell bits (jelly, exits, gaps, blockers) are given as extras, like the
// level text boards: {x, y, bits}.
//
//   startBoard(R"(
//       r+ g+ b+ y+ o+ p+ r+ g+ b+
//       g  b  y  o  p  r  g  b  y
//       ...
//   )");
//
// The board is played in a spare slot of the level table. The fixture registers a sprite frame
// for every picture name the board uses (small pictures made in code), seeds srand48, starts
// the play scene, replaces the random starting candies by the written pieces, and steps frames
// at 1/60 s. After every frame it checks the board: each slot's candy knows its own cell (a
// swapping candy names its target early), no candy sits in two slots, every candy in a slot is
// in the board layer's candy container, and at rest the candy bit of every cell agrees with its
// slot and no piece is left outside a slot.
// boardText() prints the pieces in the same notation (without cell marks).
#include "GameData/SoundId.h"
#include "PlayGame/CandyTypes.h"
#include "levels/BoardText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A full board without a match and without spawn cells: nothing moves unless a test moves it.
inline constexpr const char* kQuietBoard = R"(
    r g b y o p r g b
    g b y o p r g b y
    b y o p r g b y o
    y o p r g b y o p
    o p r g b y o p r
    p r g b y o p r g
    r g b y o p r g b
    g b y o p r g b y
    b y o p r g b y o
)";

// Only rows 3..5, columns 1..6, without spawn cells: nothing refills what is cleared. Swapping
// (4, 3) down into (4, 4) lines up the reds of row 4 at x = 2..4; what falls afterwards makes no
// further match.
inline constexpr const char* kThreeRowBoard = R"(
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  y  g  p  r  g  b  .  .
    .  p  r  r  b  o  y  .  .
    .  g  b  y  g  p  o  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
)";

// Rows of r b r b ... and g y g y ...: no match and no move.
inline constexpr const char* kDeadFullBoard = R"(
    r b r b r b r b r
    g y g y g y g y g
    r b r b r b r b r
    g y g y g y g y g
    r b r b r b r b r
    g y g y g y g y g
    r b r b r b r b r
    g y g y g y g y g
    r b r b r b r b r
)";

// One cell of a board text rewritten: the piece token at (x, y), marks included ("b", "rh", "l#").
struct CellEdit {
    int x;
    int y;
    const char* token;
};

// A board text with a few cells rewritten, in the printed form plus the marks; a variant reads
// as its difference from the board it comes from:
//   startBoard(boardWith(kDeadFullBoard, {{0, 0, "b"}}));
std::string boardWith(std::string_view text, const std::vector<CellEdit>& edits);

// The dead board with one move: swapping (2, 0) and (3, 0) lines up the three blues of row 0.
inline std::string oneMoveDeadBoard() { return boardWith(kDeadFullBoard, {{0, 0, "b"}}); }

class CandyCell;
class CandyManager;

// What a board level is, beyond its cells; change before startBoard().
struct BoardSetup {
    int32_t gameMode = ModeScore;
    int32_t moveLimit = 30;
    int32_t timeLimit = 0;
    int32_t numberOfColours = 6;
    int32_t keepInitialBoard = 1;  // no start-of-level reshuffle of the random fill the pieces replace
    int32_t starScores[3] = {1000, 2000, 3000};
    MapCollect collect[3] = {};
    // A level opens with the HUD intro and the target banner; the board tests start in play
    // straight away unless they ask for the intros.
    bool playIntro = false;
};

class BoardFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kTestSlot = 200;
    static constexpr long kSeed = 20240611;

    // Every sprite frame name the board pieces use.
    static std::vector<std::string> pieceFrameNames();
    // Registers frames of those names (and any extra names) over one small texture made in code.
    static void registerFrames(const std::vector<std::string>& extra = {});

    // The cell words a board text stands for (the pieces as candy cells, plus marks and extras).
    static CellWords cellsOfBoard(std::string_view text, std::initializer_list<CellExtra> extras = {});
    // A board text in the printed form: single spaces, no cell marks.
    static std::string normalizeBoard(std::string_view text);

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a play scene on the written board.
    void startBoard(std::string_view text, std::initializer_list<CellExtra> extras = {});
    // Starts a play scene on given cell words; the starting candies are the random fill's.
    void startLevel(const CellWords& cells);
    // Starts a play scene on a level of the shipped table.
    void startShippedLevel(int level);
    // Stops the play scene (the board manager is destroyed).
    void stopLevel();

    // Frames of 1/60 s, each followed by the board check.
    void step(int frames = 1);
    // Steps until the board has been idle for three frames; the number of frames stepped, or -1
    // (with a test failure) when it did not come to rest within maxFrames.
    int stepUntilStable(int maxFrames = 1200);

    CandyManager& mgr() const;
    CandyCell* candyAt(int x, int y) const;
    // Puts a new piece into a cell (replacing what is there); null if it cannot be made.
    CandyCell* placePiece(CandyIndex at, CandyColor color, CandySpecial special);
    // Empties a cell, destroying its piece.
    void clearCell(CandyIndex at);

    std::string boardText() const;
    // The board check of one moment; empty when the board is sound.
    std::vector<std::string> boardProblems() const;

    int countLogLines(const std::string& part) const;
    // How often the sound id was asked for (MusicMgr::playMusic) since the test began or
    // soundRequests was last cleared; whether it was heard does not matter.
    int soundsRequested(int id) const;

    BoardSetup setup;
    std::vector<std::string> logLines;
    std::vector<int> soundRequests;  // every playMusic request, in order
    int framesStepped = 0;

private:
    static void cleanEngine();
    // Leaves the intros for StatePlaying at once, unless the setup asks for them.
    void skipIntroUnlessAsked();
    void placeWrittenPieces(std::string_view text);

    MapDataLevel record{};
    CellWords cells{};
    std::string oldRoot;
    std::vector<std::string> oldPaths;
};
