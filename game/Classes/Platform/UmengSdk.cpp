#include "Platform/UmengSdk.h"

#include "core/Log.h"

void UmengSdk::startLevel(int level) { loom::log("UmengSdk (placeholder): startLevel %d", level); }

void UmengSdk::finishLevel(int level) { loom::log("UmengSdk (placeholder): finishLevel %d", level); }

void UmengSdk::failLevel(int level) { loom::log("UmengSdk (placeholder): failLevel %d", level); }
