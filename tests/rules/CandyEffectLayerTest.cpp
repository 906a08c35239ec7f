/*
 * Drives the effect layer on a started board and checks what it puts on screen, when, and what it
 * changes in the game. Each test starts a board, calls the layer, and where time matters steps
 * frames of 1/60 s. It then reads the layer's or the clipper's child nodes, and the shared state
 * the effects touch: score, move or time budget, pending state change and the particle manager's
 * colour pair. Tests that measure score or cells first hold the board in pause, so that no cascade
 * disturbs the numbers.
 */
#include "board/support/BoardFixture.h"

#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/RefPtr.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The same with one move left (swap (2, 0) and (2, 1)), so that the play can go on.
constexpr const char* kMovableBoard = R"(
    r r b y o p r g b
    g b r o p r g b y
    b y o p r g b y o
    y o p r g b y o p
    o p r g b y o p r
    p r g b y o p r g
    r g b y o p r g b
    g b y o p r g b y
    b y o p r g b y o
)";

// One plain candy (red, at (4, 4)) among special candies, on a board without gravity's reach.
constexpr const char* kOnePlainCandy = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . bh gv yw . . .
    . . . * r  * . . .
    . . . ow pv bw . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
)";

// The same layout as kOnePlainCandy, except that the red candy at (4, 4) is itself a special one,
// so a shot finds no candidate.
constexpr const char* kNoPlainCandy = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . bh gv yw . . .
    . . . * rw * . . .
    . . . ow pv bw . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
)";

// Goes through the shared texture cache, which hands back the same texture object for the same
// path. The pointer comparison in shows() depends on that.
loom::Texture* picture(const std::string& path) { return loom::TextureCache::getInstance().addImage(path); }

// A null node is a valid argument: the cast then gives null and the answer is false, so a
// getChildByTag result can be passed unchecked. The middle test keeps a sprite without a texture
// from matching a picture that failed to load, since both pointers would be null.
bool shows(loom::Node* node, const std::string& path) {
    auto* sprite = dynamic_cast<loom::Sprite*>(node);
    return sprite && sprite->getTexture() && sprite->getTexture() == picture(path);
}

}  // namespace

class CandyEffectLayerTest : public BoardFixture {
protected:
    CandyEffectLayer& effects() { return *mgr().candyEffectLayer; }
    CandyStatesMgr& states() { return *mgr().candyStatesMgr; }
    loom::Vec2 centre(int x, int y) { return mgr().candyShare->getPosByIndex(cIndex(x, y)); }

    // The frame now running, counted from `start` (the first frame after it is 1).
    int frameSince(int start) const { return framesStepped - start + 1; }

    // The children of `parent` named for effect `id`.
    static std::vector<loom::Node*> effectsIn(loom::Node* parent, int id) {
        std::vector<loom::Node*> out;
        for (loom::Node* child : parent->getChildren()) {
            if (child->getName() == ParticleMgr::effectNodeName(id)) out.push_back(child);
        }
        return out;
    }

    // The layer's newest sprite child (banners, flights and shots are added last).
    loom::Sprite* newestSprite() {
        const auto& children = effects().getChildren();
        // The index is tested before it is decremented, so the unsigned counter does not wrap: two
        // children are visited as 1, then 0, and an empty list gives no pass at all.
        for (size_t i = children.size(); i-- > 0;) {
            if (auto* sprite = dynamic_cast<loom::Sprite*>(children[i])) return sprite;
        }
        return nullptr;
    }

    // A state the board leaves alone: no per-state work and no board loop.
    void holdStill() {
        states().setCurrentState(StatePause);
        step(40);  // past the pause's entering delay
    }
};

// --- effects at one cell ---

struct CellEffectCase {
    const char* name;
    std::function<void(CandyEffectLayer&)> show;
    int id;
    // True when the effect hangs on the base layer's clipper, false when it is a child of the
    // effect layer itself. A wrong parent shows up as an unchanged count in the test below.
    bool onClipper;
    float raise;  // units above the cell centre
};

// All cases share one board and no frame is stepped between them, so earlier effects may still be
// there. That is why the count is compared with the one taken just before the call, and the last
// match is taken as the new effect.
TEST_F(CandyEffectLayerTest, EachCellEffectPlaysItsEffectAtTheCellInItsParent) {
    const CandyIndex at = cIndex(2, 6);
    const CellEffectCase cases[] = {
        {"exchange", [&](CandyEffectLayer& e) { e.displayExchangeCandyEffect(at); }, 4, false, 0},
        {"normal dispel", [&](CandyEffectLayer& e) { e.displaySingleNormalDispelEffect(at); }, 5, false, 0},
        {"timed bomb cleared", [&](CandyEffectLayer& e) { e.displayExplosionDispelEffect(at); }, 15, false, 0},
        {"wrapped blast", [&](CandyEffectLayer& e) { e.displayBombDispelEffect(at); }, 18, false, 0},
        {"horizontal stripe", [&](CandyEffectLayer& e) { e.displayHorizonDispelEffect(at, ColorGreen); }, 16, true, 0},
        {"vertical stripe", [&](CandyEffectLayer& e) { e.displayVerticalDispelEffect(at, ColorGreen); }, 17, true, 0},
        {"striped + striped", [&](CandyEffectLayer& e) { e.displayComSSEffect(at, ColorRed, ColorBlue); }, 23, true, 0},
        {"colour launch", [&](CandyEffectLayer& e) { e.displayColorLaunch(at); }, 19, false, 0},
        {"colour target", [&](CandyEffectLayer& e) { e.displayColorTarget(at); }, 20, false, 0},
        {"new stripe", [&](CandyEffectLayer& e) { e.displayRouleteeMakeStrip(at); }, 6, false, 0},
        {"new bomb", [&](CandyEffectLayer& e) { e.displayRouleteeMakeBomb(at); }, 7, false, 0},
        {"new colour bomb", [&](CandyEffectLayer& e) { e.displayRouleteeMakeColor(at); }, 8, false, 0},
        {"licorice", [&](CandyEffectLayer& e) { e.displayBreakLicorices(at); }, 9, false, 0},
        {"cream", [&](CandyEffectLayer& e) { e.displayBreakCream(at); }, 10, false, 0},
        {"lock", [&](CandyEffectLayer& e) { e.displayBreakLock(at); }, 11, false, 0},
        {"chocolate", [&](CandyEffectLayer& e) { e.displayBreakChocolate(at); }, 12, false, 0},
        {"jelly, one layer", [&](CandyEffectLayer& e) { e.displayBreakJelly(at, 1); }, 13, false, 5},
        {"jelly, two layers", [&](CandyEffectLayer& e) { e.displayBreakJelly(at, 2); }, 14, false, 5},
        {"portal in", [&](CandyEffectLayer& e) { e.displayPortalIn(at); }, 26, false, 0},
        {"portal out", [&](CandyEffectLayer& e) { e.displayPortalOut(at); }, 27, false, 0},
        {"crush prop", [&](CandyEffectLayer& e) { e.displayPropCrush(at); }, 28, false, 0},
    };
    startBoard(kQuietBoard);
    loom::Node* clipper = mgr().candyBaseLayer->getClipper();
    for (const CellEffectCase& c : cases) {
        loom::Node* parent = c.onClipper ? clipper : static_cast<loom::Node*>(&effects());
        size_t before = effectsIn(parent, c.id).size();
        c.show(effects());
        std::vector<loom::Node*> shown = effectsIn(parent, c.id);
        ASSERT_EQ(shown.size(), before + 1) << c.name;
        EXPECT_EQ(shown.back()->getPosition(), centre(at.x, at.y) + loom::Vec2(0, c.raise)) << c.name;
        EXPECT_EQ(shown.back()->getLocalZOrder(), 0) << c.name;
    }
}

// The colour pair lives in the single ParticleMgr and outlasts the effect that set it. The order
// of the calls matters: the uncoloured blast comes after the call that sets two real colours, so
// that leaving the pair alone can be told from resetting it to one colour and 0.
TEST_F(CandyEffectLayerTest, ColouredEffectsSetTheColourPairThatLaterEffectsKeep) {
    startBoard(kQuietBoard);
    ParticleMgr& particles = *ParticleMgr::getInstance();
    effects().displayHorizonDispelEffect(cIndex(1, 1), ColorOrange);
    EXPECT_EQ(particles.getFirstColor(), ColorOrange);
    EXPECT_EQ(particles.getSecondColor(), 0);
    effects().displayComSSEffect(cIndex(1, 1), ColorRed, ColorYellow);
    EXPECT_EQ(particles.getFirstColor(), ColorRed);
    EXPECT_EQ(particles.getSecondColor(), ColorYellow);
    effects().displayBombDispelEffect(cIndex(1, 1));
    EXPECT_EQ(particles.getFirstColor(), ColorRed) << "an uncoloured effect leaves the pair alone";
    EXPECT_EQ(particles.getSecondColor(), ColorYellow);
}

// The second call comes without a removal in between. One glow at x = 300 proves that it took the
// place of the first; two glows, or one still at x = 100, would fail.
TEST_F(CandyEffectLayerTest, ThePropButtonGlowIsOneChildThatRemovePropButtonTakesAway) {
    startBoard(kQuietBoard);
    effects().displayPropButton(loom::Vec2(100, 200));
    effects().displayPropButton(loom::Vec2(300, 200));
    std::vector<loom::Node*> glows = effectsIn(&effects(), CandyEffectLayer::kEffectPropButton);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->getTag(), CandyEffectLayer::kPropButtonTag);
    EXPECT_EQ(glows[0]->getPosition(), loom::Vec2(300, 200));
    effects().removePropButton();
    EXPECT_TRUE(effectsIn(&effects(), CandyEffectLayer::kEffectPropButton).empty());
}

// --- the effects that call back ---

struct CallbackCase {
    const char* name;
    std::function<void(CandyEffectLayer&, std::function<void()>)> start;
    int frame;  // of 1/60 s, counted from the call
};

// The callback notes the frame it runs in, so comparing the whole list checks both the time and
// the count: 39 frames are 0.65 s, 57 are 0.95 s and 84 are 1.4 s. Stepping 120 frames beyond the
// expected one gives a second call the chance to appear as an extra entry. The callback holds
// references to locals of this pass, so it has to run before the pass ends.
TEST_F(CandyEffectLayerTest, CombinationEffectsCallBackOnceAtTheirTime) {
    const CallbackCase cases[] = {
        {"wrapped + wrapped", [](CandyEffectLayer& e, auto cb) { e.displayComBBEffect(cIndex(4, 4), cb); }, 39},
        {"striped + wrapped", [](CandyEffectLayer& e, auto cb) { e.displayComSBEffect(cIndex(4, 4), cb); }, 57},
        {"colour bomb + colour bomb", [](CandyEffectLayer& e, auto cb) { e.displayComCCEffect(cb); }, 84},
    };
    startBoard(kQuietBoard);
    for (const CallbackCase& c : cases) {
        std::vector<int> calls;
        const int start = framesStepped;
        c.start(effects(), [&] { calls.push_back(frameSince(start)); });
        step(c.frame + 120);
        EXPECT_EQ(calls, std::vector<int>{c.frame}) << c.name;
    }
}

// The particles are looked up right after the calls, with no frame stepped, so none has had time
// to finish. The striped and wrapped pair belongs to the clipper, the other two to the effect
// layer. The double colour bomb is given no cell and therefore sits at the screen's centre.
TEST_F(CandyEffectLayerTest, CombinationEffectsShowTheirParticlesWhereTheyBelong) {
    startBoard(kQuietBoard);
    effects().displayComBBEffect(cIndex(3, 2), [] {});
    effects().displayComSBEffect(cIndex(5, 6), [] {});
    effects().displayComCCEffect([] {});
    auto bb = effectsIn(&effects(), CandyEffectLayer::kEffectComBB);
    auto sb = effectsIn(mgr().candyBaseLayer->getClipper(), CandyEffectLayer::kEffectComSB);
    auto cc = effectsIn(&effects(), CandyEffectLayer::kEffectComCC);
    ASSERT_EQ(bb.size(), 1u);
    ASSERT_EQ(sb.size(), 1u);
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(bb[0]->getPosition(), centre(3, 2));
    EXPECT_EQ(sb[0]->getPosition(), centre(5, 6));
    EXPECT_EQ(cc[0]->getPosition(), CandyEffectLayer::getScreenCenter());
    EXPECT_EQ(CandyEffectLayer::getScreenCenter(), loom::Vec2(360, 640));
}

TEST_F(CandyEffectLayerTest, TheCountdownShowsThreeTwoOneZeroAndHandsBackThePlayOnce) {
    startBoard(kMovableBoard);
    states().setCurrentState(StateCountDown);
    const int start = framesStepped;
    effects().displayCountTime();
    // Finds the number by comparing the tagged node's picture with the four countdown pictures. It
    // gives -1 when the node is gone or shows something else, so such a state can't pass for a
    // digit.
    auto shown = [&]() -> int {
        loom::Node* number = effects().getChildByTag(CandyEffectLayer::kCountNumberTag);
        for (int n = 0; n <= 3; ++n) {
            if (shows(number, "Image/CandyGame/Others/CountTime" + std::to_string(n) + ".png")) return n;
        }
        return -1;
    };
    EXPECT_EQ(shown(), 3);
    ASSERT_NE(effects().getChildByTag(CandyEffectLayer::kCountClockTag), nullptr);

    struct Moment {
        int frame;
        int number;
    };
    // The frames come in pairs around each change: 59 and 60 for 3 to 2, 119 and 120 for 2 to 1,
    // 179 and 180 for 1 to 0. Frame 251 is the last one on which the 0 is still shown.
    const Moment moments[] = {{59, 3}, {60, 2}, {119, 2}, {120, 1}, {179, 1}, {180, 0}, {251, 0}};
    for (const Moment& m : moments) {
        // Turns an absolute frame into the steps still to go. Between steps frameSince already
        // names the next frame, hence the + 1: at the start it is 1 and 59 - 1 + 1 = 59 frames
        // run; then it is 60, and frame 60 needs 60 - 60 + 1 = 1.
        step(m.frame - frameSince(start) + 1);
        EXPECT_EQ(shown(), m.number) << "frame " << m.frame;
        // The play is asked for with the "0", after its 1.2 s fly-out.
        const bool asked = states().isChangePending() && states().getNextState() == StatePlaying;
        EXPECT_EQ(asked, m.frame >= 180) << "frame " << m.frame;
    }
    step(1);  // frame 252: the fly-out is over
    EXPECT_EQ(effects().getChildByTag(CandyEffectLayer::kCountNumberTag), nullptr);
    EXPECT_EQ(effects().getChildByTag(CandyEffectLayer::kCountClockTag), nullptr);
    step(2);
    EXPECT_EQ(states().getCurrentState(), StatePlaying) << "play resumes 4.2 s after the countdown began";
}

// The first countdown would ask for play 180 frames after its start, which is 90 frames after the
// second one began. Stepping 179 passes that moment, so a first countdown left running would show
// as a pending change. One more frame brings the second countdown to its own 180.
TEST_F(CandyEffectLayerTest, ACountdownStartedAgainReplacesTheRunningOne) {
    startBoard(kQuietBoard);
    states().setCurrentState(StateCountDown);
    effects().displayCountTime();
    step(90);
    effects().displayCountTime();
    step(179);
    EXPECT_FALSE(states().isChangePending()) << "the first countdown must not hand back the play";
    step(1);  // 180 frames after the second start
    EXPECT_TRUE(states().isChangePending());
    EXPECT_EQ(states().getNextState(), StatePlaying);
}

struct MoreStepCase {
    const char* name;
    int32_t mode;
    std::vector<int> frames;  // the frames at which one move (one second) is added
};

TEST_F(CandyEffectLayerTest, TheExtraMovesAreCountedInOneByOneThenThePlayResumes) {
    // Both budgets start to grow at frame 30, or 0.5 s. Five moves follow 12 frames apart, up to
    // 30 + 4 * 12 = 78; fifteen seconds follow 4 frames apart, up to 30 + 14 * 4 = 86. Both end
    // before play is asked for at frame 90.
    const MoreStepCase cases[] = {
        {"moves", ModeScore, {30, 42, 54, 66, 78}},
        {"seconds", ModeTime, {30, 34, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74, 78, 82, 86}},
    };
    for (const MoreStepCase& c : cases) {
        setup.gameMode = c.mode;
        setup.moveLimit = c.mode == ModeTime ? 0 : 3;
        setup.timeLimit = c.mode == ModeTime ? 20 : 0;
        startBoard(kQuietBoard);
        states().setCurrentState(StateMoreSteps);
        // Reads whichever budget the mode plays with, as a float, so that the loop below can treat
        // moves and seconds alike.
        auto budget = [&] { return c.mode == ModeTime ? CandyMove::timeLimit : static_cast<float>(CandyMove::moveLimit); };
        const std::string banner =
            c.mode == ModeTime ? "Image/CandyGame/Others/More15Second.png" : "Image/CandyGame/Others/MoreFiveStep.png";
        const int start = framesStepped;
        effects().displayPropMoreStep();
        EXPECT_TRUE(shows(newestSprite(), banner)) << c.name;

        std::vector<int> added;
        bool resumed = false;
        for (int f = 1; f <= 100; ++f) {
            float before = budget();
            step(1);
            float gain = budget() - before;
            // The limit of 0.5 accepts a gain that is not exactly 1, as the time budget is a
            // float. The reading is taken after the step, when frameSince has moved on to the next
            // frame, so 1 is taken off: after 30 steps it gives 31, and 30 is recorded.
            if (gain > 0.5f) added.push_back(frameSince(start) - 1);
            EXPECT_LT(gain, 1.5f) << c.name << ": one at a time";
            // The request may still be pending or may already have been carried out, so both
            // count. The flag keeps the first such frame, and the check after the loop catches a
            // run in which play was never asked for, which would otherwise pass unnoticed.
            bool asked = states().getCurrentState() == StatePlaying ||
                         (states().isChangePending() && states().getNextState() == StatePlaying);
            if (asked && !resumed) {
                resumed = true;
                EXPECT_EQ(frameSince(start) - 1, 90) << c.name << ": back to play at 1.5 s";
            }
        }
        EXPECT_EQ(added, c.frames) << c.name;
        EXPECT_TRUE(resumed) << c.name;
        stopLevel();
    }
}

// The second prop comes at frame 40, while the first count is still running, its last move being
// due at frame 78. Starting again must neither drop the moves still owed nor add them twice: 3 + 5
// + 5 = 13. The 300 frames leave ample time for both counts.
TEST_F(CandyEffectLayerTest, ASecondExtraMovesPropWhileCountingAddsEveryMoveOnce) {
    setup.moveLimit = 3;
    startBoard(kQuietBoard);
    states().setCurrentState(StateMoreSteps);
    effects().displayPropMoreStep();
    step(40);  // two moves in
    effects().displayPropMoreStep();
    step(300);
    EXPECT_EQ(CandyMove::moveLimit, 3 + 5 + 5);
}

// The moves are still paid, 3 + 5 = 8, but the return to play depends on the state. The 120 frames
// go past frame 90, where play would be asked for in StateMoreSteps, and the pause must remain
// with no change pending.
TEST_F(CandyEffectLayerTest, TheExtraMovesLeaveAStateTheyDidNotStartAlone) {
    setup.moveLimit = 3;
    startBoard(kQuietBoard);
    holdStill();
    effects().displayPropMoreStep();
    step(120);
    EXPECT_EQ(CandyMove::moveLimit, 8);
    EXPECT_EQ(states().getCurrentState(), StatePause);
    EXPECT_FALSE(states().isChangePending());
}

TEST_F(CandyEffectLayerTest, TheResultFrameEndsAtOnce) {
    startBoard(kQuietBoard);
    holdStill();
    loom::Node* banner = loom::Node::create();
    // A bare node is enough here, because the banner is looked up by its tag. No frame is stepped
    // after the call, so both the removal and the state request have to happen within it.
    effects().addChild(banner, 0, CandyEffectLayer::kResultBannerTag);
    effects().displayGameResultFrame();
    EXPECT_EQ(effects().getChildByTag(CandyEffectLayer::kResultBannerTag), nullptr);
    EXPECT_TRUE(states().isChangePending());
    EXPECT_EQ(states().getNextState(), StateResultDone);
}

// --- the end bonus shot ---

TEST_F(CandyEffectLayerTest, AShotTurnsThePlainCandyIntoAStripedOneWorth3000WhenItLands) {
    // With one plain candy on the board the target is known in advance. The shot reserves it at
    // once by making it SpecialBonusTarget, and the change and the score wait for the landing
    // after 23 + 1 = 24 frames, or 0.4 s. The direction of the stripe is left open, so either is
    // accepted.
    startBoard(kOnePlainCandy);
    holdStill();
    const int scoreBefore = mgr().candyScore->getCurrentScore();
    CandyCell* target = candyAt(4, 4);
    effects().displayUseStepToStrip();
    EXPECT_EQ(target->getSpecial(), SpecialBonusTarget) << "reserved for this shot";
    // The counted reference keeps the bullet alive after the layer has dropped it, so that its
    // parent can still be read at the end.
    loom::RefPtr<loom::Sprite> bullet(newestSprite());
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(shows(bullet.get(), "Image/CandyGame/Others/UserStepBullet.png"));
    EXPECT_EQ(bullet->getOpacity(), 0);

    step(23);
    EXPECT_EQ(candyAt(4, 4), target) << "nothing changes while the bullet flies";
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), scoreBefore);
    step(1);  // 0.4 s
    // The cell is read again instead of through target, so the test holds whether the candy was
    // altered in place or replaced by another object.
    CandyCell* striped = candyAt(4, 4);
    ASSERT_NE(striped, nullptr);
    EXPECT_TRUE(striped->getSpecial() == SpecialHorizontal || striped->getSpecial() == SpecialVertical);
    EXPECT_EQ(striped->getColor(), ColorRed);
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), scoreBefore + 3000);
    EXPECT_EQ(bullet->getParent(), nullptr) << "the bullet is gone";
    EXPECT_FALSE(effectsIn(&effects(), CandyEffectLayer::kEffectNewStripe).empty()) << "the change is shown";
}

TEST_F(CandyEffectLayerTest, AShotWithNoPlainCandyLeftDoesNothing) {
    startBoard(kNoPlainCandy);
    holdStill();
    const int scoreBefore = mgr().candyScore->getCurrentScore();
    const size_t children = effects().getChildrenCount();
    const std::string before = boardText();
    effects().displayUseStepToStrip();
    EXPECT_EQ(effects().getChildrenCount(), children);
    step(60);
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), scoreBefore);
    EXPECT_EQ(boardText(), before);
}

// The clear takes 0.35 s, or 21 frames, and the bullet lands at frame 24, so it meets an empty
// cell. The landing must cope with the reserved candy being gone and pay no 3000 for it.
TEST_F(CandyEffectLayerTest, ACandyClearedWhileTheBulletFliesEarnsNothing) {
    startBoard(kOnePlainCandy);
    holdStill();
    const int scoreBefore = mgr().candyScore->getCurrentScore();
    effects().displayUseStepToStrip();
    candyAt(4, 4)->runCandyDeleteAction();  // gone after 0.35 s, before the bullet lands
    step(60);
    EXPECT_EQ(candyAt(4, 4), nullptr);
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), scoreBefore);
}

// Both shots are fired with no frame between them, so the first reservation is what keeps the
// second shot off the same candy. The only two plain candies are at (3, 4) and (5, 4). After 30
// frames both bullets have landed, for 2 * 3000 = 6000 points.
TEST_F(CandyEffectLayerTest, TwoShotsPickTwoDifferentCandies) {
    startBoard(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . bh gv yw . . .
        . . . r  *  b  . . .
        . . . ow pv bw . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    holdStill();
    const int scoreBefore = mgr().candyScore->getCurrentScore();
    effects().displayUseStepToStrip();
    effects().displayUseStepToStrip();
    EXPECT_EQ(candyAt(3, 4)->getSpecial(), SpecialBonusTarget);
    EXPECT_EQ(candyAt(5, 4)->getSpecial(), SpecialBonusTarget);
    step(30);
    EXPECT_TRUE(isStriped(candyAt(3, 4)->getSpecial()));
    EXPECT_TRUE(isStriped(candyAt(5, 4)->getSpecial()));
    EXPECT_EQ(mgr().candyScore->getCurrentScore(), scoreBefore + 6000);
}

// --- beams, flights and banners ---

struct BeamCase {
    const char* name;
    CandyIndex from, to;
    // Positive angles turn clockwise: a beam straight down is 90 and one going up and right is
    // -45. Rows are numbered from the top, so (1, 7) to (4, 4) goes three cells right and three
    // up.
    float rotation;  // degrees, up to a turn
};

TEST_F(CandyEffectLayerTest, AColourBombBeamRunsFromItsCellToTheTargetCentre) {
    const BeamCase cases[] = {
        {"to the right", cIndex(1, 4), cIndex(6, 4), 0},
        {"to the left", cIndex(6, 4), cIndex(1, 4), 180},
        {"straight down", cIndex(2, 1), cIndex(2, 7), 90},
        {"up and right", cIndex(1, 7), cIndex(4, 4), -45},
    };
    startBoard(kQuietBoard);
    for (const BeamCase& c : cases) {
        effects().displayColorFire(c.from, c.to);
        loom::RefPtr<loom::Sprite> beam(newestSprite());
        ASSERT_TRUE(beam) << c.name;
        EXPECT_TRUE(shows(beam.get(), "Image/CandyGame/Others/ColorfulLine1.png")) << c.name;
        EXPECT_EQ(beam->getPosition(), centre(c.from.x, c.from.y)) << c.name;
        // Angles that differ by a full turn point the same way. The remainder brings the
        // difference to the nearest turn, so a beam at -180 where 180 is expected gives -360,
        // which becomes 0.
        float turn = std::remainder(beam->getRotation() - c.rotation, 360.0f);
        EXPECT_NEAR(turn, 0, 1e-3) << c.name;

        step(6);  // stretched at 0.1 s
        loom::Size size = beam->getContentSize();
        // The middle of the beam's far edge, taken through its rotation and stretch. Comparing
        // this point with the target's centre checks length and direction together.
        loom::Vec2 end = beam->convertToWorldSpace(loom::Vec2(size.width, size.height / 2));
        loom::Vec2 target = centre(c.to.x, c.to.y);
        EXPECT_NEAR(end.x, target.x, 0.01) << c.name;
        EXPECT_NEAR(end.y, target.y, 0.01) << c.name;
        step(11);
        EXPECT_NE(beam->getParent(), nullptr) << c.name << ": still fading at 0.283 s";
        step(1);
        EXPECT_EQ(beam->getParent(), nullptr) << c.name << ": gone at 0.3 s";
    }
}

struct FlightCase {
    const char* name;
    int32_t mode;
    MapCollect slot;  // the first collect slot
    int k;
    const char* picture;  // null: nothing flies
    int target;           // the HUD's target item it flies to
};

TEST_F(CandyEffectLayerTest, ACollectedPieceFliesToTheHudByGameMode) {
    const FlightCase cases[] = {
        {"jelly", ModeJelly, {}, 0, "Image/CandyGame/CollectType/CollectJelly.png", 0},
        {"ingredient B", ModeIngredients, {}, 1, "Image/CandyGame/CollectType/CollectFruit2.png", 1},
        {"collected kind", ModeCollect, {CollectOrange, 4}, CollectOrange, "Image/CandyGame/CollectType/CollectType4.png", 0},
        {"kind not asked for", ModeCollect, {CollectOrange, 4}, CollectBlue, nullptr, 0},
        {"score mode", ModeScore, {}, 0, nullptr, 0},
    };
    // The mode and the collect slot are set before the board starts, so each case needs a board of
    // its own. Every way out of the pass stops the level, including the early one for cases in
    // which nothing flies.
    for (const FlightCase& c : cases) {
        setup.gameMode = c.mode;
        setup.collect[0] = c.slot;
        startBoard(kQuietBoard);
        step(31);  // the HUD's top frame has slid into place
        const size_t children = effects().getChildrenCount();
        CandyIndex from = cIndex(6, 2);
        effects().displayCollectAction(from, c.k);
        if (!c.picture) {
            EXPECT_EQ(effects().getChildrenCount(), children) << c.name;
            stopLevel();
            continue;
        }
        loom::RefPtr<loom::Sprite> piece(newestSprite());
        ASSERT_TRUE(piece) << c.name;
        EXPECT_TRUE(shows(piece.get(), c.picture)) << c.name;
        EXPECT_EQ(piece->getPosition(), centre(6, 2)) << c.name;
        EXPECT_FLOAT_EQ(piece->getScale(), 0.78f) << c.name;
        step(36);
        EXPECT_EQ(piece->getPosition(), mgr().candyUiLayer->getTargetItemPos(c.target)) << c.name << ": there at 0.6 s";
        // 36 + 17 = 53 frames, one short of the end at 54, or 0.9 s. The piece has already arrived
        // at frame 36 and stays on the layer while it shrinks from 0.78 to 0.65.
        step(17);
        EXPECT_NE(piece->getParent(), nullptr) << c.name;
        step(1);
        EXPECT_FLOAT_EQ(piece->getScale(), 0.65f) << c.name;
        EXPECT_EQ(piece->getParent(), nullptr) << c.name << ": gone at 0.9 s";
        stopLevel();
    }
}

TEST_F(CandyEffectLayerTest, ComboPraiseShowsOneOfFourPictures) {
    // The praise number plus one picks the picture, held between 1 and 4: -3 and 0 both give
    // picture 1, 2 gives picture 3, and 4 and 7 stay at picture 4.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {7, 4}};
    startBoard(kQuietBoard);
    for (auto [n, k] : cases) {
        effects().showComboPraise(n);
        EXPECT_TRUE(shows(newestSprite(), "Image/CandyGame/Others/comboPraise" + std::to_string(k) + ".png"))
            << "praise for " << n;
    }
}

TEST_F(CandyEffectLayerTest, ABannerGrowsRisesFadesAndGoesAfterOnePointOneSeconds) {
    startBoard(kQuietBoard);
    loom::RefPtr<loom::Sprite> banner(loom::Sprite::create("Image/CandyGame/Others/BonusTime.png"));
    // A scale other than 1 shows that the growth is relative to the banner's own scale: 0.5 * 1.4
    // = 0.7 at frame 18. At frame 54 it is 40 up and still opaque; in the last 12 frames it rises
    // 8 more, to 48, and fades out, leaving at frame 66.
    banner->setScale(0.5f);
    effects().showTips(banner.get());
    const loom::Vec2 middle = CandyEffectLayer::getScreenCenter();
    EXPECT_EQ(banner->getPosition(), middle);
    EXPECT_FLOAT_EQ(banner->getScale(), 0.01f);
    step(18);
    EXPECT_FLOAT_EQ(banner->getScale(), 0.7f) << "1.4 times its own scale at 0.3 s";
    step(36);
    EXPECT_NEAR(banner->getPosition().y, middle.y + 40, 1e-3) << "40 up at 0.9 s";
    EXPECT_EQ(banner->getOpacity(), 255);
    step(11);
    EXPECT_NE(banner->getParent(), nullptr);
    step(1);
    EXPECT_NEAR(banner->getPosition().y, middle.y + 48, 1e-3);
    EXPECT_EQ(banner->getOpacity(), 0);
    EXPECT_EQ(banner->getParent(), nullptr) << "gone at 1.1 s";
}

TEST_F(CandyEffectLayerTest, TheNamedBannersShowTheirPictures) {
    startBoard(kQuietBoard);
    effects().displayBonusTime();
    EXPECT_TRUE(shows(newestSprite(), "Image/CandyGame/Others/BonusTime.png"));
    // The first banner is still on the layer at this point, as no frame has run. Looking at the
    // newest sprite is what tells the two apart.
    effects().showResortTips();
    EXPECT_TRUE(shows(newestSprite(), "Image/CandyGame/Others/GameResort.png"));
}

TEST_F(CandyEffectLayerTest, AGoneOffTimedBombShowsItsBlastInItsColour) {
    startBoard(R"(
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
        y o p yt g b y o p
        o p r g b y o p r
        p r g b y o p r g
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
    )");
    holdStill();
    CandyEffectLayer::EffectId blast = CandyEffectLayer::kEffectExplosionBomb;
    effects().displayExplosionBombEffect();
    EXPECT_TRUE(effectsIn(&effects(), blast).empty()) << "the bomb has moves left";

    // The pair is first set to colours the bomb does not have. Yellow and 0 afterwards can then
    // come from nothing but the blast taking the colour of its own yellow bomb.
    ParticleMgr::getInstance()->setParticleColor(ColorBlue, ColorRed);
    candyAt(3, 3)->setExplosionTime(0);
    effects().displayExplosionBombEffect();
    std::vector<loom::Node*> shown = effectsIn(&effects(), blast);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), centre(3, 3));
    EXPECT_EQ(ParticleMgr::getInstance()->getFirstColor(), ColorYellow);
    EXPECT_EQ(ParticleMgr::getInstance()->getSecondColor(), 0);
}

// The peak at frame 18 is the widest moment, so the width is measured there. It may reach 720 less
// the margin on both sides, with 0.01 allowed for rounding, which means a wide picture has to stop
// short of 1.4 times its scale. The 60 further frames bring the total to 78, past the banner's end
// at 66, so each banner is gone before the next one comes.
TEST_F(CandyEffectLayerTest, AWideBannerStaysInsideTheScreenAtItsPeak) {
    startBoard(kQuietBoard);
    for (int n : {0, 3}) {
        effects().showComboPraise(n);
        loom::RefPtr<loom::Sprite> banner(newestSprite());
        step(18);
        float width = banner->getContentSize().width * banner->getScaleX();
        EXPECT_GT(width, 0);
        EXPECT_LE(width, 720 - 2 * CandyEffectLayer::kBannerMargin + 0.01f) << "praise for " << n;
        step(60);
    }
    // Praise 1 is narrow enough to grow to the full 1.4 times.
    effects().showComboPraise(0);
    loom::RefPtr<loom::Sprite> narrow(newestSprite());
    step(18);
    EXPECT_FLOAT_EQ(narrow->getScale(), 1.4f);
}
