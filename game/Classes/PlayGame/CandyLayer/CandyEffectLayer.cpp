#include "PlayGame/CandyLayer/CandyEffectLayer.h"

#include "core/Ref.h"

CandyEffectLayer* CandyEffectLayer::create() { return loom::createAutoreleased<CandyEffectLayer>(); }

void CandyEffectLayer::displayExchangeCandyEffect(CandyIndex) {}
void CandyEffectLayer::displaySingleNormalDispelEffect(CandyIndex) {}
void CandyEffectLayer::displayExplosionDispelEffect(CandyIndex) {}
void CandyEffectLayer::displayBombDispelEffect(CandyIndex) {}
void CandyEffectLayer::displayHorizonDispelEffect(CandyIndex, CandyColor) {}
void CandyEffectLayer::displayVerticalDispelEffect(CandyIndex, CandyColor) {}
void CandyEffectLayer::displayComSSEffect(CandyIndex, CandyColor, CandyColor) {}
void CandyEffectLayer::displayColorLaunch(CandyIndex) {}
void CandyEffectLayer::displayColorTarget(CandyIndex) {}
void CandyEffectLayer::displayRouleteeMakeStrip(CandyIndex) {}
void CandyEffectLayer::displayRouleteeMakeBomb(CandyIndex) {}
void CandyEffectLayer::displayRouleteeMakeColor(CandyIndex) {}
void CandyEffectLayer::displayBreakLicorices(CandyIndex) {}
void CandyEffectLayer::displayBreakCream(CandyIndex) {}
void CandyEffectLayer::displayBreakLock(CandyIndex) {}
void CandyEffectLayer::displayBreakChocolate(CandyIndex) {}
void CandyEffectLayer::displayBreakJelly(CandyIndex, int) {}
void CandyEffectLayer::displayPortalIn(CandyIndex) {}
void CandyEffectLayer::displayPortalOut(CandyIndex) {}
void CandyEffectLayer::displayPropCrush(CandyIndex) {}

void CandyEffectLayer::displayComBBEffect(CandyIndex, std::function<void()> callback) {
    if (callback) callback();
}

void CandyEffectLayer::displayComSBEffect(CandyIndex, std::function<void()> callback) {
    if (callback) callback();
}

void CandyEffectLayer::displayComCCEffect(std::function<void()> callback) {
    if (callback) callback();
}

void CandyEffectLayer::displayColorFire(CandyIndex, CandyIndex) {}
void CandyEffectLayer::displayExplosionBombEffect() {}
void CandyEffectLayer::displayCollectAction(CandyIndex&, int) {}
void CandyEffectLayer::displayUseStepToStrip() {}
void CandyEffectLayer::displayBonusTime() {}
void CandyEffectLayer::displayTargetEffect() {}
void CandyEffectLayer::displayScoreBarEffect(loom::Vec2) {}
void CandyEffectLayer::displayCountTime() {}
void CandyEffectLayer::displayGameResultFrame() {}
void CandyEffectLayer::finishGameResultFrame(loom::Node*) {}
void CandyEffectLayer::displayPropMoreStep() {}
void CandyEffectLayer::showComboPraise(int) {}
void CandyEffectLayer::showResortTips() {}
void CandyEffectLayer::showTips(loom::Sprite*) {}
void CandyEffectLayer::displayPropButton(loom::Vec2) {}
void CandyEffectLayer::removePropButton() {}
