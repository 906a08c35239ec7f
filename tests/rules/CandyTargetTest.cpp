// The level target: each mode's goal and loss tests, and the banner that shows the goal at the
// start of a level.
#include "rules/PlayStateBoard.h"

#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyTargetIntro.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "render/Label.h"
#include "render/Layer.h"
#include "render/Sprite.h"

namespace {

using namespace playstate;

// One moment of a level: what is left of each budget and goal, and the outcome it gives.
struct OutcomeCase {
    const char* name;
    int32_t mode;
    int moves;
    float seconds;
    int score;            // against a first star of 1000
    bool jellyLeft;       // one jelly cell is left (jelly mode)
    int ingredientsDone;  // of 2 asked for, of the first kind
    int collectLeft;      // of the first collect record
    bool bombDue;
    // The expected CandyTarget code. It also fixes what getReachingTarget must return: true for
    // TargetReached and false for each other code.
    int outcome;
};

class TargetOutcomes : public PlayStateBoard, public ::testing::WithParamInterface<OutcomeCase> {};

// Starts a valid level, then writes the row's budgets and goals straight into the statics and
// managers and asks the target for its verdict. The test calls no step() in between, so the row's
// values are judged as written, with no frame of play to spend or change them first.
TEST_P(TargetOutcomes, FollowTheModesGoalBeforeItsLoss) {
    const OutcomeCase& c = GetParam();
    const bool knownMode = c.mode >= ModeScore && c.mode <= ModeCollect;
    setup.gameMode = knownMode ? c.mode : ModeScore;  // the level table takes only the five
    setup.starScores[0] = 1000;
    setup.timeLimit = 60;
    // The one jelly cell is laid in every mode, so that each row can decide by jellyLeft whether
    // it stays.
    startBoard(kOneMoveBoard, {{4, 4, cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFatalFailure());
    // Written after the start because the level itself needs a mode it accepts: mode 7 starts as a
    // score level and becomes 7 only here. For the five known modes the line changes nothing.
    CandyManager::gameMode = c.mode;
    // With jellyLeft false the single jelly goes and the count must drop from 1 to 0; the
    // assertion stops the row if the board does not match what it describes.
    if (!c.jellyLeft) mgr().candyJelly->removeCandyJellyOne(cIndex(4, 4), false);
    ASSERT_EQ(mgr().candyJelly->getCandyJellyRemainNum(), c.jellyLeft ? 1 : 0);
    CandyMove::moveLimit = c.moves;
    CandyMove::timeLimit = c.seconds;
    // The rows with 999 and 1000 lie on either side of the star, so these points must be the whole
    // score: anything else added to the board's score would turn the 999 row into a win.
    mgr().candyScore->addCandyScore(c.score, {}, ColorRed);
    // Two of the first kind and none of the second: ingredientsDone 1 leaves the goal open, 2
    // completes it.
    CandyIngredients::numIngredient = {2, 0};
    CandyIngredients::ingredientNumDropDone = {c.ingredientsDone, 0};
    // Only the first slot carries a goal. The other two stay at their defaults, so collectLeft
    // alone decides whether a collect level is won.
    CandyManager::collectCandy = {CandyCollectSlot{5, c.collectLeft, CollectRed}, CandyCollectSlot{}, CandyCollectSlot{}};
    if (c.bombDue) armTimedBomb(cIndex(8, 8));
    ASSERT_FALSE(HasFatalFailure());

    const CandyTarget& target = *CandyTarget::currentTarget;
    EXPECT_EQ(target.getCandyTarget(), c.outcome);
    // The yes-or-no question must agree with the full verdict, so that a caller using either sees
    // the same win.
    EXPECT_EQ(target.getReachingTarget(), c.outcome == CandyTarget::TargetReached);
}

constexpr int kReached = CandyTarget::TargetReached;
constexpr int kBomb = CandyTarget::TargetBombExplode;
constexpr int kMovesOut = CandyTarget::TargetMovesUsedUp;
constexpr int kTimeOut = CandyTarget::TargetTimeUsedUp;
constexpr int kGoesOn = CandyTarget::TargetGoesOn;

// The rows pin down an order: goal, then bomb, then budget. Jelly cleared with a bomb due gives
// kReached; jelly left with a bomb due and 0 moves gives kBomb; the same without the bomb gives
// kMovesOut. Values of the other modes are often left unfavourable, such as jelly still present in
// a score row that wins, to show that a mode looks at its own goal only.
INSTANTIATE_TEST_SUITE_P(
    Target, TargetOutcomes,
    ::testing::Values(
        // name                                   mode         moves secs  score  jelly ingr coll bomb  outcome
        OutcomeCase{"ScoreNeverReachedWhileMovesRemain", ModeScore, 3, 60, 99999, true, 0, 5, false, kGoesOn},
        OutcomeCase{"ScoreReachedWhenMovesEndAboveTheStar", ModeScore, 0, 60, 1000, true, 0, 5, false, kReached},
        OutcomeCase{"ScoreLostWhenMovesEndBelowTheStar", ModeScore, 0, 60, 999, true, 0, 5, false, kMovesOut},
        OutcomeCase{"JellyLeftGoesOn", ModeJelly, 3, 60, 0, true, 0, 5, false, kGoesOn},
        OutcomeCase{"JellyClearedWithTheLastMoveWins", ModeJelly, 0, 60, 0, false, 0, 5, false, kReached},
        OutcomeCase{"JellyClearedWhileABombIsDueWins", ModeJelly, 2, 60, 0, false, 0, 5, true, kReached},
        OutcomeCase{"JellyLeftWithTheMovesUsedUpIsLost", ModeJelly, 0, 60, 0, true, 0, 5, false, kMovesOut},
        OutcomeCase{"ABombDueBeatsTheMovesUsedUp", ModeJelly, 0, 60, 0, true, 0, 5, true, kBomb},
        OutcomeCase{"IngredientsShortGoOn", ModeIngredients, 3, 60, 0, true, 1, 5, false, kGoesOn},
        OutcomeCase{"IngredientsAllOutWin", ModeIngredients, 0, 60, 0, true, 2, 5, false, kReached},
        OutcomeCase{"TimeLeftGoesOnWhateverTheScore", ModeTime, 0, 0.5f, 5000, true, 0, 5, false, kGoesOn},
        OutcomeCase{"TimeOverAboveTheStarWins", ModeTime, 0, -0.02f, 1000, true, 0, 5, false, kReached},
        // The clock can stop on exactly 0: the star score is reached all the same.
        OutcomeCase{"TimeAtExactlyZeroAboveTheStarWins", ModeTime, 0, 0.0f, 1000, true, 0, 5, false, kReached},
        OutcomeCase{"TimeAtZeroBelowTheStarIsLost", ModeTime, 9, 0.0f, 999, true, 0, 5, false, kTimeOut},
        OutcomeCase{"CollectLeftGoesOn", ModeCollect, 3, 60, 0, true, 0, 1, false, kGoesOn},
        OutcomeCase{"CollectDoneWins", ModeCollect, 0, 60, 0, true, 0, 0, true, kReached},
        OutcomeCase{"CollectLeftWithTheMovesUsedUpIsLost", ModeCollect, 0, 60, 0, true, 0, 2, false, kMovesOut},
        OutcomeCase{"AnUnknownModeIsNeverWonNorLostByMoves", 7, 0, 0, 99999, false, 2, 0, false, kGoesOn},
        OutcomeCase{"AnUnknownModeStillLosesToABomb", 7, 0, 0, 0, false, 2, 0, true, kBomb}),
    [](const ::testing::TestParamInfo<OutcomeCase>& p) { return std::string(p.param.name); });

class CandyTargetBanner : public PlayStateBoard {
protected:
    // Starts the level with its intros and waits for the banner, which follows the HUD's
    // entrance.
    void startWithBanner() {
        // Must be set before startBoard, which is what opens the level with its intros.
        setup.playIntro = true;
        startBoard(kOneMoveBoard);
        ASSERT_FALSE(HasFatalFailure());
        // The HUD's entrance takes 72 frames, so 100 is enough. A failed assertion here leaves
        // only this helper, which is why each test checks HasFatalFailure after calling it.
        ASSERT_GT(followStates(StateTargetIntro, 100), 0);
    }
    static std::string pictureOf(const CandyTarget::Item& item) { return item.picture; }
};

TEST_F(CandyTargetBanner, SlidesInOnTheRootLayerWithTheGoalText) {
    setup.gameMode = ModeJelly;
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    CandyTarget& target = *CandyTarget::currentTarget;
    loom::Node* banner = target.getBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(CandyManager::currentLayer->getChildByTag(CandyTargetIntro::kBannerTag), banner);
    EXPECT_EQ(banner->getLocalZOrder(), CandyTargetIntro::kBannerZ);
    EXPECT_EQ(target.getBannerSize(), loom::Size(633, 283));
    // The banner has just been created and is still in its 0.1 s wait, so it stands at its
    // starting point, left of the visible area.
    EXPECT_EQ(banner->getPosition(), target.getOrigin());
    EXPECT_EQ(target.getOrigin(), loom::Vec2(-400, 640));
    bool text = false;
    for (loom::Node* child : banner->getChildren()) {
        // The text is one child among others, so each child is tried as a label and those of
        // another type are passed over.
        if (auto* label = dynamic_cast<loom::Label*>(child); label && label->getString() == "Clear all the jelly!") text = true;
    }
    EXPECT_TRUE(text) << "the jelly mode's goal text";
    ASSERT_EQ(target.getItems().size(), 1u);
    EXPECT_EQ(target.getItems()[0].picture, "Image/CandyGame/CollectType/CollectJelly.png");
    step(36);  // 0.1 s wait and 0.5 s on the way in
    // The slide runs along x only, from -400 to 360, while y stays at 640.
    EXPECT_NEAR(banner->getPosition().x, 360, 0.5);
    EXPECT_NEAR(banner->getPosition().y, 640, 0.5);
}

TEST_F(CandyTargetBanner, AnIngredientLevelOfTheSecondKindShowsOneCentredFruit) {
    setup.gameMode = ModeIngredients;
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    // The level loader has run; ask again for the second kind only and build the banner anew.
    CandyIngredients::numIngredient = {0, 2};
    CandyTarget& target = *CandyTarget::currentTarget;
    // Builds the item list again from the counts just written. The items are read only after this
    // call, and a size of 1 also shows that none from the first build remain.
    target.createTargetBg();
    ASSERT_EQ(target.getItems().size(), 1u);
    const CandyTarget::Item& fruit = target.getItems()[0];
    EXPECT_EQ(fruit.picture, "Image/CandyGame/CollectType/CollectFruit2.png");
    // The slot is the index of the ingredient kind, not the place in the list: the only item shown
    // is at index 0 but belongs to slot 1.
    EXPECT_EQ(fruit.slot, 1);
    EXPECT_EQ(fruit.node->getPosition(), loom::Vec2(316, 105));
}

// The second collect record is left empty between two filled ones. It must yield no item and no
// gap: the two items stand 130 apart, at x 251 and 381, with 316 midway between them.
TEST_F(CandyTargetBanner, ACollectLevelCentresItsItemsOnTheItemPosition) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectBlue, 10};
    setup.collect[2] = MapCollect{CollectStriped, 4};
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    const auto& items = CandyTarget::currentTarget->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].picture, "Image/CandyGame/CollectType/CollectType2.png");
    EXPECT_EQ(items[1].picture, "Image/CandyGame/CollectType/CollectType8.png");
    EXPECT_EQ(items[0].node->getPosition(), loom::Vec2(316 - 65, 105));
    EXPECT_EQ(items[1].node->getPosition(), loom::Vec2(316 + 65, 105));
}

TEST_F(CandyTargetBanner, AScoreLevelShowsTheFirstStarScore) {
    setup.gameMode = ModeScore;
    setup.starScores[0] = 4500;
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    const auto& items = CandyTarget::currentTarget->getItems();
    ASSERT_EQ(items.size(), 1u);
    // A score level has no picture to show, so its item's node must be a label; the cast gives
    // null for another node type.
    auto* number = dynamic_cast<loom::Label*>(items[0].node.get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "4500");
}

TEST_F(CandyTargetBanner, TheItemsFlyToTheHudAndTheBannerLeaves) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = MapCollect{CollectRed, 10};
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    loom::Node* root = CandyManager::currentLayer;
    // 157 frames: 6 of waiting, 30 sliding in, 120 on show and 1 to start the way out, which is
    // when the copy exists.
    step(6 + 30 + 120 + 1);  // in, shown, and the way out begun
    loom::Node* copy = root->getChildByTag(CandyTargetIntro::kItemCopyTag);
    ASSERT_NE(copy, nullptr) << "the item's copy flies on the root layer";
    EXPECT_EQ(copy->getLocalZOrder(), CandyTargetIntro::kItemCopyZ);
    EXPECT_NE(dynamic_cast<loom::Sprite*>(copy), nullptr);
    // The intro state lasts while the copy is in flight, so play cannot start before the item has
    // landed.
    EXPECT_EQ(state(), StateTargetIntro);
    // The flight takes about 30 frames and a resting frame follows, so 60 leaves some margin.
    ASSERT_GT(followStates(StatePlaying, 60), 0);
    EXPECT_EQ(root->getChildByTag(CandyTargetIntro::kItemCopyTag), nullptr);
    EXPECT_EQ(root->getChildByTag(CandyTargetIntro::kBannerTag), nullptr);
    // The target must let go of the banner too, or getBanner would still hand out a node that has
    // left the layer.
    EXPECT_EQ(CandyTarget::currentTarget->getBanner(), nullptr);
}

TEST_F(CandyTargetBanner, ATouchSkipsToPlayAndTheTimedEndChangesNothing) {
    startWithBanner();
    ASSERT_FALSE(HasFatalFailure());
    // Frame 30 falls within the slide: 6 frames of waiting and 24 of the 30 on the way in, so the
    // touch cuts a running movement short.
    step(30);
    states().finishDisplayTarget();
    // Checked without a further step: the touch removes the banner at once rather than on a later
    // frame.
    EXPECT_EQ(CandyManager::currentLayer->getChildByTag(CandyTargetIntro::kBannerTag), nullptr);
    ASSERT_GT(followStates(StatePlaying, 10), 0);
    // Forgets the changes up to play, so that whatever is recorded from here on comes after the
    // skip.
    path.clear();
    // The full banner takes about 186 frames, so 240 more surely pass its timed end.
    step(240);  // past the moment the banner would have ended by itself
    EXPECT_EQ(state(), StatePlaying);
    // The state alone would not reveal a change that left play and came back within the 240
    // frames; the empty path does.
    EXPECT_TRUE(path.empty()) << pathText(path);
}

}  // namespace
