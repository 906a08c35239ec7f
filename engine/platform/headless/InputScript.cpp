/*
 * Turns the text of an input script into a list of commands, or into one error that names the
 * source and the line. load reads a file and hands its text to parse, which splits the text into
 * lines and each line into words. parse handles seed and level itself and gives an at line to a
 * fresh LineReader, which fills one InputCommand. Errors travel up as strings, where an empty
 * string means success, and the first one ends the parse and discards what was read so far. Words
 * are views into the text, so names that a command keeps are copied into its own string.
 */
#include "platform/headless/InputScript.h"

#include "input/KeyNames.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace loom {

namespace {

// The words of a line up to a comment: a word that starts with '#' ends the line.
std::vector<std::string_view> wordsOf(std::string_view line) {
    // The views point into the caller's text, which must outlive them. A # opens a comment only
    // where a word begins: 'tap a#b # note' gives the words tap and a#b. Treating \r as a blank
    // lets files with Windows line ends parse like others.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Trailing blanks bring i to the end of the line, so the length must be tested before
        // line[i] is read.
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string joined(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

bool readWhole(std::string_view word, long min, long max, long& out) {
    long value = 0;
    // from_chars takes no leading blank or plus sign and stops at the first character it cannot
    // use, so the test on end is what refuses '12x'. A number too large for long sets ec. out is
    // written only on success.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool readCoordinate(std::string_view word, float& out) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads inf and nan as floats, so isfinite has to turn them away before they
    // become a position.
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Reads one line into `script`'s parts; an empty return means the line is good.
class LineReader {
public:
    LineReader(std::vector<std::string_view> words, int line, const std::vector<std::string_view>& sceneNames)
        : _words(std::move(words)), _line(line), _sceneNames(sceneNames) {}

    // Checks the frame, then branches on the verb. Each branch counts the words left before it
    // takes any, since point and the _words[_next++] reads do no bounds check of their own. After
    // an error the command may be half filled, so the caller must drop it.
    std::string readCommand(InputCommand& command) {
        command.line = _line;
        long frame = 0;
        if (_words.size() < 3) return "'at' needs a frame and a command, e.g. 'at 10 tap 360 640'";
        // The upper bound leaves room for the frames a tap or drag adds: 1'000'000'000 + 5 still
        // fits a 32-bit long.
        if (!readWhole(_words[1], 1, InputScript::kMaxFrame, frame)) {
            return "the frame '" + std::string(_words[1]) + "' is not a whole number from 1 to " +
                   std::to_string(InputScript::kMaxFrame);
        }
        command.frame = frame;
        const std::string_view verb = _words[2];
        // Words 0 to 2 are 'at', the frame and the verb, so the arguments begin at index 3.
        _next = 3;
        using Kind = InputCommand::Kind;
        if (verb == "tap") {
            // The number of arguments picks the kind of tap. A single one is taken as a widget
            // name even if it looks like a number: 'tap 360' asks for a widget called 360.
            if (remaining() == 1) {
                command.kind = Kind::TapWidget;
                command.text = std::string(_words[_next++]);
                return finished(verb);
            }
            if (remaining() != 2) return "tap needs X Y or a widget name";
            command.kind = Kind::Tap;
            if (std::string e = point(command.point); !e.empty()) return e;
            return finished(verb);
        }
        if (verb == "drag") {
            command.kind = Kind::Drag;
            if (remaining() != 4) return "drag needs X1 Y1 X2 Y2";
            if (std::string e = point(command.point); !e.empty()) return e;
            if (std::string e = point(command.to); !e.empty()) return e;
            return finished(verb);
        }
        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
            command.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : verb == "up" ? Kind::Up : Kind::Cancel;
            if (remaining() != 2) return std::string(verb) + " needs X Y";
            if (std::string e = point(command.point); !e.empty()) return e;
            return finished(verb);
        }
        if (verb == "key") {
            command.kind = Kind::Key;
            if (remaining() != 1) return "key needs a key name (" + joined(keyNames()) + ")";
            const std::string_view name = _words[_next++];
            std::optional<KeyCode> key = keyCodeForName(name);
            if (!key) return "unknown key '" + std::string(name) + "' (known: " + joined(keyNames()) + ")";
            command.key = *key;
            return finished(verb);
        }
        if (verb == "shot") {
            command.kind = Kind::Shot;
            if (remaining() != 1) return "shot needs one file name (without spaces)";
            command.text = std::string(_words[_next++]);
            return finished(verb);
        }
        if (verb == "expect") {
            command.kind = Kind::ExpectScene;
            // The count is tested first, so _words[_next] is read only when it exists.
            if (remaining() != 2 || _words[_next] != "scene") return "expect needs 'scene NAME'";
            const std::string_view name = _words[_next + 1];
            _next += 2;
            // An unknown scene name is refused while parsing, so a misspelt check is reported at
            // once and not only when its frame comes.
            if (std::find(_sceneNames.begin(), _sceneNames.end(), name) == _sceneNames.end()) {
                return "unknown scene '" + std::string(name) + "' (known: " + joined(_sceneNames) + ")";
            }
            command.text = std::string(name);
            return finished(verb);
        }
        return "unknown command '" + std::string(verb) + "' (known: tap, drag, down, move, up, cancel, key, shot, "
               "expect)";
    }

private:
    size_t remaining() const { return _words.size() - _next; }

    // Reads x, then y, and moves _next past both, so that a drag can call it twice in a row. The
    // caller must have made sure that two words are left.
    std::string point(Vec2& out) {
        for (float* c : {&out.x, &out.y}) {
            const std::string_view word = _words[_next++];
            if (!readCoordinate(word, *c)) return "'" + std::string(word) + "' is not a number";
        }
        return {};
    }

    std::string finished(std::string_view verb) const {
        if (remaining() == 0) return {};
        return "unexpected '" + std::string(_words[_next]) + "' after " + std::string(verb);
    }

    std::vector<std::string_view> _words;
    int _line;
    // Held by reference, so the list must outlive the reader; parse keeps each reader for one line
    // only.
    const std::vector<std::string_view>& _sceneNames;
    // Index of the first word not yet taken. It must not pass the end of _words, or the unsigned
    // subtraction in remaining would wrap round to a huge count.
    size_t _next = 0;
};

} // namespace

InputScript::ParseResult InputScript::parse(std::string_view text, const std::string& sourceName,
                                            const std::vector<std::string_view>& sceneNames) {
    InputScript script;
    script._sourceName = sourceName;
    // Leaves the result's script empty, which is how a caller tells a failure from a success.
    auto failure = [&sourceName](int line, const std::string& what) {
        ParseResult r;
        r.error = sourceName + ":" + std::to_string(line) + ": " + what;
        return r;
    };
    int lineNumber = 0;
    size_t start = 0;
    // A text that ends in a newline gets one more, empty line here, which is skipped below. start
    // becomes end + 1, so after the last line it lies past text.size() and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string_view> words = wordsOf(line);
        if (words.empty()) continue;

        if (words[0] == "seed" || words[0] == "level") {
            const bool isSeed = words[0] == "seed";
            // Lines count from 1, so 0 means that the directive has not been seen yet. Both
            // directives may stand anywhere in the text, even after at lines.
            const int earlier = isSeed ? script._seedLine : script._levelLine;
            if (earlier != 0) {
                return failure(lineNumber, std::string(words[0]) + " is given twice (first on line " +
                                               std::to_string(earlier) + ")");
            }
            long value = 0;
            const long min = isSeed ? LONG_MIN : 1;
            // The level is stored as an int, so this bound keeps the cast below from changing the
            // value. A seed may use the whole range of long, negative numbers included.
            const long max = isSeed ? LONG_MAX : INT32_MAX;
            if (words.size() != 2 || !readWhole(words[1], min, max, value)) {
                return failure(lineNumber, isSeed ? "seed needs one whole number" : "level needs one level number");
            }
            if (isSeed) {
                script._seed = value;
                script._seedLine = lineNumber;
            } else {
                script._level = static_cast<int>(value);
                script._levelLine = lineNumber;
            }
            continue;
        }
        if (words[0] != "at") {
            return failure(lineNumber, "a line starts with 'at N', 'seed' or 'level', not '" + std::string(words[0]) + "'");
        }
        InputCommand command;
        LineReader reader(std::move(words), lineNumber, sceneNames);
        if (std::string error = reader.readCommand(command); !error.empty()) return failure(lineNumber, error);
        script._commands.push_back(std::move(command));
    }
    ParseResult r;
    r.script = std::move(script);
    return r;
}

InputScript::ParseResult InputScript::load(const std::string& path, const std::vector<std::string_view>& sceneNames) {
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        ParseResult r;
        r.error = path + ": cannot read the input script";
        return r;
    }
    // The path doubles as the source name, so a parse error reads PATH:LINE: message.
    return parse(text.str(), path, sceneNames);
}

long InputScript::lastFrame() const {
    long last = 0;
    for (const InputCommand& c : _commands) {
        long end = c.frame;
        // These ends must agree with the frames InputScriptPlayer schedules: a tap at 30 ends at
        // 31, a drag at 50 ends at 50 + 4 + 1 = 55. Commands need not be written in frame order,
        // so the maximum is taken over the whole list.
        if (c.kind == InputCommand::Kind::Tap || c.kind == InputCommand::Kind::TapWidget) end = c.frame + 1;
        if (c.kind == InputCommand::Kind::Drag) end = c.frame + kDragMoves + 1;
        last = std::max(last, end);
    }
    return last;
}

std::string InputScript::where(const InputCommand& command) const {
    return _sourceName + ":" + std::to_string(command.line);
}

} // namespace loom
