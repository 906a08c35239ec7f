#pragma once
// Runs the frame: host work queued from other threads, timers and updates,
// actions, the scene switch, drawing, and the autorelease pool, in that order.
#include "core/ActionManager.h"
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "core/Scheduler.h"

#include <functional>
#include <mutex>
#include <vector>

namespace loom {

class Renderer;
class Scene;

class Director {
public:
    static Director& getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- screen ---
    // The design resolution all screen code sees; the window host shows it whole at its aspect.
    void setDesignResolutionSize(Size design) { _designSize = design; }
    Size getWinSize() const { return _designSize; }
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The window (or picture) size in pixels.
    void setFrameSize(Size pixels) { _frameSize = pixels; }
    Size getFrameSize() const { return _frameSize; }
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }
    void setClearColor(Color4B c) { _clearColor = c; }

    // The renderer draws each frame; null draws nothing. Not owned.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    // --- scenes ---
    void runWithScene(Scene* scene);
    // The new scene takes over after this frame's actions, before drawing.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }

    // --- the loop ---
    // pause() freezes timers and actions but keeps drawing.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // stopAnimation() tells the host loop to stop calling step() (the app is in the background).
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // Asks the host loop to end.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }

    // Runs exactly one frame of dt seconds.
    void step(float dt);
    // Draws the running scene as it stands, advancing nothing: a paused game's window uncovered.
    void drawScene();
    unsigned getTotalFrames() const { return _totalFrames; }
    // The number of the frame being run, counted up as step() begins: code inside frame n and
    // code between frame n and n + 1 both see n. Actions use it to start their clock at "now".
    unsigned getFrameNumber() const { return _frameNumber; }

    // The one structure other threads may touch: fn runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    Scheduler& getScheduler() { return _scheduler; }
    ActionManager& getActionManager() { return _actionManager; }

    // Runs pending main-thread work, then drops the scenes, timers and actions and clears the pool
    // (tests, shutdown).
    void reset();

private:
    Director();
    ~Director();
    void drainMainThreadQueue();
    void switchToNextScene();

    Size _designSize{720, 1280};
    Size _frameSize{720, 1280};
    double _animationInterval = 1.0 / 60;
    bool _displayStats = false;
    Color4B _clearColor{0, 0, 0, 255};
    Renderer* _renderer = nullptr;

    Scheduler _scheduler;
    ActionManager _actionManager;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;

    bool _paused = false;
    bool _animating = true;
    bool _ending = false;
    unsigned _totalFrames = 0;
    unsigned _frameNumber = 0;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace loom
