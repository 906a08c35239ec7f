// The desktop facade of the host calls. There is no host application on desktop: the player
// plays as a guest, there is no external storage, nothing can be bought with real money, and
// there are no videos or social network to share to. Each call is recorded (DesktopHost.h);
// the ones a player would miss also leave one log line. The Android build replaces this file
// with the calls into the host's classes.
#include "Platform/CppCallJava.h"

#include "Platform/DesktopHost.h"
#include "core/Director.h"
#include "core/Log.h"

#include <deque>

int gameLoginMode = 0;
int CppCallJava::eventValue = 0;

namespace {

constexpr size_t kKeptCalls = 256;

std::deque<std::string>& calls() {
    static std::deque<std::string> list;
    return list;
}

void record(std::string call) {
    auto& list = calls();
    list.push_back(std::move(call));
    while (list.size() > kKeptCalls) list.pop_front();
}

}  // namespace

std::vector<std::string> DesktopHost::recordedCalls() { return {calls().begin(), calls().end()}; }

void DesktopHost::clearRecordedCalls() { calls().clear(); }

// The host would answer an event later; on desktop nobody answers.
void CppCallJava::sendEvent(int event, int value) {
    eventValue = event;
    record("sendEvent " + std::to_string(event) + " " + std::to_string(value));
}

bool CppCallJava::canPay() { return false; }

// A purchase is answered "not available": no result comes back, so nothing is granted.
void CppCallJava::letongPay(int type) {
    record("letongPay " + std::to_string(type));
    loom::log("CppCallJava: buying product %d is not available on desktop; nothing granted", type);
}

void CppCallJava::yuanlangPay(int type) {
    record("yuanlangPay " + std::to_string(type));
    loom::log("CppCallJava: buying product %d is not available on desktop; nothing granted", type);
}

int CppCallJava::isSDExist() {
    record("isSDExist");
    return 0;
}

std::string CppCallJava::getSdCardDir() {
    record("getSdCardDir");
    return {};
}

// The analytics facade logs level reports itself; here they are only recorded.
void CppCallJava::CountLevel(int kind, const std::string& level) {
    record("CountLevel " + std::to_string(kind) + " " + level);
}

void CppCallJava::UseProp(int prop) { record("UseProp " + std::to_string(prop)); }

// The host would ask the player first and then end the program; here it ends at once.
void CppCallJava::ExitGame() {
    record("ExitGame");
    loom::Director::getInstance().end();
}

bool CppCallJava::hasSocialLogin() { return false; }

// No social network: the player stays a guest, and no login answer comes back.
void CppCallJava::loginFacebook() {
    record("loginFacebook");
    loom::log("CppCallJava: social login is not available on desktop; playing as a guest");
}

void CppCallJava::shareFacebook(const std::string& path, int n) {
    record("shareFacebook " + path + " " + std::to_string(n));
    loom::log("CppCallJava: sharing is not available on desktop; the picture stays at %s", path.c_str());
}

// No video, so no reward.
void CppCallJava::showGoogleAdsRewardedVideo() {
    record("showGoogleAdsRewardedVideo");
    loom::log("CppCallJava: rewarded videos are not available on desktop; no reward");
}
