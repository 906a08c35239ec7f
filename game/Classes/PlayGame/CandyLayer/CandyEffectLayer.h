#pragma once
// PLACEHOLDER until the board effects land: an empty full-screen layer with the effect calls,
// which show nothing. Calls that end in a callback run it at once, so that the board logic
// behind an effect still happens.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"
#include "render/Layer.h"

#include <functional>

namespace loom {
class Sprite;
}

class CandyEffectLayer : public loom::Layer {
public:
    static CandyEffectLayer* create();

    // Placeholders: no particles, banners or flights yet.
    void displayExchangeCandyEffect(CandyIndex index);
    void displaySingleNormalDispelEffect(CandyIndex index);
    void displayExplosionDispelEffect(CandyIndex index);
    void displayBombDispelEffect(CandyIndex index);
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
    void displayBreakJelly(CandyIndex index, int layers);
    void displayPortalIn(CandyIndex index);
    void displayPortalOut(CandyIndex index);
    void displayPropCrush(CandyIndex index);
    void displayComBBEffect(CandyIndex index, std::function<void()> callback);
    void displayComSBEffect(CandyIndex index, std::function<void()> callback);
    void displayComCCEffect(std::function<void()> callback);
    void displayColorFire(CandyIndex from, CandyIndex to);
    void displayExplosionBombEffect();
    void displayCollectAction(CandyIndex& index, int kind);
    void displayUseStepToStrip();
    void displayBonusTime();
    void displayTargetEffect();
    void displayScoreBarEffect(loom::Vec2 point);
    void displayCountTime();
    void displayGameResultFrame();
    void finishGameResultFrame(loom::Node* node);
    void displayPropMoreStep();
    void showComboPraise(int n);
    void showResortTips();
    void showTips(loom::Sprite* sprite);
    void displayPropButton(loom::Vec2 point);
    void removePropButton();
};
