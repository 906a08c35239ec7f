#include "RunSession.h"

#include "Frame/SceneMgr.h"
#include "Frame/SceneType.h"
#include "PlayStateLine.h"
#include "core/Director.h"
#include "input/KeyboardDispatcher.h"
#include "platform/headless/HeadlessRunner.h"
#include "ui/Helper.h"

#include <algorithm>
#include <cstdio>

namespace {

void deliverKey(loom::KeyCode key) { loom::KeyboardDispatcher::getInstance().handleKeyReleased(key); }

// The running scene by its SceneType name; empty when it is not a scene SceneMgr built (none
// runs yet).
std::string runningSceneName() {
    const SceneMgr* mgr = SceneMgr::getInstance();
    const loom::Scene* running = loom::Director::getInstance().getRunningScene();
    if (!running || running != mgr->getCurrentScene()) return {};
    return std::string(sceneTypeName(mgr->getCurrentSceneType()));
}

std::optional<loom::Vec2> touchableWidgetCentre(const std::string& name) {
    const loom::ui::Widget* widget =
        loom::ui::Helper::seekTouchableWidgetByName(loom::Director::getInstance().getRunningScene(), name);
    if (!widget) return std::nullopt;
    return loom::ui::Helper::getWorldCentre(*widget);
}

// What a script reaches in the running game.
loom::ScriptServices gameServices(std::function<void(const loom::HostTouch&)> touch,
                                  std::function<void(loom::KeyCode)> key) {
    return {std::move(touch), std::move(key), touchableWidgetCentre, runningSceneName};
}

} // namespace

RunSession::RunSession(const CommandLineOptions& options, const loom::InputScript* script,
                       loom::InputRecorder* recorder)
    : _options(options), _script(script), _recorder(recorder) {
    if (_script) _player.emplace(*_script, gameServices(touchSink(), keySink()));
    if (_options.autoplay) {
        _autoplay.emplace();
        _autoplay->setCheckBoard(_options.checkBoard);
        // Unseeded, the board differs from run to run anyway.
        if (_options.bot) _autoplay->useLevelBot(_options.hasSeed ? _options.seed : 0);
    }
}

std::vector<std::string_view> RunSession::sceneNames() {
    std::vector<std::string_view> names;
    for (const SceneTypeName& entry : kSceneTypeNames) names.push_back(entry.name);
    return names;
}

std::function<void(const loom::HostTouch&)> RunSession::touchSink() {
    if (_recorder) return _recorder->touchSink(loom::deliverToTouchDispatcher);
    return loom::deliverToTouchDispatcher;
}

std::function<void(loom::KeyCode)> RunSession::keySink() {
    if (_recorder) return _recorder->keySink(deliverKey);
    return deliverKey;
}

loom::RunPlan RunSession::plan() const {
    loom::RunPlan plan;
    plan.frames = _options.frames;
    // Headless, a script decides how long the run is, also when the player plays a level in it.
    if (plan.frames == 0 && _options.headless && _script && (!_options.autoplay || _options.level == 0))
        plan.frames = _script->lastFrame();
    plan.screenshotPath = _options.screenshotPath;
    plan.screenshotFrame = _options.screenshotFrame;
    if (_player) plan.pictures = _player->pictures();
    if (!_options.headless && (_script || _recorder)) plan.fixedFrameTime = loom::HeadlessRunner::kFrameTime;
    return plan;
}

loom::FrameHooks RunSession::hooks() {
    return {[this](long frame) { return beforeFrame(frame); }, [this](long frame) { return afterFrame(frame); }};
}

bool RunSession::beforeFrame(long frame) { return !_player || _player->beforeFrame(frame); }

bool RunSession::afterFrame(long frame) {
    if (_recorder) _recorder->frameStepped(frame);
    if (_player && !_player->afterFrame(frame)) return false;
    if (!_autoplay) return true;
    const bool wasOver = _autoplay->isLevelOver();
    // Once the level is over the player stops watching, so its result keeps the frame it ended on.
    if (!_autoplay->isDone()) _autoplay->afterFrame();
    if (_options.headless) return !_autoplay->isDone() || pictureStillAhead(frame) || scriptGoesOn();
    // In a window the level's end leaves the result dialog on screen; a broken board rule
    // closes the window.
    if (_autoplay->isLevelOver() && !wasOver) {
        std::printf("%s\n", _autoplay->resultLine().c_str());
        std::fflush(stdout);
    }
    return !_autoplay->isBoardBroken();
}

// Headless, the run ends with the level, unless a picture of a later frame (the result dialog,
// say) is still to be taken; a broken board ends it at once.
bool RunSession::pictureStillAhead(long frame) const {
    return !_autoplay->isBoardBroken() && frame < plan().lastPictureFrame();
}

// A script that walked into the level itself (no --level) goes on after it: through the result
// dialog to wherever it leads.
bool RunSession::scriptGoesOn() const { return !_autoplay->isBoardBroken() && _script && _options.level == 0; }

int RunSession::reportAutoplay() const {
    std::printf("%s\n", _autoplay->resultLine().c_str());
    std::fflush(stdout);
    if (!_autoplay->isBoardBroken()) return 0;
    for (const std::string& problem : _autoplay->getBoardProblems()) {
        std::fprintf(stderr, "sugarloom: board check failed in frame %ld: %s\n", _autoplay->getBoardProblemFrame(),
                     problem.c_str());
    }
    return 1;
}

int RunSession::finish(const loom::RunResult& result) {
    int status = result.succeeded ? 0 : 1;
    if (_player) {
        std::vector<std::string> failures;
        if (!_player->error().empty()) {
            failures.push_back(_player->error());
        } else {
            failures = _player->checksNotReached(result.framesRun);
        }
        for (const std::string& failure : failures) std::fprintf(stderr, "sugarloom: %s\n", failure.c_str());
        if (!failures.empty()) status = 1;
    }
    if (_autoplay) {
        // A window has printed the line already when the level ended.
        if (_options.headless || !_autoplay->isLevelOver() || _autoplay->isBoardBroken()) {
            status = std::max(status, reportAutoplay());
        }
    }
    if (_recorder) _recorder->writeEnd(result.framesRun, runningSceneName());
    if (_recorder && !_recorder->isGood()) {
        std::fprintf(stderr, "sugarloom: the recording %s could not be written in full\n", _options.recordPath.c_str());
        status = 1;
    }
    if (_options.printState) {
        std::printf("%s\n", PlayStateLine::current().c_str());
        std::fflush(stdout);
    }
    return status;
}
