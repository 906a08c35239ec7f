#include "Platform/UmengSdk.h"

#include "Platform/CppCallJava.h"
#include "core/Log.h"

#include <string>

namespace {
std::string levelName(int level) { return "Level_" + std::to_string(level); }
}  // namespace

// Each level report is also a log line, so that a run shows (and a test can count) them.
void UmengSdk::startLevel(int level) {
    loom::log("UmengSdk: startLevel %d", level);
    CppCallJava::CountLevel(0, levelName(level));
}
void UmengSdk::failLevel(int level) {
    loom::log("UmengSdk: failLevel %d", level);
    CppCallJava::CountLevel(1, levelName(level));
}
void UmengSdk::finishLevel(int level) {
    loom::log("UmengSdk: finishLevel %d", level);
    CppCallJava::CountLevel(2, levelName(level));
}

void UmengSdk::useProp(int prop, int, double) {
    if (prop >= 7 && prop <= 11) CppCallJava::UseProp(prop);
}

void UmengSdk::beginScene(const char*) {}
void UmengSdk::endScene(const char*) {}
void UmengSdk::payCoin(double, int, double) {}
void UmengSdk::payProp(int, int, double) {}
