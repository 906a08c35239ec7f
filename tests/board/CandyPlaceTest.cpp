// Gravity on a real play scene: falls, gaps, slides, spawn cells, portals and cascades, on small
// hand-made boards. The fixture checks the board after every frame.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "render/SpriteFrameCache.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kBlocked = cellMask(MapCellBlocked);
constexpr uint32_t kGapBelow = cellMask(MapCellGapMark) | cellMask(MapCellGapBelow);
constexpr uint32_t kGapAbove = cellMask(MapCellGapMark) | cellMask(MapCellGapAbove);

struct SettleCase {
    const char* name;
    const char* start;
    std::vector<CellExtra> extras;
    std::vector<MapPortal> portals;
    const char* rest;  // the board once it has come to rest
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class CandyPlaceTest : public BoardFixture {
protected:
    void TearDown() override {
        CandyPlace::portalNum = 0;
        BoardFixture::TearDown();
    }

    // The portal list is a level static: setting it after the board has started stands for a
    // level record that carries it.
    static void usePortals(const std::vector<MapPortal>& portals) {
        CandyPlace::portalNum = static_cast<int32_t>(portals.size());
        std::copy(portals.begin(), portals.end(), CandyPlace::portalPlace.begin());
    }

    void startWith(const char* text, const std::vector<CellExtra>& extras) {
        // The fixture takes the extras as an initializer list; a case carries them as a vector.
        switch (extras.size()) {
        case 0: startBoard(text); break;
        case 1: startBoard(text, {extras[0]}); break;
        case 2: startBoard(text, {extras[0], extras[1]}); break;
        case 3: startBoard(text, {extras[0], extras[1], extras[2]}); break;
        default: FAIL() << "add a case for " << extras.size() << " extras";
        }
    }

    std::vector<CandyCell*> pieces() const {
        std::vector<CandyCell*> out;
        for (loom::Node* child : mgr().candyBaseLayer->getCandyParent()->getChildren()) {
            if (auto* cell = dynamic_cast<CandyCell*>(child)) out.push_back(cell);
        }
        return out;
    }

    int emptyBoardCells() const {
        int n = 0;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                if (mgr().candyMapData->getMapCellStates(cIndex(x, y), MapCellExist) && !candyAt(x, y)) ++n;
            }
        }
        return n;
    }

    // A run of three equal ordinary colours in a row or column.
    bool anyRun() const {
        auto colourAt = [this](int x, int y) -> int {
            if (x < 0 || y < 0 || x >= kBoardSize || y >= kBoardSize) return -1;
            const CandyCell* c = candyAt(x, y);
            return c && isOrdinaryColor(c->getColor()) ? c->getColor() : -1;
        };
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                int c = colourAt(x, y);
                if (c < 0) continue;
                if (colourAt(x + 1, y) == c && colourAt(x + 2, y) == c) return true;
                if (colourAt(x, y + 1) == c && colourAt(x, y + 2) == c) return true;
            }
        }
        return false;
    }
};

class CandyPlaceSettleTest : public CandyPlaceTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(CandyPlaceSettleTest, BoardComesToTheExpectedRest) {
    const SettleCase& c = GetParam();
    startWith(c.start, c.extras);
    ASSERT_FALSE(HasFailure());
    usePortals(c.portals);
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(boardText(), normalizeBoard(c.rest));
    EXPECT_TRUE(mgr().candyPlace->getDropArray().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gravity, CandyPlaceSettleTest,
    ::testing::Values(
        SettleCase{"StraightFallKeepsTheOrderOfTheColumn",
                   R"(r . . . . . . . .
                      b . . . . . . . .
                      - . . . . . . . .
                      - . . . . . . . .
                      g . . . . . . . .
                      - . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {}, {},
                   R"(- . . . . . . . .
                      - . . . . . . . .
                      - . . . . . . . .
                      r . . . . . . . .
                      b . . . . . . . .
                      g . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        // Column 0 crosses its gap; column 2 has the same hole in the board but no gap marks, so
        // its candy stays where it is.
        SettleCase{"CandyAboveAGapCrossesIt",
                   R"(r . b . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      - . - . . . . . .
                      - . - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {{0, 0, kGapBelow}, {0, 3, kGapAbove}}, {},
                   R"(- . b . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      - . - . . . . . .
                      r . - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        // Nothing passes the blocker at (1, 1); the hole under it is reached only diagonally, and
        // of the two candies beside the blocker the left one goes.
        SettleCase{"HoleUnderABlockerTakesTheUpperLeftCandy",
                   R"(r g b . . . . . .
                      y - p . . . . . .
                      o - r . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {{1, 1, kBlocked}}, {},
                   R"(- g b . . . . . .
                      r - p . . . . . .
                      o y r . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        SettleCase{"ALoneCandyPrefersToSlideDownLeft",
                   R"(. r . . . . . . .
                      - g - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {}, {},
                   R"(. - . . . . . . .
                      r g - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        // A locked candy neither falls nor lets the candy above it through; the holes below it
        // stay, since no candy stands diagonally above them.
        SettleCase{"NothingFallsOutOfOrThroughALock",
                   R"(r . . . . . . . .
                      g# . . . . . . . .
                      - . . . . . . . .
                      - . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {}, {},
                   R"(r . . . . . . . .
                      g . . . . . . . .
                      - . . . . . . . .
                      - . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        // The column behind the portal at (0, 3) comes out at the top of column 2 in its own
        // order; the candy beside it waits while the portal can still deliver, then slides into
        // the emptied column and rests on the entrance, the exit column being full.
        SettleCase{"PortalCarriesAColumnToItsExit",
                   R"(r o - . . . . . .
                      g . - . . . . . .
                      b . - . . . . . .
                      y . - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {{0, 3, kGapBelow}, {2, 0, kGapAbove}}, {{0, 3, 2, 0}},
                   R"(- - r . . . . . .
                      - . g . . . . . .
                      - . b . . . . . .
                      o . y . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"},
        // With its entrance candy locked the portal delivers nothing, and the exit column is
        // filled by a slide instead.
        SettleCase{"LockedPortalEntranceLeavesTheExitColumnToSlides",
                   R"(r o - . . . . . .
                      g . - . . . . . .
                      b . - . . . . . .
                      y# . - . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)",
                   {{0, 3, kGapBelow}, {2, 0, kGapAbove}}, {{0, 3, 2, 0}},
                   R"(r - - . . . . . .
                      g . - . . . . . .
                      b . - . . . . . .
                      y . o . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .)"}),
    [](const ::testing::TestParamInfo<SettleCase>& param) { return std::string(param.param.name); });

TEST_F(CandyPlaceTest, SpawnCellQueuesNewCandiesAboveItselfAndFillsBottomFirst) {
    startBoard(R"(-+ . . . . . . . .
                  -  . . . . . . . .
                  -  . . . . . . . .
                  r  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .)");
    ASSERT_FALSE(HasFailure());
    const float spawnY = mgr().candyShare->getPosByIndex(cIndex(0, 0)).y;
    step();
    std::vector<CandyCell*> made;
    for (CandyCell* c : pieces()) {
        if (c->getColor() != ColorRed || c->getSpecial() != SpecialNone || c->getIndex().y != 3) made.push_back(c);
    }
    ASSERT_EQ(made.size(), 3u) << boardText();
    // Highest target first: the candy nearest the spawn cell goes to the lowest hole.
    std::sort(made.begin(), made.end(), [](CandyCell* a, CandyCell* b) { return a->getIndex().y > b->getIndex().y; });
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_TRUE(cIndexEqual(made[i]->getIndex(), cIndex(0, 2 - static_cast<int>(i)))) << "candy " << i;
        EXPECT_TRUE(made[i]->getCandyStates(CellStateDropping));
        // Created one, two and three rows above the spawn cell; one frame of falling since.
        const float rowsAbove = (made[i]->getPositionY() - spawnY) / kCellPitch;
        EXPECT_NEAR(rowsAbove, static_cast<float>(i + 1), 0.1f) << "candy " << i;
    }
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(emptyBoardCells(), 0) << boardText();
    EXPECT_FALSE(anyRun()) << boardText();
}

// A full board with a spawn cell on top of every column; some cells are emptied and the board
// must cascade down to a full, match-free rest without ever breaking the board check.
TEST_F(CandyPlaceTest, CascadeComesToAFullRestWithoutAMatch) {
    startBoard(R"(r+ g+ b+ y+ o+ p+ r+ g+ b+
                  g  b  y  o  p  r  g  b  y
                  b  y  -  -  -  g  b  y  o
                  y  o  p  r  g  b  y  o  p
                  o  p  r  -  b  y  o  p  r
                  p  r  g  b  y  o  p  r  g
                  r  g  b  -  o  p  r  g  b
                  g  b  y  o  p  r  g  b  y
                  b  y  o  p  r  g  b  y  o)");
    ASSERT_FALSE(HasFailure());
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(emptyBoardCells(), 0) << boardText();
    EXPECT_FALSE(anyRun()) << boardText();
    EXPECT_TRUE(mgr().candyPlace->getDropArray().empty());
}

// A candy passing down the hole's column will reach the hole itself: no candy may slide into it
// meanwhile.
TEST_F(CandyPlaceTest, NoSlideIntoAColumnACandyIsStillFallingDown) {
    startBoard(R"(. r . . . . . . .
                  g - . . . . . . .
                  b - . . . . . . .
                  y - . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .)");
    ASSERT_FALSE(HasFailure());
    CandyCell* falling = candyAt(1, 0);
    CandyCell* beside = candyAt(0, 1);
    step();
    ASSERT_TRUE(falling->getCandyStates(CellStateDropping));
    while (falling->getCandyStates(CellStateDropping)) {
        EXPECT_TRUE(beside->getCandyStates(CellStateIdle)) << "slid at frame " << framesStepped;
        step();
        ASSERT_LT(framesStepped, 120);
    }
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(boardText(), normalizeBoard(R"(. - . . . . . . .
                                             - - . . . . . . .
                                             b g . . . . . . .
                                             y r . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .)"));
}

TEST_F(CandyPlaceTest, NoFallPastACandyThatIsStillShrinkingAway) {
    startBoard(R"(r . . . . . . . .
                  b . . . . . . . .
                  - . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .)");
    ASSERT_FALSE(HasFailure());
    CandyPlace& place = *mgr().candyPlace;
    CandyCell* shrinking = candyAt(0, 1);
    shrinking->runCandyDeleteAction();
    // The cell is already given up while its candy still shrinks in it.
    mgr().candyMapData->setMapCellStates(cIndex(0, 1), MapCellCandy, false);
    CandyIndex target = cIndex(-1, -1);
    EXPECT_FALSE(place.getCandyDropEnable(cIndex(0, 0), target));
    EXPECT_TRUE(cIndexEqual(target, cIndex(-1, -1)));

    shrinking->setCandyStates(CellStateDeleting, false);
    ASSERT_TRUE(place.getCandyDropEnable(cIndex(0, 0), target));
    EXPECT_TRUE(cIndexEqual(target, cIndex(0, 2)));
}

TEST_F(CandyPlaceTest, RepairDropsAStaleSecondSlotOfARestingCandy) {
    startBoard(R"(- . . . . . . . .
                  r . . . . . . . .
                  b . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .
                  . . . . . . . . .)");
    ASSERT_FALSE(HasFailure());
    CandyMapData& map = *mgr().candyMapData;
    CandyCell* red = candyAt(0, 1);
    // Left behind by an interrupted move: (0, 0) still names the candy that rests in (0, 1).
    map.setCandyByIndex(cIndex(0, 0), red, false, false);
    map.setCandyByIndex(cIndex(0, 1), red, false, false);
    ASSERT_EQ(candyAt(0, 0), red);
    step();
    EXPECT_EQ(candyAt(0, 0), nullptr);
    EXPECT_FALSE(map.getMapCellStates(cIndex(0, 0), MapCellCandy));
    EXPECT_EQ(candyAt(0, 1), red);
    EXPECT_TRUE(cIndexEqual(red->getIndex(), cIndex(0, 1)));
}

TEST_F(CandyPlaceTest, ColumnWalksStopAtBlockersLocksAndTheBoardEdge) {
    startBoard(R"(-  -  -  -  -  -  -  . .
                  -  -  -  -  -  -  -  . .
                  -  -  -  -  -  -  -  . .
                  -  r# -  -  .  -  .  . .
                  -  -  -  -  .  r  .  . .
                  .  -  -  -  -  -  .  . .
                  .  -  -  -  -  -  .  . .
                  -  -  -  -  -  -  .  . .
                  -  -  -  -  -  -  .  . .)",
               {{2, 4, kBlocked}, {3, 4, kGapBelow}, {3, 6, kGapAbove}, {4, 2, kGapBelow}, {4, 5, kGapAbove},
                {6, 2, kGapBelow}});
    ASSERT_FALSE(HasFailure());
    CandyPlace& place = *mgr().candyPlace;
    struct Walk {
        CandyIndex from;
        int down;
        int up;
    };
    // Column 0: a hole in the board at rows 5 and 6 without gap marks. Column 1: a locked candy
    // at row 3. Column 2: a blocker at row 4. Column 3: whole, gap marks on board cells change
    // nothing. Column 4: the same hole as column 0, bridged by gap marks. Column 5: a candy at
    // row 4 stops a fall but not the walk up. Column 6: a gap with no board below it.
    const Walk walks[] = {
        {{0, 0}, 4, 0}, {{0, 8}, 8, 7}, {{1, 0}, 2, 0}, {{1, 5}, 8, 4}, {{2, 1}, 3, 0}, {{2, 6}, 8, 5},
        {{3, 0}, 8, 0}, {{3, 8}, 8, 0}, {{4, 0}, 8, 0}, {{4, 8}, 8, 0}, {{5, 0}, 3, 0}, {{5, 8}, 8, 0},
        {{6, 0}, 2, 0},
    };
    for (const Walk& w : walks) {
        EXPECT_EQ(place.getMaxDownPos(w.from), w.down) << "down from " << w.from.x << ", " << w.from.y;
        EXPECT_EQ(place.getMinUpPos(w.from), w.up) << "up from " << w.from.x << ", " << w.from.y;
    }
}

// A piece that goes through a portal arrives as a copy: same colour and kind, the same countdown
// for a timed bomb, and in the firing queue if the original was queued there.
TEST_F(CandyPlaceTest, PortalCopyKeepsWhatThePieceWas) {
    startBoard(R"(gv bt - - . . . . .
                  .  .  - - . . . . .
                  .  .  - - . . . . .
                  .  .  - - . . . . .
                  .  .  . . . . . . .
                  .  .  . . . . . . .
                  .  .  . . . . . . .
                  .  .  . . . . . . .
                  .  .  . . . . . . .)",
               {{0, 0, kGapBelow}, {1, 0, kGapBelow}, {2, 0, kGapAbove}, {3, 0, kGapAbove}});
    ASSERT_FALSE(HasFailure());
    CandyCell* striped = candyAt(0, 0);
    CandyCell* bomb = candyAt(1, 0);
    bomb->setExplosionTime(7);
    mgr().candySpecialManager->addActivedSpecial(striped);
    usePortals({{0, 0, 2, 0}, {1, 0, 3, 0}});
    ASSERT_GE(stepUntilStable(), 0);

    CandyCell* stripedCopy = candyAt(2, 3);
    CandyCell* bombCopy = candyAt(3, 3);
    ASSERT_NE(stripedCopy, nullptr) << boardText();
    ASSERT_NE(bombCopy, nullptr) << boardText();
    EXPECT_EQ(stripedCopy->getColor(), ColorGreen);
    EXPECT_EQ(stripedCopy->getSpecial(), SpecialVertical);
    EXPECT_EQ(bombCopy->getColor(), ColorBlue);
    EXPECT_EQ(bombCopy->getSpecial(), SpecialExplosion);
    EXPECT_EQ(bombCopy->getExplosionTime(), 7);
    EXPECT_TRUE(stripedCopy->isVisible());
    EXPECT_TRUE(mgr().candySpecialManager->activedSpecialContainsCandy(stripedCopy));
    EXPECT_EQ(pieces().size(), 2u) << boardText();
}

// A piece whose copy cannot be drawn must not vanish into the portal: it stays on the entrance.
TEST_F(CandyPlaceTest, PortalKeepsAPieceItCannotCopy) {
    startBoard(R"(gv - . . . . . . .
                  .  - . . . . . . .
                  .  - . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .)",
               {{0, 0, kGapBelow}, {1, 0, kGapAbove}});
    ASSERT_FALSE(HasFailure());
    CandyCell* striped = candyAt(0, 0);
    loom::SpriteFrameCache::getInstance().removeSpriteFrameByName(
        CandyCell::getFrameName(ColorGreen, SpecialVertical));
    usePortals({{0, 0, 1, 0}});
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(candyAt(0, 0), striped) << boardText();
    EXPECT_TRUE(striped->getCandyStates(CellStateIdle));
    EXPECT_EQ(pieces().size(), 1u) << boardText();
    // It waits without trying, frame after frame, to make a copy the sheet cannot draw.
    EXPECT_EQ(countLogLines("CandyCell::create failed"), 0);
}

// The end bonus reserves a plain candy for its shot by giving it a kind no picture shows. A
// reserved candy standing on a portal's entrance waits there while the shot flies, without trying
// to be copied through frame after frame, and the shot makes it striped where it stands.
TEST_F(CandyPlaceTest, ACandyReservedByTheEndBonusWaitsAtThePortalForItsShot) {
    startBoard(R"(g  - . . . . . . .
                  .  - . . . . . . .
                  .  - . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .
                  .  . . . . . . . .)",
               {{0, 0, kGapBelow}, {1, 0, kGapAbove}});
    ASSERT_FALSE(HasFailure());
    CandyCell* reserved = candyAt(0, 0);
    mgr().candyEffectLayer->displayUseStepToStrip();
    ASSERT_EQ(reserved->getSpecial(), SpecialBonusTarget);
    usePortals({{0, 0, 1, 0}});

    step(20);  // the shot is still flying
    EXPECT_EQ(candyAt(0, 0), reserved) << boardText();
    EXPECT_EQ(pieces().size(), 1u) << boardText();
    EXPECT_EQ(countLogLines("CandyCell::create failed"), 0);

    step(10);  // the shot lands after 0.4 s
    CandyCell* striped = candyAt(0, 0);
    ASSERT_NE(striped, nullptr) << boardText();
    EXPECT_EQ(striped->getColor(), ColorGreen);
    EXPECT_TRUE(isStriped(striped->getSpecial())) << boardText();
    EXPECT_EQ(pieces().size(), 1u) << boardText();
    EXPECT_EQ(countLogLines("CandyCell::create failed"), 0);
}

}  // namespace
