#pragma once
// What the host application tells the game, on the host's own threads: a purchase went
// through, a video was watched, a gift code was accepted, the user's id, the social login
// succeeded, the player confirmed the exit. Each call here only queues its effect for the main
// thread, where it runs at the start of the next frame, before the scenes update; none of them
// touches the game's state on the calling thread.
//
// The host may call at any time, also before the game has started or after it has ended. The
// program that runs the frame loop opens the callbacks once the game runs and closes them
// before it takes the game down; a callback while they are closed, or one whose effect comes
// due after the exit, does nothing but say so in one log line.
//
// Host texts arrive already converted to UTF-8; an absent text (the host passed null) is
// std::nullopt.
#include <functional>
#include <optional>
#include <string>

class HostCallbacks {
public:
    HostCallbacks() = delete;

    static void open();
    static void close();
    static bool isOpen();

    // The purchase in flight succeeded (gameSdk::payResult grants it).
    static void payResult();
    // The host's answer to CppCallJava::sendEvent; no event the game sends asks for anything.
    static void payScucess();
    static void payFailed();
    // The player confirmed the exit: the main loop ends.
    static void exitGame();
    // A rewarded video was watched: +100 coins.
    static void adsCoin();
    // A gift code was accepted: +3 of items 4, 5 and 6, each posting "CandBuySuccee".
    static void giftCodeAccepted(std::optional<std::string> code);
    // The user id list of the purchases becomes this one text.
    static void setUserId(std::optional<std::string> id);
    // The payment provider's tactics text; it is only logged.
    static void setPayTactics(std::optional<std::string> text);
    // The social login succeeded: logged-in mode, and the login's sink hears of it.
    static void loginSuccess();

    static constexpr int kVideoCoins = 100;
    static constexpr int kGiftCodeCount = 3;
    static constexpr const char* kGiftCodeNotice = "CandBuySuccee";

private:
    static void queue(const char* name, std::function<void()> effect);
};
