#include "Common/SignLayer.h"

#include "core/Ref.h"

SignLayer* SignLayer::create() { return loom::createAutoreleased<SignLayer>(); }
