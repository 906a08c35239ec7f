#pragma once
// A text script of input for a run, one command a line (the format is in docs/input-script.md):
//
//   seed 42                      the board's seed, applied before the first scene
//   level 6                      the level to start in, applied before the first scene
//   at 30 tap 360 640            a touch down at frame 30 and up at frame 31
//   at 40 tap ButtonPause        the same at the centre of the touchable widget of that name
//   at 50 drag 100 300 176 300   down at 50, kDragMoves moves, up the frame after them
//   at 60 down 10 20             the low-level steps a recording is made of: down, move, up, cancel
//   at 70 key back               a key (names in input/KeyNames.cpp)
//   at 80 shot board.png         a PNG of frame 80
//   at 90 expect scene ScenePlayGame
//
// Points are design units of the 720 x 1280 screen, x from the left and y from the bottom,
// as the engine's design space counts them. Frame k is the k-th Director::step of the run.
// The whole text is parsed before anything runs; the first bad line is the error.
#include "core/Geometry.h"
#include "input/KeyCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loom {

struct InputCommand {
    enum class Kind { Down, Move, Up, Cancel, Tap, TapWidget, Drag, Key, Shot, ExpectScene };

    Kind kind = Kind::Tap;
    long frame = 0;
    // The line it was written on, counted from 1.
    int line = 0;
    // Tap, Drag (from), Down, Move, Up, Cancel.
    Vec2 point;
    // Drag only.
    Vec2 to;
    // TapWidget: the widget's name; Shot: the file; ExpectScene: the scene's name.
    std::string text;
    KeyCode key = KeyCode::None;

    bool operator==(const InputCommand&) const = default;
};

class InputScript {
public:
    // The moves of a drag: down at N, one move per frame at N+1 .. N+DragMoves in even steps
    // ending on the end point, up there at N+DragMoves+1.
    static constexpr int kDragMoves = 4;
    // The largest frame a command may name (a tap or drag then ends a few frames later).
    static constexpr long kMaxFrame = 1'000'000'000;

    struct ParseResult;

    // `sourceName` names the text in messages (the file's path). `sceneNames` are the names
    // `expect scene` accepts.
    static ParseResult parse(std::string_view text, const std::string& sourceName,
                             const std::vector<std::string_view>& sceneNames);
    // Reads the file and parses it; a file that cannot be read is the error.
    static ParseResult load(const std::string& path, const std::vector<std::string_view>& sceneNames);

    const std::vector<InputCommand>& commands() const { return _commands; }
    const std::optional<long>& seed() const { return _seed; }
    const std::optional<int>& level() const { return _level; }
    // The lines of the seed and level directives (0 when absent), for messages.
    int seedLine() const { return _seedLine; }
    int levelLine() const { return _levelLine; }
    const std::string& sourceName() const { return _sourceName; }

    // The last frame any command acts in (a tap's up, a drag's up); 0 without commands.
    long lastFrame() const;
    // "FILE:LINE" of a command, for messages.
    std::string where(const InputCommand& command) const;

private:
    std::string _sourceName;
    std::vector<InputCommand> _commands;
    std::optional<long> _seed;
    std::optional<int> _level;
    int _seedLine = 0;
    int _levelLine = 0;
};

struct InputScript::ParseResult {
    std::optional<InputScript> script;
    // "FILE:LINE: what is wrong" when script is empty.
    std::string error;
};

} // namespace loom
