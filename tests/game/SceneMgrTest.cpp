// The scene manager's bookkeeping: which scene is shown, which was shown before and which
// comes next, through the loading screen and without it.
#include "FrameFixture.h"

#include "Frame/Loading.h"

#include <ostream>

namespace {

// The helpers here turn requests into settled states: startOn() puts one known scene on the
// director, finishLoading() carries a change through the loading screen. The tests count on the
// manager having no scene when they begin, because startOn() leaves the last type at SceneNone
// only then.
class SceneMgrTest : public FrameFixture {
protected:
    SceneMgr& mgr() { return *SceneMgr::getInstance(); }

    // Shows `type` directly and lets it take over.
    void startOn(SceneType type) {
        // A failed ASSERT returns from this helper alone. The test that called it goes on, with
        // the failure already recorded.
        ASSERT_TRUE(mgr().changeSceneType(type, false));
        // The first change runs its scene at once, but a later one swaps scenes at the end of a
        // frame, so one step covers both cases.
        step();
        ASSERT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());
    }

    // Steps until the loading screen has handed over (a bounded number of frames).
    void finishLoading() {
        // The bound turns a loading screen that never hands over into failed expectations instead
        // of an endless loop. After a direct change the type is not SceneLoading, so no step is
        // taken here and the one below does the swap.
        for (int i = 0; i < 10 && mgr().getCurrentSceneType() == SceneLoading; ++i) step();
        step();  // the new scene takes over at the end of the frame that built it
    }
};

// One row of the table. The loading screen counts as a scene of its own, so a change through it
// ends with SceneLoading as the last type and not with the scene the player came from.
struct ChangeCase {
    const char* name;
    SceneType from;
    SceneType target;
    bool viaLoading;
    // Right after the call.
    SceneType current, next, last;
    // Once the target is shown.
    SceneType finalCurrent, finalLast;
};

// GoogleTest prints a failing row with this operator. It finds it by argument-dependent lookup, so
// it has to stay in the namespace of ChangeCase.
std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.name; }

class SceneChangeTable : public SceneMgrTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SceneChangeTable, TypesBeforeAndAfterTheTargetIsShown) {
    const ChangeCase& c = GetParam();
    startOn(c.from);
    ASSERT_TRUE(mgr().changeSceneType(c.target, c.viaLoading));
    // For StageMapToPlayViaLoading the three types read SceneLoading, ScenePlayGame,
    // SceneSelectStage here, and after finishLoading() the current one is ScenePlayGame and the
    // last one SceneLoading.
    EXPECT_EQ(mgr().getCurrentSceneType(), c.current);
    EXPECT_EQ(mgr().getNextSceneType(), c.next);
    EXPECT_EQ(mgr().getLastSceneType(), c.last);

    finishLoading();
    EXPECT_EQ(mgr().getCurrentSceneType(), c.finalCurrent);
    EXPECT_EQ(mgr().getLastSceneType(), c.finalLast);
    // The next type is not cleared on arrival; it goes on naming the scene that is shown.
    EXPECT_EQ(mgr().getNextSceneType(), c.target);
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());
}

// The names become part of the test names, so they must be unique and hold no spaces or dashes.
// PlayAgainDirectly changes a scene to its own type, which is accepted and makes the last type
// equal to the current one.
INSTANTIATE_TEST_SUITE_P(
    Flow, SceneChangeTable,
    ::testing::Values(
        ChangeCase{"StageMapToPlayViaLoading", SceneSelectStage, ScenePlayGame, true, SceneLoading, ScenePlayGame,
                   SceneSelectStage, ScenePlayGame, SceneLoading},
        ChangeCase{"LoginToCoverViaLoading", SceneFaceBookLogin, SceneCover, true, SceneLoading, SceneCover,
                   SceneFaceBookLogin, SceneCover, SceneLoading},
        ChangeCase{"CoverToStageMapViaLoading", SceneCover, SceneSelectStage, true, SceneLoading, SceneSelectStage,
                   SceneCover, SceneSelectStage, SceneLoading},
        ChangeCase{"PlayToStageMapViaLoading", ScenePlayGame, SceneSelectStage, true, SceneLoading,
                   SceneSelectStage, ScenePlayGame, SceneSelectStage, SceneLoading},
        ChangeCase{"StageMapToCoverDirectly", SceneSelectStage, SceneCover, false, SceneCover, SceneCover,
                   SceneSelectStage, SceneCover, SceneSelectStage},
        ChangeCase{"PlayAgainDirectly", ScenePlayGame, ScenePlayGame, false, ScenePlayGame, ScenePlayGame,
                   ScenePlayGame, ScenePlayGame, ScenePlayGame}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SceneMgrTest, StartsWithNoSceneAtAll) {
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneNone);
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
    EXPECT_EQ(mgr().getNextSceneType(), SceneNone);
    EXPECT_EQ(mgr().getCurrentScene(), nullptr);
}

TEST_F(SceneMgrTest, TheFirstChangeRunsTheSceneAtOnce) {
    ASSERT_TRUE(mgr().changeSceneType(SceneFaceBookLogin, false));
    // No frame has run, yet the director already shows it.
    EXPECT_NE(mgr().getCurrentScene(), nullptr);
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
}

TEST_F(SceneMgrTest, ALaterChangeReplacesTheRunningSceneAtTheEndOfTheFrame) {
    startOn(SceneFaceBookLogin);
    loom::Scene* login = loom::Director::getInstance().getRunningScene();
    ASSERT_TRUE(mgr().changeSceneType(SceneCover, false));
    // Between the call and the end of the frame the two disagree: the manager already holds the
    // new scene while the director still runs the old one.
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), login);
    EXPECT_NE(mgr().getCurrentScene(), login);
    step();
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), mgr().getCurrentScene());
}

TEST_F(SceneMgrTest, TheFirstChangeThroughLoadingRunsTheLoadingScreen) {
    ASSERT_TRUE(mgr().changeSceneType(ScenePlayGame, true));
    loom::Scene* running = loom::Director::getInstance().getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    // The manager's type alone would not prove what is on screen, so the one child of the running
    // scene is checked to be the Loading layer.
    EXPECT_NE(dynamic_cast<Loading*>(running->getChildren().at(0)), nullptr);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(mgr().getNextSceneType(), ScenePlayGame);
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
}

TEST_F(SceneMgrTest, EnteringTheStageMapThroughTheTitleSetsBothFlags) {
    startOn(SceneFaceBookLogin);
    EXPECT_FALSE(mgr().isCoverBuilt());
    EXPECT_FALSE(mgr().isSelectStageBuilt());

    ASSERT_TRUE(mgr().changeSceneType(SceneCover, true));
    // Only the loading screen is built so far.
    EXPECT_FALSE(mgr().isCoverBuilt());
    finishLoading();
    EXPECT_TRUE(mgr().isCoverBuilt());
    EXPECT_FALSE(mgr().isSelectStageBuilt());

    ASSERT_TRUE(mgr().changeSceneType(SceneSelectStage, true));
    finishLoading();
    EXPECT_TRUE(mgr().isCoverBuilt());
    EXPECT_TRUE(mgr().isSelectStageBuilt());

    // Clearing one flag must leave the other as it was.
    mgr().clearSelectStageBuilt();
    EXPECT_FALSE(mgr().isSelectStageBuilt());
    EXPECT_TRUE(mgr().isCoverBuilt());
}

TEST_F(SceneMgrTest, TheFlagsAreSetEveryTimeTheSceneIsBuilt) {
    startOn(SceneSelectStage);
    EXPECT_TRUE(mgr().isSelectStageBuilt());
    EXPECT_FALSE(mgr().isCoverBuilt());
    mgr().clearSelectStageBuilt();
    // The same type is asked for again after the flag was cleared. That it comes back shows that
    // the flag follows the building of the scene, not the first visit.
    ASSERT_TRUE(mgr().changeSceneType(SceneSelectStage, false));
    EXPECT_TRUE(mgr().isSelectStageBuilt());
}

TEST_F(SceneMgrTest, EveryChangeIsLoggedWithItsType) {
    ASSERT_TRUE(mgr().changeSceneType(SceneCover, true));
    // No frame has run since the call, so the loading screen has had no chance to ask for a change
    // and add a line of its own.
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType 1"), 1);
}

// The target is kept as an int because some of the values lie outside the enum; it is cast at the
// call.
class InvalidTarget : public SceneMgrTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(InvalidTarget, IsRefusedAndChangesNothing) {
    startOn(SceneCover);
    loom::Scene* cover = mgr().getCurrentScene();
    auto [type, viaLoading] = GetParam();
    EXPECT_FALSE(mgr().changeSceneType(static_cast<SceneType>(type), viaLoading));
    // A refused type is logged and answered with false; the program runs on, so the state can be
    // compared afterwards.
    EXPECT_EQ(countLogLines("Assert failed"), 1);
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneCover);
    EXPECT_EQ(mgr().getLastSceneType(), SceneNone);
    EXPECT_EQ(mgr().getNextSceneType(), SceneCover);
    EXPECT_EQ(mgr().getCurrentScene(), cover);
    // A frame has to pass, since a replacement that was wrongly queued would only show at its end.
    step();
    EXPECT_EQ(loom::Director::getInstance().getRunningScene(), cover);
}

// 0 and out-of-range numbers name no scene; the loading screen as a target would lead to
// itself for ever.
INSTANTIATE_TEST_SUITE_P(Types, InvalidTarget,
                         ::testing::Values(std::pair{0, false}, std::pair{0, true}, std::pair{6, false},
                                           std::pair{-1, true}, std::pair{4, false}, std::pair{4, true}));

TEST_F(SceneMgrTest, ResetForgetsTypesFlagsAndScene) {
    // A scene is shown first so that the reset has types, a flag and a scene to clear.
    startOn(SceneCover);
    mgr().resetForTests();
    EXPECT_EQ(mgr().getCurrentSceneType(), SceneNone);
    EXPECT_EQ(mgr().getNextSceneType(), SceneNone);
    EXPECT_FALSE(mgr().isCoverBuilt());
    EXPECT_EQ(mgr().getCurrentScene(), nullptr);
}

} // namespace
