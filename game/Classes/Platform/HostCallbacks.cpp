/*
 * Carries the host's calls over to the main thread. Each host event becomes a closure that owns
 * the texts it needs and goes through queue(), which tests the open flag on the calling thread and
 * again when the closure runs. Because of the second test, close() also stops effects that are
 * already waiting.
 */
#include "Platform/HostCallbacks.h"

#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/HostText.h"
#include "Platform/MissionFaceBook.h"
#include "Platform/gameSdk.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

#include <atomic>

namespace {

// Whether the game runs and takes host callbacks: read on the host's threads, so atomic.
std::atomic<bool>& opened() {
    // A function-local static can be used from the first call on, so even a very early callback
    // reads a proper false.
    static std::atomic<bool> flag{false};
    return flag;
}

// The quotes keep an absent text apart from a real one: no text gives null, an empty text gives
// "", and the word itself gives "null".
std::string shown(const std::optional<std::string>& text) {
    return text ? "\"" + HostText::forLog(*text) + "\"" : std::string("null");
}

}  // namespace

void HostCallbacks::open() { opened().store(true); }
void HostCallbacks::close() { opened().store(false); }
bool HostCallbacks::isOpen() { return opened().load(); }

// The closure keeps `name` as a bare pointer until a later frame, so pass a string literal or
// something that lives as long.
void HostCallbacks::queue(const char* name, std::function<void()> effect) {
    if (!isOpen()) {
        loom::log("HostCallbacks: %s came while the game is not running; ignored", name);
        return;
    }
    loom::Director::getInstance().runOnMainThread([name, effect = std::move(effect)] {
        // The game may have ended between the call and this frame.
        if (!isOpen() || loom::Director::getInstance().isEnding()) {
            loom::log("HostCallbacks: %s came after the exit; ignored", name);
            return;
        }
        effect();
    });
}

void HostCallbacks::payResult() {
    queue("payResult", [] { gameSdk::getInstance()->payResult(); });
}

// The only event the game sends is the online check (9), which asks for nothing back.
void HostCallbacks::payScucess() {
    queue("PayScucess", [] { (void)CppCallJava::eventValue; });
}

// Nothing to undo, but going through queue() still logs a call that comes while the game is
// closed.
void HostCallbacks::payFailed() {
    queue("PayFailed", [] {});
}

void HostCallbacks::exitGame() {
    queue("ExitGame", [] { loom::Director::getInstance().end(); });
}

void HostCallbacks::adsCoin() {
    queue("AdsCoin", [] { UserInfo::getInstance()->changePropNum(UserInfo::PropCoin, kVideoCoins); });
}

void HostCallbacks::giftCodeAccepted(std::optional<std::string> code) {
    queue("getDuiHuanGoods", [code = std::move(code)] {
        loom::log("HostCallbacks: gift code %s accepted", shown(code).c_str());
        // One code gives 3 of each of three items, 9 in all, with a notice right after each item's
        // change.
        for (int id : {UserInfo::PropColorfulIn, UserInfo::PropMoreTime, UserInfo::PropResort}) {
            UserInfo::getInstance()->changePropNum(id, kGiftCodeCount);
            loom::NotificationCenter::getInstance().postNotification(kGiftCodeNotice);
        }
    });
}

void HostCallbacks::setUserId(std::optional<std::string> id) {
    queue("setSdkAndUserID", [id = std::move(id)] {
        // Only an absent id is refused; an empty text is not null and goes on to initID().
        if (!id) {
            loom::log("HostCallbacks: the host gave no user id; the old one stays");
            return;
        }
        gameSdk::getInstance()->initID(*id);
    });
}

void HostCallbacks::setPayTactics(std::optional<std::string> text) {
    queue("setSdkAndPayTactics", [text = std::move(text)] {
        loom::log("HostCallbacks: pay tactics %s", shown(text).c_str());
    });
}

void HostCallbacks::loginSuccess() {
    queue("LoginSuccess", [] {
        // Set before the request, so that code run by Req_Access_token() already finds the
        // logged-in mode.
        gameLoginMode = 1;
        MissionFaceBook::getInstace()->Req_Access_token("", "");
    });
}
