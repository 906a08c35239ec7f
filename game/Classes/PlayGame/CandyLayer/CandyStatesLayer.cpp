#include "PlayGame/CandyLayer/CandyStatesLayer.h"

#include "core/Ref.h"

CandyStatesLayer* CandyStatesLayer::create() { return loom::createAutoreleased<CandyStatesLayer>(); }

void CandyStatesLayer::layerAppear(float) {}
void CandyStatesLayer::layerDisappear(float) {}
void CandyStatesLayer::reLive() {}
void CandyStatesLayer::displayLightStar() {}
