#include "Common/BagLayer.h"

#include "core/Ref.h"

BagLayer* BagLayer::create() { return loom::createAutoreleased<BagLayer>(); }
