#include "Cover/SettingLayer.h"

#include "core/Ref.h"

SettingLayer* SettingLayer::create() { return loom::createAutoreleased<SettingLayer>(); }
