/*
 * Holds one running scene and at most one pending scene. While a scene runs, a replacement request
 * only stores the new one; step() switches after timers and actions have run, not in the middle of
 * one.
 */
#include "core/Director.h"

#include "core/AutoreleasePool.h"
#include "core/Renderer.h"
#include "core/Scene.h"

namespace loom {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() = default;

Director::~Director() {
    // Scenes still alive at exit are dropped without onExit: nothing runs any more.
    _nextScene.reset();
    _runningScene.reset();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    // A second request in the same frame overwrites the first, whose scene then never enters.
    _nextScene = scene;
}

void Director::switchToNextScene() {
    if (!_nextScene) return;
    // The local reference keeps the old scene alive through its exit calls, during which
    // getRunningScene() already returns the new one.
    RefPtr<Scene> old = std::move(_runningScene);
    _runningScene = std::move(_nextScene);
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::runOnMainThread(std::function<void()> fn) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back(std::move(fn));
}

void Director::drainMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_queueMutex);
        // Swapping under the lock lets the functions run without it, so one may call
        // runOnMainThread() without deadlock; what it queues waits for the next drain.
        work.swap(_queue);
    }
    for (auto& fn : work) fn();
}

void Director::step(float dt) {
    ++_frameNumber;
    drainMainThreadQueue();
    if (!_paused) {
        _scheduler.update(dt);
        // Actions get scaled time: dt 0.02 at time scale 0.5 advances them by 0.01.
        _actionManager.update(dt * _scheduler.getTimeScale());
    }
    // Outside the pause check, so a scene replaced while paused still takes over.
    switchToNextScene();
    drawScene();
    AutoreleasePool::getInstance().clear();
    ++_totalFrames;
}

void Director::drawScene() {
    if (!_renderer) return;
    _renderer->beginFrame(_clearColor);
    if (_runningScene) _runningScene->visit(*_renderer, AffineTransform::identity());
    _renderer->endFrame();
}

void Director::reset() {
    drainMainThreadQueue();
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene.reset();
    _nextScene.reset();
    _actionManager.removeAll();
    _scheduler.unscheduleAll();
    AutoreleasePool::getInstance().clear();
    _paused = false;
    _animating = true;
    _ending = false;
    _totalFrames = 0;
    _frameNumber = 0;
}

} // namespace loom
