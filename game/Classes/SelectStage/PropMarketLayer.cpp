#include "SelectStage/PropMarketLayer.h"

#include "core/Ref.h"

PropMarketLayer* PropMarketLayer::create() { return loom::createAutoreleased<PropMarketLayer>(); }
