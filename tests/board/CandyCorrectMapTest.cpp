// The starting fill, the move search and the reshuffle, checked on small text boards
// (RulesTextBoard.h) through the planners the board's correct-map uses.
#include "PlayGame/CandyLogic/MoveFinder.h"
#include "PlayGame/CandyLogic/ResortPlanner.h"
#include "PlayGame/CandyLogic/StartFiller.h"
#include "RulesTextBoard.h"
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// Four colours laid out so that no swap lines up three.
constexpr const char* kDeadBoard =
    "r b r b r\n"
    "g y g y g\n"
    "r b r b r\n"
    "g y g y g";

// The same board with one change: only swapping (2, 0) and (3, 0) lines up three blues.
constexpr const char* kOneMoveBoard =
    "b b r b r\n"
    "g y g y g\n"
    "r b r b r\n"
    "g y g y g";

bool sameCell(CandyIndex a, CandyIndex b) { return a.x == b.x && a.y == b.y; }

std::string cellText(CandyIndex c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The colours drawn by lrand48, as the board draws them.
CandyColor drawColour(int colours) { return static_cast<CandyColor>(lrand48() % colours); }

BoardSnapshot emptyBoard(int width, int height) {
    BoardSnapshot board;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) board.cell(cIndex(x, y))->exists = true;
    }
    return board;
}

std::vector<CandyIndex> allEmptyCells(const BoardSnapshot& board) {
    return StartFiller::fillOrder([&board](CandyIndex c) { return board.at(c).exists && !board.at(c).candy; });
}

// --- starting fill ---

TEST(StartFill, FullBoardsNeverHoldAReadyMatch) {
    for (int colours : {3, 4, 6}) {
        for (long seed : {1L, 7L, 42L, 1234L, 99991L}) {
            srand48(seed);
            BoardSnapshot board = emptyBoard(9, 9);
            const StartFillResult fill =
                StartFiller::fill(board, allEmptyCells(board), colours, -1, [colours] { return drawColour(colours); });
            EXPECT_EQ(fill.placed.size(), 81u);
            EXPECT_TRUE(fill.forced.empty());
            EXPECT_FALSE(board.hasAnyRun()) << colours << " colours, seed " << seed << "\n" << board.toText();
            for (const auto& [cell, colour] : fill.placed) {
                EXPECT_GE(colour, 0);
                EXPECT_LT(colour, colours);
            }
        }
    }
}

TEST(StartFill, PiecesPlacedBeforeTheFillAreRespected) {
    // Timed bombs and licorice are on the board first; the fill must not line up with them.
    BoardSnapshot board = rulesBoard(
        "-  -  -  -  -\n"
        "rt rt -  gt -\n"
        "-  -  -  gt -\n"
        "-  l  -  -  -");
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        BoardSnapshot trial = board;
        StartFiller::fill(trial, allEmptyCells(trial), 3, -1, [] { return drawColour(3); });
        EXPECT_FALSE(trial.hasAnyRun()) << "seed " << seed << "\n" << trial.toText();
    }
}

TEST(StartFill, TheSameSeedGivesTheSameBoard) {
    auto fillWithSeed = [](long seed) {
        srand48(seed);
        BoardSnapshot board = emptyBoard(9, 9);
        StartFiller::fill(board, allEmptyCells(board), 6, -1, [] { return drawColour(6); });
        return board.toText();
    };
    EXPECT_EQ(fillWithSeed(2024), fillWithSeed(2024));
    EXPECT_NE(fillWithSeed(2024), fillWithSeed(2025));
}

TEST(StartFill, FillGoesUpEachColumnFromTheLeft) {
    const BoardSnapshot board = emptyBoard(2, 3);
    const std::vector<CandyIndex> order = allEmptyCells(board);
    const std::vector<CandyIndex> expected{{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 1}, {1, 0}};
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(sameCell(order[i], expected[i])) << i;
}

TEST(StartFill, InsuranceColourGoesFirstUntilThreeAreOnTheBoard) {
    // Reds already sit at (1, 2) and (2, 2): red at (0, 2), the first cell filled, would line up,
    // so that cell takes another colour and the three insurance reds go to the next cells.
    BoardSnapshot board = rulesBoard(
        "- -  -  -\n"
        "- -  -  -\n"
        "- rt rt -");
    const StartFillResult fill = StartFiller::fill(board, allEmptyCells(board), 6, ColorRed, [] { return drawColour(6); });
    ASSERT_GE(fill.placed.size(), 4u);
    EXPECT_TRUE(sameCell(fill.placed[0].first, cIndex(0, 2)));
    EXPECT_NE(fill.placed[0].second, ColorRed);
    const std::vector<CandyIndex> reds{{0, 1}, {0, 0}, {1, 1}};
    for (size_t i = 0; i < reds.size(); ++i) {
        EXPECT_TRUE(sameCell(fill.placed[i + 1].first, reds[i])) << cellText(fill.placed[i + 1].first);
        EXPECT_EQ(fill.placed[i + 1].second, ColorRed) << cellText(fill.placed[i + 1].first);
    }
    EXPECT_FALSE(board.hasAnyRun()) << board.toText();
}

TEST(StartFill, ACellNoColourCanTakeEndsTheSearchAndIsReported) {
    // Two colours, a red pair on one side and a blue pair on the other: every colour lines up.
    BoardSnapshot board = rulesBoard("rt rt - bt bt");
    const StartFillResult fill = StartFiller::fill(board, allEmptyCells(board), 2, -1, [] { return drawColour(2); });
    ASSERT_EQ(fill.forced.size(), 1u);
    EXPECT_TRUE(sameCell(fill.forced[0], cIndex(2, 0)));
    EXPECT_TRUE(board.at(cIndex(2, 0)).candy);
}

// --- move search ---

TEST(MoveSearch, FindsTheOnlyMoveOfAFixtureFromEveryStart) {
    const BoardSnapshot board = rulesBoard(kOneMoveBoard);
    for (int start = 0; start < kCellCount; ++start) {
        const std::optional<MoveHint> hint = MoveFinder::findMove(board, start);
        ASSERT_TRUE(hint.has_value()) << "start " << start;
        // The blue of (3, 0) moves left and lines up with (0, 0) and (1, 0).
        EXPECT_TRUE(sameCell(hint->cells[0], cIndex(3, 0))) << cellText(hint->cells[0]);
        EXPECT_TRUE(sameCell(hint->cells[1], cIndex(0, 0))) << cellText(hint->cells[1]);
        EXPECT_TRUE(sameCell(hint->cells[2], cIndex(1, 0))) << cellText(hint->cells[2]);
    }
}

TEST(MoveSearch, DeadBoardsHaveNoMove) {
    const char* boards[] = {
        kDeadBoard,
        // The only swap that would match is locked.
        "b b r b# r\n"
        "g y g y  g\n"
        "r b r b  r\n"
        "g y g y  g",
        // A timed bomb beside a striped candy is no special move; ingredients and licorice neither.
        "r b  r  b r\n"
        "g yt gh i g\n"
        "r b  l  b r\n"
        "g y  g  y g",
        // Two specials side by side, one of them locked.
        "r  b   r b r\n"
        "gh yv# g y g\n"
        "r  b   r b r",
    };
    for (const char* text : boards) {
        const BoardSnapshot board = rulesBoard(text);
        for (int start : {0, 17, 80}) EXPECT_FALSE(MoveFinder::findMove(board, start).has_value()) << text;
    }
}

TEST(MoveSearch, SpecialSwapsCountAsMoves) {
    struct Row { const char* board; CandyIndex from, to; };
    const Row rows[] = {
        // Two striped candies side by side.
        {"r  b  r b r\n"
         "gh yv g y g\n"
         "r  b  r b r", {0, 1}, {1, 1}},
        // A colour bomb next to any candy.
        {"r b r b r\n"
         "g * g y g\n"
         "r b r b r", {1, 1}, {0, 1}},
        // A wrapped bomb next to a time-bonus candy.
        {"r b  r  b r\n"
         "g yw gm y g\n"
         "r b  r  b r", {1, 1}, {2, 1}},
    };
    for (const Row& r : rows) {
        const std::optional<MoveHint> hint = MoveFinder::findMove(rulesBoard(r.board), 0);
        ASSERT_TRUE(hint.has_value()) << r.board;
        EXPECT_TRUE(sameCell(hint->cells[0], r.from)) << r.board << cellText(hint->cells[0]);
        EXPECT_TRUE(sameCell(hint->cells[1], r.to)) << r.board << cellText(hint->cells[1]);
        EXPECT_TRUE(sameCell(hint->cells[2], cIndex(-1, -1)));
    }
}

TEST(MoveSearch, HintCellsAreTheTwoRunCellsBesideTheLandingCell) {
    struct Row { DispelRun run; CandyIndex first, second; };
    const Row rows[] = {
        {{2, 0, 1, 3, 0, 0}, {1, 0}, {3, 0}},  // inside the run
        {{3, 0, 1, 3, 0, 0}, {1, 0}, {2, 0}},  // its right end
        {{1, 0, 1, 3, 0, 0}, {2, 0}, {3, 0}},  // its left end
        {{4, 5, 4, 4, 3, 5}, {4, 3}, {4, 4}},  // bottom end of a column run
    };
    for (const Row& r : rows) {
        const MoveHint hint = MoveFinder::hintFromRun(cIndex(7, 7), r.run);
        EXPECT_TRUE(sameCell(hint.cells[0], cIndex(7, 7)));
        EXPECT_TRUE(sameCell(hint.cells[1], r.first)) << cellText(hint.cells[1]);
        EXPECT_TRUE(sameCell(hint.cells[2], r.second)) << cellText(hint.cells[2]);
    }
}

// --- reshuffle ---

struct Reshuffle {
    BoardSnapshot board;
    std::array<bool, kCellCount> mask{};
    std::vector<PoolPiece> pool;
};

// Takes every plain and striped/wrapped candy off the board, as the reshuffle does.
Reshuffle takeOff(const BoardSnapshot& start) {
    Reshuffle r{start, {}, {}};
    for (int n = 0; n < kCellCount; ++n) {
        const CandyIndex c = cIndex(n % 9, n / 9);
        const SnapshotCell& cell = start.at(c);
        if (!cell.candy || cell.locked || cell.special == SpecialColorful || cell.special == SpecialIngredient ||
            cell.special == SpecialLicorice || cell.special == SpecialExplosion) {
            continue;
        }
        r.pool.push_back(PoolPiece{cell.colour, cell.special});
        r.mask[static_cast<size_t>(n)] = true;
        r.board.clear(c);
    }
    return r;
}

using Multiset = std::map<std::pair<int, int>, int>;

Multiset piecesOf(const BoardSnapshot& board) {
    Multiset m;
    for (int n = 0; n < kCellCount; ++n) {
        const SnapshotCell& cell = board.at(cIndex(n % 9, n / 9));
        if (cell.candy) ++m[{cell.colour, cell.special}];
    }
    return m;
}

struct ResortOutcome {
    bool planted = false;
    bool clean = false;
    BoardSnapshot board;
    std::array<CandyIndex, 3> plant{};
    bool exhausted = false;
    int steps = 0;
};

ResortOutcome runResort(const BoardSnapshot& start, long seed) {
    srand48(seed);
    Reshuffle r = takeOff(start);
    ResortPlanner plan(r.board, r.mask, r.pool);
    bool planted = plan.getMapDispelFlag();
    plan.getColorCount();
    plan.sortColorCount();
    if (planted) planted = plan.setCandyCanDispel();
    const bool clean = plan.backTrackingResort([] { return lrand48(); });
    return ResortOutcome{planted, clean, plan.board(), plan.plantCells(), plan.searchExhausted(), plan.searchSteps()};
}

TEST(Reshuffle, KeepsEveryPieceAndPlantsAMoveWithoutAReadyMatch) {
    const char* boards[] = {
        kDeadBoard,
        "r  b  r  b  r  b  r  b  r\n"
        "g  y  g  y  g  y  g  y  g\n"
        "rh b  r  bw r  b  r  b  r\n"
        "g  y  *  y  g  y  g  yv g\n"
        "r  b  r  b  r  b  r  b  r\n"
        "g  y# g  y  i  y  g  y  g\n"
        "r  b  r  b  r  b  l  b  r\n"
        "g  y  g  yt g  y  g  y  g\n"
        "r  b  r  b  r  b  r  b  r",
    };
    for (const char* text : boards) {
        const BoardSnapshot start = rulesBoard(text);
        for (long seed : {3L, 11L, 2718L}) {
            const ResortOutcome out = runResort(start, seed);
            EXPECT_TRUE(out.planted) << text;
            EXPECT_TRUE(out.clean) << text;
            EXPECT_EQ(piecesOf(out.board), piecesOf(start)) << out.board.toText();
            EXPECT_FALSE(out.board.hasAnyRun()) << out.board.toText();
            // The planted move is one swap away.
            EXPECT_TRUE(MoveFinder::findMove(out.board, 0).has_value()) << out.board.toText();
            const SnapshotCell& a = out.board.at(out.plant[0]);
            EXPECT_EQ(a.colour, out.board.at(out.plant[1]).colour);
            EXPECT_EQ(a.colour, out.board.at(out.plant[2]).colour);
            // Pieces that never move kept their cells.
            for (int n = 0; n < kCellCount; ++n) {
                const CandyIndex c = cIndex(n % 9, n / 9);
                const SnapshotCell& before = start.at(c);
                if (before.locked || before.special == SpecialColorful || before.special == SpecialIngredient ||
                    before.special == SpecialLicorice || before.special == SpecialExplosion) {
                    EXPECT_EQ(out.board.at(c).special, before.special) << cellText(c);
                    EXPECT_EQ(out.board.at(c).colour, before.colour) << cellText(c);
                }
            }
        }
    }
}

TEST(Reshuffle, ThePlantAvoidsLiningUpWithAStayingCandy) {
    // Only the top row can take a plant. A locked red stays at its end, so a red plant there
    // would line up with it: the plant falls to the colour with the next largest count.
    const BoardSnapshot start = rulesBoard(
        "r r b b r#\n"
        "y . . . .\n"
        "r . . . .\n"
        "b . . . .");
    const ResortOutcome out = runResort(start, 5);
    EXPECT_TRUE(out.planted);
    EXPECT_EQ(out.board.at(out.plant[0]).colour, ColorBlue) << out.board.toText();
    EXPECT_FALSE(out.board.hasAnyRun()) << out.board.toText();
}

TEST(Reshuffle, NoPlantWithoutThreeOfAColourOrWithoutRoom) {
    const struct Row { const char* name; const char* board; } rows[] = {
        {"NoColourHasThree", "r b g y\nb r y g"},
        {"NoFourCellsInThePattern", "r\nr\nr\n."},
    };
    for (const Row& row : rows) {
        const BoardSnapshot start = rulesBoard(row.board);
        const ResortOutcome out = runResort(start, 9);
        EXPECT_FALSE(out.planted) << row.name;
        EXPECT_EQ(piecesOf(out.board), piecesOf(start)) << row.name;
    }
}

TEST(Reshuffle, AnImpossibleBoardEndsAndKeepsEveryPiece) {
    struct Row { const char* name; std::string board; bool exhausted; };
    std::vector<Row> rows;
    // Three reds in a column of three: every arrangement lines them up.
    rows.push_back({"Exhausted", "r\nr\nr", true});
    // A full board of reds but three blues: the search soon runs out of arrangements.
    std::string big;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) big += (y == 4 && x < 3) ? "b " : "r ";
        big += "\n";
    }
    rows.push_back({"TooManyOfOneColour", big, true});
    // Two colours, 60 red and 21 blue: no arrangement exists, but the search can go deep before it
    // finds out, so the step limit ends it.
    std::string twoColours;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) twoColours += (y * 9 + x) % 4 == 0 || y * 9 + x >= 80 ? "b " : "r ";
        twoColours += "\n";
    }
    rows.push_back({"TwoColoursOutOfBalance", twoColours, false});
    for (const Row& row : rows) {
        const BoardSnapshot start = rulesBoard(row.board);
        const ResortOutcome out = runResort(start, 13);
        EXPECT_FALSE(out.clean) << row.name;
        EXPECT_EQ(out.exhausted, row.exhausted) << row.name;
        if (!row.exhausted) {
            EXPECT_GE(out.steps, ResortPlanner::kMaxSearchSteps) << row.name;
        }
        EXPECT_EQ(piecesOf(out.board), piecesOf(start)) << row.name << "\n" << out.board.toText();
        for (int n = 0; n < kCellCount; ++n) {
            const SnapshotCell& cell = start.at(cIndex(n % 9, n / 9));
            EXPECT_EQ(out.board.at(cIndex(n % 9, n / 9)).candy, cell.candy) << row.name << " cell " << n;
        }
    }
}

TEST(Reshuffle, ColourCountsAreSortedLargestFirst) {
    const BoardSnapshot start = rulesBoard("g g g g\nb b . .\np p p .");
    Reshuffle r = takeOff(start);
    ResortPlanner plan(r.board, r.mask, r.pool);
    plan.getColorCount();
    plan.sortColorCount();
    const auto& counts = plan.colourCounts();
    EXPECT_EQ(counts[0].colour, ColorGreen);
    EXPECT_EQ(counts[0].count, 4);
    EXPECT_EQ(counts[1].colour, ColorPurple);
    EXPECT_EQ(counts[1].count, 3);
    EXPECT_EQ(counts[2].colour, ColorBlue);
    EXPECT_EQ(counts[2].count, 2);
    for (size_t i = 3; i < counts.size(); ++i) EXPECT_EQ(counts[i].count, 0);
}

// --- on a real play scene ---

class CandyCorrectMapBoard : public BoardFixture {
protected:
    CandyCorrectMap& correct() const { return *mgr().candyCorrectMap; }
    Multiset livePieces() const { return piecesOf(CandyCorrectMap::snapshotBoard()); }
};

TEST_F(CandyCorrectMapBoard, TheStartingFillHasNoReadyMatchAndFollowsTheSeed) {
    CellWords cells{};
    cells.fill(0x2);  // every cell a candy cell
    cells[40] = 0x1;  // one cell left empty
    std::string first;
    for (int colours : {3, 6}) {
        setup.numberOfColours = colours;
        for (int round = 0; round < 2; ++round) {
            srand48(kSeed + colours);
            startLevel(cells);
            ASSERT_FALSE(HasFailure());
            const BoardSnapshot board = CandyCorrectMap::snapshotBoard();
            EXPECT_FALSE(board.hasAnyRun()) << board.toText();
            EXPECT_FALSE(board.at(cIndex(4, 4)).candy);
            EXPECT_EQ(mgr().candyMapData->getCandyNum(), 80);
            for (int n = 0; n < kCellCount; ++n) {
                if (n == 40) continue;
                EXPECT_TRUE(board.at(cIndex(n % 9, n / 9)).candy) << n;
                EXPECT_LT(board.at(cIndex(n % 9, n / 9)).colour, colours);
            }
            if (round == 0) first = boardText();
            else EXPECT_EQ(boardText(), first) << "the same seed gave another board";
            stopLevel();
        }
    }
}

TEST_F(CandyCorrectMapBoard, AStartingBoardWithoutAMoveIsRearranged) {
    // The rearrangement the start runs (locked candies included) when its board has no move.
    startBoard(kDeadFullBoard);
    ASSERT_TRUE(correct().isNeedToResortCandy());
    const Multiset before = livePieces();
    EXPECT_TRUE(correct().resortCandyExecute(true));
    EXPECT_EQ(livePieces(), before);
    EXPECT_FALSE(CandyCorrectMap::snapshotBoard().hasAnyRun()) << boardText();
    EXPECT_FALSE(correct().isNeedToResortCandy()) << boardText();
    EXPECT_TRUE(correct().getPool().empty());
    EXPECT_TRUE(boardProblems().empty());
    EXPECT_GE(stepUntilStable(), 3);
}

TEST_F(CandyCorrectMapBoard, ReshuffleKeepsFixedPiecesAndEveryColour) {
    startBoard(R"(
        r  b  r  b  r  b  r  b  r
        g  y  g  y  g  y  g  y  g
        rh b  r  bw r  b  r  b  r
        g  y  *  y  g  y  g  yv g
        r  b  r  b  r  b  r  b  r
        g  y# g  y  i  y  g  y  g
        r  b  r  b  r  b  l  b  r
        g  y  g  yt g  y  g  y  g
        r  b  r  b  r  b  r  b  r
    )");
    const Multiset before = livePieces();
    struct Fixed { CandyIndex at; CandySpecial special; CandyColor colour; };
    const Fixed fixed[] = {{{2, 3}, SpecialColorful, ColorColorless},
                           {{1, 5}, SpecialNone, ColorYellow},  // locked
                           {{4, 5}, SpecialIngredient, ColorIngredientA},
                           {{6, 6}, SpecialLicorice, ColorLicorice},
                           {{3, 7}, SpecialExplosion, ColorYellow}};
    std::vector<CandyCell*> fixedPieces;
    for (const Fixed& f : fixed) fixedPieces.push_back(candyAt(f.at.x, f.at.y));

    EXPECT_TRUE(correct().resortCandyExecute(false));
    EXPECT_EQ(livePieces(), before);
    for (size_t i = 0; i < std::size(fixed); ++i) {
        EXPECT_EQ(candyAt(fixed[i].at.x, fixed[i].at.y), fixedPieces[i]) << cellText(fixed[i].at);
    }
    EXPECT_FALSE(CandyCorrectMap::snapshotBoard().hasAnyRun()) << boardText();
    // The planted move is the hint: one swap of its first candy lines it up.
    const std::array<CandyIndex, 3> plant = correct().getPlantCells();
    const CandyColor planted = candyAt(plant[0].x, plant[0].y)->getColor();
    for (CandyIndex c : plant) EXPECT_EQ(candyAt(c.x, c.y)->getColor(), planted) << cellText(c);
    EXPECT_FALSE(correct().isNeedToResortCandy());
    EXPECT_TRUE(boardProblems().empty());
}

TEST_F(CandyCorrectMapBoard, AnImpossibleReshuffleEndsWithEveryPieceOnTheBoard) {
    startBoard(R"(
        r . . . . . . . .
        r . . . . . . . .
        r . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    std::vector<CandyCell*> pieces{candyAt(0, 0), candyAt(0, 1), candyAt(0, 2)};
    EXPECT_FALSE(correct().resortCandyExecute(false));
    for (CandyCell* piece : pieces) {
        const CandyIndex at = piece->getIndex();
        EXPECT_EQ(candyAt(at.x, at.y), piece);
    }
    EXPECT_TRUE(correct().getPool().empty());
    EXPECT_TRUE(boardProblems().empty());
    // The line the fallback had to leave is not left standing: it is cleared like any match.
    step();
    EXPECT_TRUE(candyAt(0, 0)->getCandyStates(CellStateDeleting));
}

TEST_F(CandyCorrectMapBoard, ADeadBoardAsksForAReshuffleOnItsFirstIdleFrame) {
    startBoard(kDeadFullBoard);
    for (int i = 0; i < 10 && mgr().candyStatesMgr->getCurrentState() == StatePlaying; ++i) step();
    EXPECT_NE(mgr().candyStatesMgr->getCurrentState(), StatePlaying);
    EXPECT_TRUE(mgr().candyStatesMgr->getNextState() == StateResort ||
                mgr().candyStatesMgr->getCurrentState() == StateResort);
}

TEST_F(CandyCorrectMapBoard, TheHintPulsesAfter240IdleFramesForThreeSeconds) {
    startBoard(oneMoveDeadBoard());
    auto pulsing = [this](int x, int y) { return candyAt(x, y)->getActionByTag(CandyBaseLayer::kHintActionTag) != nullptr; };
    int frames = 0;
    int firstIdle = 0;  // the frame on which the idle count started
    while (frames < 400 && !pulsing(3, 0)) {
        step();
        ++frames;
        if (firstIdle == 0 && CandyCorrectMap::idleCounter == 1) firstIdle = frames;
    }
    // A resting board is idle from its first frame. That frame counts 0; the hint starts on the
    // frame the count reaches 240, so 240 frames later.
    ASSERT_EQ(firstIdle, 1);
    EXPECT_EQ(frames - firstIdle, 240);
    EXPECT_TRUE(pulsing(0, 0));
    EXPECT_TRUE(pulsing(1, 0));
    EXPECT_FALSE(pulsing(2, 0));
    EXPECT_EQ(correct().getHintCandy(0), candyAt(3, 0));
    step(60 * 3 + 2);
    EXPECT_FALSE(pulsing(3, 0));
    EXPECT_FLOAT_EQ(candyAt(3, 0)->getScale(), 1.0f);
    EXPECT_EQ(correct().getHintCandy(0), nullptr);
    // And again 240 frames after the previous start, not a frame earlier.
    step(240 - 60 * 3 - 2 - 1);
    EXPECT_FALSE(pulsing(3, 0));
    step();
    EXPECT_TRUE(pulsing(3, 0));
}

TEST_F(CandyCorrectMapBoard, MovementStopsTheHint) {
    startBoard(oneMoveDeadBoard());
    step(245);
    ASSERT_NE(correct().getHintCandy(0), nullptr);
    CandyCell* hinted = candyAt(3, 0);
    hinted->setCandyStates(CellStateMoving, true);
    step();
    EXPECT_EQ(correct().getHintCandy(0), nullptr);
    EXPECT_EQ(hinted->getActionByTag(CandyBaseLayer::kHintActionTag), nullptr);
    EXPECT_EQ(CandyCorrectMap::idleCounter, 0);
    hinted->setCandyStates(CellStateMoving, false);
}

} // namespace
