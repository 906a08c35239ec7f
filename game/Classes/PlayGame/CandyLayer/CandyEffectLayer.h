#pragma once
// The play scene's layer of passing visual feedback: particle effects at board cells, pieces
// flying to the HUD, the end-bonus shots that turn remaining moves into striped candies, the
// time mode's start countdown, banners (bonus time, reshuffle, extra moves, combo praise), the
// result frame and the extra-moves count-up.
//
// Most effects own themselves and go away through their own actions. Four of them drive the
// game: the combination effects run their callback, the countdown and the extra-moves count-up
// hand the play back to StatePlaying, and the move-to-stripe shot changes a candy and scores.
// Each of these acts exactly once, at its fixed time (frames of 1/60 s):
//
//   displayComBBEffect      callback at 0.65 s        displayComSBEffect   callback at 0.95 s
//   displayComCCEffect      callback at 1.4 s         displayUseStepToStrip candy changes at 0.4 s
//   displayCountTime        frames 3, 2, 1, 0 at 0, 1, 2, 3 s; StatePlaying asked for at 3 s,
//                           with a delay of 1.2 s
//   displayPropMoreStep     +1 at 0.5, 0.7, .. 1.3 s (fifteen seconds 1/15 s apart in the time
//                           mode); back to StatePlaying at 1.5 s
//   displayGameResultFrame  StateResultDone asked for at once
//
// The layer never draws from the board's random generator except where an effect changes the
// board (the end bonus picks a candy and a stripe direction), so that a seeded level replays
// the same whatever is shown.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"
#include "render/Layer.h"

#include <functional>
#include <string>
#include <vector>

class CandyCell;

namespace loom {
class Sprite;
}

class CandyEffectLayer : public loom::Layer {
public:
    // Tags of the children the layer finds again.
    static constexpr int kPropButtonTag = 2008;
    static constexpr int kCountNumberTag = 4101;
    static constexpr int kCountClockTag = 4102;
    static constexpr int kResultBannerTag = 4103;

    // Particle effect ids (the particle manager's table).
    enum EffectId : int {
        kEffectExchange = 4,
        kEffectNormalDispel = 5,
        kEffectNewStripe = 6,
        kEffectNewBomb = 7,
        kEffectNewColor = 8,
        kEffectBreakLicorice = 9,
        kEffectBreakCream = 10,
        kEffectBreakLock = 11,
        kEffectBreakChocolate = 12,
        kEffectBreakJelly1 = 13,
        kEffectBreakJelly2 = 14,
        kEffectBreakExplosion = 15,
        kEffectHorizon = 16,
        kEffectVertical = 17,
        kEffectBomb = 18,
        kEffectColorLaunch = 19,
        kEffectColorTarget = 20,
        kEffectComBB = 21,
        kEffectComSB = 22,
        kEffectComSS = 23,
        kEffectComCC = 25,
        kEffectPortalIn = 26,
        kEffectPortalOut = 27,
        kEffectPropCrush = 28,
        kEffectPropButton = 29,
        kEffectUseStep = 30,
        kEffectTargetFrame = 32,
        kEffectExplosionBomb = 34,
        kEffectScoreBarStar = 35,
    };

    // Times of the effects that drive the game, in seconds.
    static constexpr float kComBBTime = 0.65f;
    static constexpr float kComSBTime = 0.95f;
    static constexpr float kComCCTime = 1.4f;
    static constexpr float kBulletFlightTime = 0.4f;
    static constexpr float kBulletFadeTime = 0.15f;
    static constexpr int kBonusStepScore = 3000;
    static constexpr float kCountFrameInterval = 1.0f;
    static constexpr float kCountResumeDelay = 1.2f;
    static constexpr float kMoreStepFirstDelay = 0.5f;
    static constexpr float kMoreStepEndDelay = 1.0f;
    static constexpr float kMoreStepInterval = 0.2f;
    static constexpr float kMoreSecondInterval = 1.0f / 15;
    static constexpr int kMoreSteps = 5;
    static constexpr int kMoreSeconds = 15;
    // A banner grows to this many times its own scale, and stays this far inside the screen.
    static constexpr float kBannerPeak = 1.4f;
    static constexpr float kBannerMargin = 20.0f;

    static CandyEffectLayer* create();
    bool init() override;

    // --- particle effects at one cell ---
    void displayExchangeCandyEffect(CandyIndex index);
    void displaySingleNormalDispelEffect(CandyIndex index);
    void displayExplosionDispelEffect(CandyIndex index);
    void displayBombDispelEffect(CandyIndex index);
    // The stripe effects are cut at the board's edge (on the board layer's clipper) and take
    // the candy's colour.
    void displayHorizonDispelEffect(CandyIndex index, CandyColor color);
    void displayVerticalDispelEffect(CandyIndex index, CandyColor color);
    void displayComSSEffect(CandyIndex index, CandyColor a, CandyColor b);
    void displayColorLaunch(CandyIndex index);
    void displayColorTarget(CandyIndex index);
    void displayRouleteeMakeStrip(CandyIndex index);
    void displayRouleteeMakeBomb(CandyIndex index);
    void displayRouleteeMakeColor(CandyIndex index);
    void displayBreakLicorices(CandyIndex index);
    void displayBreakCream(CandyIndex index);
    void displayBreakLock(CandyIndex index);
    void displayBreakChocolate(CandyIndex index);
    // Effect 14 for a two-layer jelly, 13 otherwise; 5 units above the cell centre.
    void displayBreakJelly(CandyIndex index, int layers);
    void displayPortalIn(CandyIndex index);
    void displayPortalOut(CandyIndex index);
    void displayPropCrush(CandyIndex index);

    // --- combinations: the callback runs once, when the effect has played ---
    void displayComBBEffect(CandyIndex index, std::function<void()> callback);
    void displayComSBEffect(CandyIndex index, std::function<void()> callback);
    void displayComCCEffect(std::function<void()> callback);
    // The beam of a colour bomb from its cell to a cell it hits.
    void displayColorFire(CandyIndex from, CandyIndex to);
    // A timed bomb went off: its effect and sound at the first timed bomb on the board.
    void displayExplosionBombEffect();

    // --- flights, shots and banners ---
    // A collected piece flies from its cell to the HUD's target item (by game mode: k is the
    // ingredient kind, the collect kind or the jelly target).
    void displayCollectAction(CandyIndex& index, int k);
    // End bonus: one remaining move becomes a striped candy worth 3000 points.
    void displayUseStepToStrip();
    void displayBonusTime();
    void displayTargetEffect();
    void displayScoreBarEffect(loom::Vec2 point);
    // The time mode's start: 3, 2, 1, 0, then play.
    void displayCountTime();
    void displayGameResultFrame();
    void finishGameResultFrame(loom::Node* node);
    // The extra-moves prop: five moves (fifteen seconds in the time mode) counted in one by one.
    void displayPropMoreStep();
    void showComboPraise(int n);
    void showResortTips();
    // The common banner: grows at the screen centre, rises and fades (1.1 s in all). A picture
    // that would be wider than the screen at its peak is scaled down to fit.
    void showTips(loom::Sprite* sprite);
    void displayPropButton(loom::Vec2 point);
    void removePropButton();

    // --- what the effects work with ---
    // (360, half the visible height) in layer coordinates.
    static loom::Vec2 getScreenCenter();
    int getCountTimeNum() const { return countTimeNum; }
    int getMoreStepNum() const { return moreStepNum; }
    // The banner picture of showComboPraise(n).
    static std::string comboPraisePicture(int n);
    // Every picture the layer can show during play (banners, flights, beams, the count-down),
    // for the loading screen to preload.
    static std::vector<std::string> preloadPictures();

private:
    loom::Node* showParticle(int id, CandyIndex index, bool onClipper);
    loom::Vec2 cellPos(CandyIndex index) const;
    // Runs `callback` once after `delay` on an empty node of this layer that then goes away.
    void runTimer(float delay, std::function<void()> callback);
    void showBanner(const char* picture);

    void displayUseStepToStripCb(loom::Node* bullet, CandyCell* candy);
    void displayCountTimeFrame();
    void finishCountTime();
    void displayPropMoreStepCb1();
    void displayPropMoreStepCb2();

    int countTimeNum = 0;   // the next countdown number, 3 down to -1
    int moreStepNum = 0;    // extra moves still to add
    bool moreStepRunning = false;
};
