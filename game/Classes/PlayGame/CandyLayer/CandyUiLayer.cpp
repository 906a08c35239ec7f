#include "PlayGame/CandyLayer/CandyUiLayer.h"

#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "core/Ref.h"

CandyUiLayer* CandyUiLayer::create() { return loom::createAutoreleased<CandyUiLayer>(); }

void CandyUiLayer::setScoreNum(int) {}
void CandyUiLayer::setStepNum(int) {}
void CandyUiLayer::seTargetNum() {}
void CandyUiLayer::updatePropNum() {}
void CandyUiLayer::updateCoinNum() {}
void CandyUiLayer::initStepNum() {}
// Placeholder: there is no HUD to animate, so its intro ends at once and the level goes on to
// the target banner, as the real HUD does when its animation has finished.
void CandyUiLayer::doUiAnimation() {
    CandyManager* mgr = CandyManager::instance;
    if (mgr && mgr->candyStatesMgr && mgr->candyStatesMgr->getCurrentState() == StateUiIntro)
        mgr->candyStatesMgr->setCurrentState(StateTargetIntro);
}
bool CandyUiLayer::uiButtonUseProp(int) { return false; }
void CandyUiLayer::finishUseProp(loom::Ref*) {}
void CandyUiLayer::setPropButtonLively(bool) {}
void CandyUiLayer::displayTargetItemAction() {}
loom::Vec2 CandyUiLayer::getTargetItemPos(int) const { return {}; }
loom::Vec2 CandyUiLayer::getStepNumPos() const { return {}; }
loom::Rect CandyUiLayer::getTargetRect() const { return {}; }

int CandyUiLayer::selectedPropType = 0;
int CandyUiLayer::selectedPropButton = 0;
bool CandyUiLayer::usingPropFlag = false;
