#include "Platform/UmengSdk.h"

#include "core/Log.h"

void UmengSdk::startLevel(int level) { loom::log("UmengSdk (placeholder): startLevel %d", level); }

void UmengSdk::finishLevel(int level) { loom::log("UmengSdk (placeholder): finishLevel %d", level); }

void UmengSdk::failLevel(int level) { loom::log("UmengSdk (placeholder): failLevel %d", level); }

void UmengSdk::beginScene(const char* name) { loom::log("UmengSdk (placeholder): beginScene %s", name); }

void UmengSdk::endScene(const char* name) { loom::log("UmengSdk (placeholder): endScene %s", name); }
