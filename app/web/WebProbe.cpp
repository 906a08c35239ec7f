// What the page's test (app/web/test) asks of the running game, as the input scripts' scene
// checks and widget taps do on desktop: the running scene, where a button is, the move the
// hint search would make and the play scene's state line. Points are design units, y from the
// bottom edge; the test turns them into clicks on the canvas. Each answer is a string that
// stays valid until the next call.
#include "Frame/SceneMgr.h"
#include "Frame/SceneType.h"
#include "PlayGame/CandyAutoPlayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "PlayStateLine.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "ui/Helper.h"
#include "ui/Widget.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

std::string answer;

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::string points(std::initializer_list<loom::Vec2> list) {
    std::string text;
    for (loom::Vec2 p : list) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%s%.1f %.1f", text.empty() ? "" : " ", p.x, p.y);
        text += buffer;
    }
    return text;
}

} // namespace

extern "C" {

// The running scene's SceneType name; "" while none that SceneMgr built runs.
EMSCRIPTEN_KEEPALIVE const char* sugarloom_scene() {
    const SceneMgr* mgr = SceneMgr::getInstance();
    const loom::Scene* running = loom::Director::getInstance().getRunningScene();
    if (!running || running != mgr->getCurrentScene()) return give("");
    return give(std::string(sceneTypeName(mgr->getCurrentSceneType())));
}

// "x y": the centre of the touchable widget of that name a finger could press now; "" if none.
EMSCRIPTEN_KEEPALIVE const char* sugarloom_widget(const char* name) {
    const loom::ui::Widget* widget =
        loom::ui::Helper::seekTouchableWidgetByName(loom::Director::getInstance().getRunningScene(), name);
    if (!widget) return give("");
    return give(points({loom::ui::Helper::getWorldCentre(*widget)}));
}

// "x1 y1 x2 y2": the candy to drag and the neighbour to drag it onto, when the board waits
// for the player and has a move; "" otherwise.
EMSCRIPTEN_KEEPALIVE const char* sugarloom_move() {
    const CandyManager* board = CandyManager::instance;
    if (!board || !board->candyShare || !CandyAutoPlayer::isWaitingForPlayer(*board)) return give("");
    const std::optional<CandyAutoPlayer::Swap> swap = CandyAutoPlayer::chooseSwap(*board);
    if (!swap) return give("");
    return give(points({board->candyShare->getPosByIndex(swap->from), board->candyShare->getPosByIndex(swap->to)}));
}

// The play scene's state line (level, state, score, moves left, board), as --print-state.
EMSCRIPTEN_KEEPALIVE const char* sugarloom_play_state() { return give(PlayStateLine::current()); }

// "device playing", "device quiet", "silent playing" or "silent quiet": whether the sound
// device is open, and whether background music plays on it.
EMSCRIPTEN_KEEPALIVE const char* sugarloom_sound() {
    const loom::AudioEngine& audio = loom::AudioEngine::getInstance();
    return give(std::string(audio.isUsingSdlMixer() ? "device" : "silent") +
                (audio.isBackgroundMusicPlaying() ? " playing" : " quiet"));
}

} // extern "C"
