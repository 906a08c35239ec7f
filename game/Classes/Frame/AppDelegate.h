#pragma once
// The game's entry: the host calls these when the application has finished launching, goes
// to the background and comes back.

struct LaunchOptions {
    // Non-zero: start straight in the play scene of this level: 1..185, or the level table's
    // level-file slot when a level file has filled it.
    int level = 0;
    // When set, the board's random generator is seeded with `seed` instead of the clock.
    bool hasSeed = false;
    long seed = 0;
    // The host runs without a window or sound; start-up itself is the same.
    bool headless = false;
};

class AppDelegate {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr double kFrameInterval = 1.0 / 60;

    explicit AppDelegate(LaunchOptions options);

    // The start-up sequence; true when a first scene is running.
    bool applicationDidFinishLaunching();
    // Stops the frame loop's animation and pauses the background music.
    void applicationDidEnterBackground();
    // Restarts the frame loop's animation and resumes the background music.
    void applicationWillEnterForeground();

    const LaunchOptions& getLaunchOptions() const { return _options; }

private:
    // The first scene: the login screen, or the play scene of the level asked for.
    void showFirstScene();

    LaunchOptions _options;
};
