/*
 * Tests that a play scene builds, steps and tears down its board components in a fixed order, and
 * that the current state decides which board steps run. A watcher set for each test writes the
 * manager's lifecycle reports into one list shared by the whole process, and the order tests
 * filter it by kind of event and compare the names. The other tests start a written board or a
 * shipped level, run frames by hand and read the state, the pieces or the node tree. The list
 * keeps growing across levels within a test, so a test that wants one frame's reports empties it
 * first.
 */
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "PlayGame/PlayGame.h"
#include "core/Director.h"
#include "core/Scene.h"

#include <string>
#include <vector>

namespace {

// One report of the manager. The text is copied into a string, so an entry does not depend on how
// long the reported pointer stays valid.
struct Recorded {
    CandyManager::Event event;
    std::string what;
};

// The list is a function-local static because the watcher is a plain function and has no fixture
// to write to. It outlives each test, so SetUp has to empty it.
std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}

void recordEvent(CandyManager::Event event, const char* what) { recorded().push_back({event, what}); }

// Keeps the order in which the reports came in, which is what the order tests compare.
std::vector<std::string> namesOf(CandyManager::Event event) {
    std::vector<std::string> names;
    for (const Recorded& r : recorded()) {
        if (r.event == event) names.push_back(r.what);
    }
    return names;
}

}  // namespace

// Adds the recorder to the board fixture. The list is emptied and the watcher set before a test
// body starts its level, so the creation of the components is recorded from the first one on.
class CandyManagerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        recorded().clear();
        CandyManager::setLifecycleWatcher(recordEvent);
    }

    void TearDown() override {
        // The base class cleans up while the watcher is still set, so reports made during that
        // cleanup still land in the list; the next SetUp drops them. Only then is the watcher
        // taken away, so that later tests of other fixtures record nothing.
        BoardFixture::TearDown();
        CandyManager::setLifecycleWatcher(nullptr);
    }
};

TEST_F(CandyManagerTest, AWrittenBoardIsPlayedAsWritten) {
    startBoard(kQuietBoard);
    EXPECT_EQ(boardText(), normalizeBoard(kQuietBoard));
    // Even a board with nothing to match or drop has to run some frames before it counts as at
    // rest.
    EXPECT_GE(stepUntilStable(), 3);
    EXPECT_EQ(boardText(), normalizeBoard(kQuietBoard));
}

TEST_F(CandyManagerTest, ComponentsAreMadeLayersFirstThenTheMapThenTheRest) {
    startBoard(kQuietBoard);
    // Four layers, then the map, then seventeen more: 22 names in all. A new component has to be
    // entered here, in the destroy list below and in the counts of 22 and 44 further down.
    const std::vector<std::string> expected = {
        "CandyBaseLayer", "CandyUiLayer", "CandyEffectLayer", "CandyStatesLayer", "CandyMapData",
        "CandyDispel", "CandyCorrectMap", "CandyCombination", "CandyScore", "CandySpecialManager", "CandyBgGrid",
        "CandyMove", "CandyPlace", "CandyJelly", "CandyCream", "CandyLock", "CandyIngredients", "CandyLicorices",
        "CandyChocolate", "CandyExplosions", "CandyShare", "CandyStatesMgr"};
    EXPECT_EQ(namesOf(CandyManager::Event::Create), expected);
    EXPECT_TRUE(namesOf(CandyManager::Event::Destroy).empty());
}

TEST_F(CandyManagerTest, LeavingThePlaySceneDestroysComponentsInTheirOrder) {
    startBoard(kQuietBoard);
    step(2);
    loom::Director::getInstance().replaceScene(loom::Scene::create());
    // The checks wait for a frame, which gives the director the chance to carry out the scene
    // change.
    step();
    EXPECT_FALSE(CandyManager::hasInstance());
    EXPECT_EQ(CandyManager::currentLayer, nullptr);
    // This is not the creation order reversed. The logic parts go in the order they were made, the
    // map goes sixth, between CandySpecialManager and CandyBgGrid, and the four layers, made
    // first, go last.
    const std::vector<std::string> expected = {
        "CandyDispel", "CandyCorrectMap", "CandyCombination", "CandyScore", "CandySpecialManager", "CandyMapData",
        "CandyBgGrid", "CandyMove", "CandyPlace", "CandyJelly", "CandyCream", "CandyLock", "CandyIngredients",
        "CandyLicorices", "CandyChocolate", "CandyExplosions", "CandyShare", "CandyStatesMgr", "CandyBaseLayer",
        "CandyUiLayer", "CandyEffectLayer", "CandyStatesLayer"};
    EXPECT_EQ(namesOf(CandyManager::Event::Destroy), expected);
    // A frame without the play scene does not bring a manager back.
    step(3);
    EXPECT_FALSE(CandyManager::hasInstance());
}

TEST_F(CandyManagerTest, EachFrameRunsTheBoardStepsInOrder) {
    startBoard(kQuietBoard);
    // Drops whatever was reported while the level started, so that the list holds exactly one
    // frame.
    recorded().clear();
    step();
    // CandyMove appears twice among the thirteen steps: its move step opens the frame, and its
    // timing runs twelfth, after the score.
    const std::vector<std::string> expected = {
        "CandyMove::updateCandyMove", "CandyStatesMgr::updateCandyState", "CandyShare::updateCandyShare",
        "CandyPlace::updateCandyPlace", "CandyDispel::updateCandyDispel", "CandySpecialManager::updateActivedSpecial",
        "CandyIngredients::updateIngredients", "CandyCombination::updateCandyCombination",
        "CandyChocolate::updateCandyChocolate", "CandyCorrectMap::updateCandyCorrectMap",
        "CandyScore::updateCandyScore", "CandyMove::updateTiming", "CandyExplosions::updateExplosions"};
    EXPECT_EQ(namesOf(CandyManager::Event::Update), expected);
}

TEST_F(CandyManagerTest, ADialogStateStopsTheBoardButNotMovesStatesOrTheIdleCounter) {
    const std::vector<std::string> stillRunning = {"CandyMove::updateCandyMove", "CandyStatesMgr::updateCandyState",
                                                   "CandyShare::updateCandyShare"};
    for (CandyStatesType state : {StateUsingProp, StateResort, StateUiIntro, StatePause, StateWinDialog,
                                  StateLoseDialog, StateChanging}) {
        SCOPED_TRACE(state);
        // The cell (1, 1) is empty with a candy right above it at (1, 0), so one running gravity
        // step would show. Each state gets a fresh board, since the end of the round fills the
        // hole.
        startBoard(R"(
            r g b y o p r g b
            g - y o p r g b y
            b y o p r g b y o
            y o p r g b y o p
            o p r g b y o p r
            p r g b y o p r g
            r g b y o p r g b
            g b y o p r g b y
            b y o p r g b y o
        )");
        mgr().candyStatesMgr->setCurrentState(state);
        recorded().clear();
        step(30);
        std::vector<std::string> ran = namesOf(CandyManager::Event::Update);
        // 30 frames with three steps each make 90 reports; a fourth step running in any frame
        // would raise the count. The assertion also guards the read of the first three entries
        // below.
        ASSERT_EQ(ran.size(), 90u);
        EXPECT_EQ(std::vector<std::string>(ran.begin(), ran.begin() + 3), stillRunning);
        // Gravity did not run: the candy over the hole stays where it is.
        EXPECT_NE(candyAt(1, 0), nullptr);
        EXPECT_EQ(candyAt(1, 1), nullptr);
        EXPECT_TRUE(mgr().candyShare->getCandyIdleStable());

        // The counter-check: back in play the same hole is filled, so it was the state that held
        // the candy up and not the layout.
        mgr().candyStatesMgr->setCurrentState(StatePlaying);
        stepUntilStable();
        EXPECT_NE(candyAt(1, 1), nullptr);
        stopLevel();
    }
}

TEST_F(CandyManagerTest, TheLayersAndTheBackgroundStackInTheirDrawOrder) {
    startBoard(kQuietBoard);
    loom::Node* play = CandyManager::currentLayer;
    ASSERT_NE(dynamic_cast<PlayGame*>(play), nullptr);
    ASSERT_EQ(play->getParent(), loom::Director::getInstance().getRunningScene());
    struct Layer {
        loom::Node* node;
        int z;
    };
    // Children with a higher local z are drawn later: the picture lies at the bottom, the candies
    // above the UI layer, and the states layer over everything else in this list.
    const Layer layers[] = {{play->getChildByTag(PlayGame::kBackgroundTag), -10},
                            {mgr().candyUiLayer.get(), 0},
                            {mgr().candyBaseLayer.get(), 2},
                            {mgr().candyEffectLayer.get(), 3},
                            {mgr().candyStatesLayer.get(), 8}};
    for (const Layer& l : layers) {
        ASSERT_NE(l.node, nullptr);
        EXPECT_EQ(l.node->getParent(), play);
        EXPECT_EQ(l.node->getLocalZOrder(), l.z);
    }
    EXPECT_FALSE(dynamic_cast<PlayGame*>(play)->isGridInBackground());
    // The background is one baked picture: building it again replaces it.
    size_t children = play->getChildrenCount();
    dynamic_cast<PlayGame*>(play)->addBg(true);
    EXPECT_EQ(play->getChildrenCount(), children);
    EXPECT_TRUE(dynamic_cast<PlayGame*>(play)->isGridInBackground());
}

TEST_F(CandyManagerTest, TheManagerOutlivesNoPlayScene) {
    startBoard(kQuietBoard);
    CandyManager* first = &mgr();
    EXPECT_EQ(CandyManager::getInstance(), first);
    stopLevel();
    startBoard(kQuietBoard);
    // Two levels make 2 x 22 = 44 components, and only the first level's 22 are gone while the
    // second still runs. The counts show this where comparing manager addresses could not, as a
    // new object may get the address of a freed one.
    EXPECT_EQ(namesOf(CandyManager::Event::Create).size(), 44u);
    EXPECT_EQ(namesOf(CandyManager::Event::Destroy).size(), 22u);
}

TEST_F(CandyManagerTest, ThePlaySceneStartsTheLevelChosenBeforeIt) {
    // The level is a static choice made while no scene exists yet; the scene started afterwards
    // reads it.
    PlayGame::setLevel(36);
    EXPECT_EQ(CandyManager::currentLevel, 36);
    EXPECT_EQ(PlayGame::getLevel(), 36);
    startShippedLevel(PlayGame::getLevel());
    EXPECT_EQ(CandyManager::gameMode, ModeScore);
    // Every candy cell of the level got a candy.
    int candyCells = 0;
    for (uint32_t w : *LevelData[36]->cellState) candyCells += cellHas(w, MapCellCandy) ? 1 : 0;
    EXPECT_GT(candyCells, 0);
    // The level's own words give the expected number; the map's count and the number of candy
    // nodes must both equal it, so no cell is missed and no candy is made twice.
    EXPECT_EQ(mgr().candyMapData->getCandyNum(), candyCells);
    EXPECT_EQ(static_cast<int>(mgr().candyBaseLayer->getCandyParent()->getChildrenCount()), candyCells);
    stepUntilStable();
}

TEST_F(CandyManagerTest, AStateChangeWaitsForItsDelayAndIgnoresRequestsMeanwhile) {
    startBoard(kQuietBoard);
    CandyStatesMgr& states = *mgr().candyStatesMgr;
    // A change is counted down only while the board rests.
    states.changeCandyState(StateUsingProp, 0);
    step(3);
    EXPECT_EQ(states.getCurrentState(), StateChanging);
    step();
    EXPECT_EQ(states.getCurrentState(), StateUsingProp);
    states.changeCandyState(StatePause, 0.5f);
    states.changeCandyState(StateWinDialog, 0);  // ignored: a change is pending
    EXPECT_EQ(states.getCurrentState(), StateChanging);
    EXPECT_FALSE(states.isPlayingState(false));
    // 0.5 s is about 30 frames. 29 frames fall short of it and 31 are past it, which leaves room
    // for rounding in the summed frame times.
    step(29);
    EXPECT_EQ(states.getCurrentState(), StateChanging);
    step(2);
    EXPECT_EQ(states.getCurrentState(), StatePause);
    // The pause dialog takes 0.5 s to appear; the machine waits that long before it goes on.
    states.recallLastCandyState(0);
    int frames = 0;
    while (frames < 90 && states.getCurrentState() != StateUsingProp) {
        step();
        ++frames;
    }
    EXPECT_EQ(states.getCurrentState(), StateUsingProp);
    EXPECT_NEAR(frames, 30, 2) << "the way back waits for the dialog's 0.5 s, not longer";
}

TEST_F(CandyManagerTest, ABoardWithoutAMoveIsReshuffledAndPlayGoesOn) {
    // Rows of r g b and y o p alternate, so no colour has a neighbour of its own in the next row.
    // Swapping the top two candies of column 0 turns r y r y into y r r y: two in line, not three.
    startBoard(R"(
        r g b r g b r g b
        y o p y o p y o p
        r g b r g b r g b
        y o p y o p y o p
        r g b r g b r g b
        y o p y o p y o p
        r g b r g b r g b
        y o p y o p y o p
        r g b r g b r g b
    )");
    ASSERT_TRUE(mgr().candyCorrectMap->isNeedToResortCandy()) << "the board was meant to have no move";
    int frames = 0;
    bool reshuffled = false;
    // The flag remembers that StateResort was seen, so a StatePlaying from before the reshuffle
    // does not end the loop.
    while (frames < 600 && !(reshuffled && mgr().candyStatesMgr->getCurrentState() == StatePlaying)) {
        step();
        ++frames;
        reshuffled = reshuffled || mgr().candyStatesMgr->getCurrentState() == StateResort;
    }
    EXPECT_TRUE(reshuffled);
    EXPECT_EQ(mgr().candyStatesMgr->getCurrentState(), StatePlaying);
    stepUntilStable();
    EXPECT_FALSE(mgr().candyCorrectMap->isNeedToResortCandy());
}
