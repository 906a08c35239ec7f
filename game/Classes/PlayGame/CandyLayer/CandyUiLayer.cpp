#include "PlayGame/CandyLayer/CandyUiLayer.h"

#include "core/Ref.h"

CandyUiLayer* CandyUiLayer::create() { return loom::createAutoreleased<CandyUiLayer>(); }

void CandyUiLayer::setScoreNum(int) {}
void CandyUiLayer::setStepNum(int) {}
void CandyUiLayer::seTargetNum() {}
void CandyUiLayer::updatePropNum() {}
void CandyUiLayer::updateCoinNum() {}
void CandyUiLayer::initStepNum() {}
void CandyUiLayer::doUiAnimation() {}
bool CandyUiLayer::uiButtonUseProp(int) { return false; }
void CandyUiLayer::finishUseProp(loom::Ref*) {}
void CandyUiLayer::setPropButtonLively(bool) {}
void CandyUiLayer::displayTargetItemAction() {}
loom::Vec2 CandyUiLayer::getTargetItemPos(int) const { return {}; }
loom::Vec2 CandyUiLayer::getStepNumPos() const { return {}; }
loom::Rect CandyUiLayer::getTargetRect() const { return {}; }
