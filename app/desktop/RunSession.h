#pragma once
// What one run of the program does around its frames, the same in a window and headless: the
// input script, the recorder and the autoplay player, joined into the host's frame hooks and
// touch and key sinks. The launcher makes the host and the game; the session says how long
// the run goes, what it pictures, and, once it is over, what it reports and its exit status.
#include "CommandLine.h"
#include "PlayGame/CandyAutoPlayer.h"
#include "input/KeyCode.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/InputScript.h"
#include "platform/headless/InputScriptPlayer.h"
#include "platform/headless/RunPlan.h"
#include "platform/sdl/HostTouch.h"

#include <functional>
#include <optional>

class RunSession {
public:
    // script and recorder may be null; both must outlive the session.
    RunSession(const CommandLineOptions& options, const loom::InputScript* script, loom::InputRecorder* recorder);

    // Where the host hands touches and keys: through the recorder when recording.
    std::function<void(const loom::HostTouch&)> touchSink();
    std::function<void(loom::KeyCode)> keySink();
    // The plan of the run. Headless, a script run without --frames (and without --autoplay)
    // ends after the script's last frame. A window steps a fixed 1/60 s while a script plays
    // or a recording is made, so that the game sees the same frames as headless.
    loom::RunPlan plan() const;
    loom::FrameHooks hooks();

    // After the run, before the game is shut down: the messages of a failed script, the
    // autoplay result line, the state line; the program's exit status.
    int finish(const loom::RunResult& result);

    // The names `expect scene` accepts: the SceneType enumerators.
    static std::vector<std::string_view> sceneNames();

private:
    bool beforeFrame(long frame);
    bool afterFrame(long frame);
    // Prints the autoplay result line, and the broken rules if the board check failed; the
    // status the autoplay part of the run ends with.
    int reportAutoplay() const;
    bool pictureStillAhead(long frame) const;
    bool scriptGoesOn() const;

    const CommandLineOptions& _options;
    const loom::InputScript* _script;
    loom::InputRecorder* _recorder;
    std::optional<loom::InputScriptPlayer> _player;
    std::optional<CandyAutoPlayer> _autoplay;
};
