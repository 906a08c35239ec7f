/*
 * Turns the program's arguments into a CommandLineOptions, or into a request for the help text or
 * a one-line error. One table, kOptions, drives both directions: parse() looks each argument up
 * there and lets the entry's apply function convert and store the value, and usage() prints the
 * same entries. Checks on a single value happen in apply, through readInteger and readText; checks
 * that need several options wait for validate(), which runs after the last argument. The first
 * problem found ends the parse, so a result carries at most one message.
 */
#include "CommandLine.h"

#include <charconv>
#include <climits>
#include <set>
#include <string_view>

namespace {

// Reads a whole decimal integer in [min, max]; on failure `error` says why.
bool readInteger(std::string_view option, std::string_view text, long min, long max, long& out, std::string& error) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a leading '-' but no '+' and no blanks. The end test refuses leftovers:
    // "12x" stops at 'x'. A number too big for long still has its digits consumed, so it gets past
    // this test and receives the range message below.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
        error = std::string(option) + ": '" + std::string(text) + "' is not a whole number";
        return false;
    }
    // On overflow from_chars leaves value at 0, which may lie inside [min, max], as it does for
    // --seed; the error code has to be tested as well as the bounds.
    if (ec == std::errc::result_out_of_range || value < min || value > max) {
        error = std::string(option) + " must be between " + std::to_string(min) + " and " + std::to_string(max) +
                " (got " + std::string(text) + ")";
        return false;
    }
    // Written only on success, so after a failure the field keeps its default.
    out = value;
    return true;
}

// An empty string in the options means "not given", so an empty value such as "--input=" is
// refused here; stored, it would look as if the option had been left out.
bool readText(std::string_view option, std::string_view text, std::string& out, std::string& error) {
    if (text.empty()) {
        error = std::string(option) + " needs a non-empty value";
        return false;
    }
    out = std::string(text);
    return true;
}

// One row of the table. The views point at string literals, so they stay valid for the whole run,
// and apply is a plain function pointer, so its lambda cannot capture anything.
struct OptionEntry {
    std::string_view name;
    // Empty for a flag; otherwise the value's name in --help.
    std::string_view valueName;
    std::string_view help;
    // Stores the value (ignored for flags); false with `error` set when the value is bad.
    bool (*apply)(CommandLineOptions& options, std::string_view value, std::string& error);
};

// Every option the program knows, in the order --help lists them.
const OptionEntry kOptions[] = {
    {"--headless", "", "no window and no sound; every frame is exactly 1/60 s",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.headless = true;
         return true;
     }},
    {"--frames", "N", "stop after N frames (default: until the game ends; headless with --input: the script's end)",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         return readInteger("--frames", v, 1, LONG_MAX, o.frames, e);
     }},
    {"--screenshot", "FILE", "save a PNG of one frame, drawn by the software renderer",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         return readText("--screenshot", v, o.screenshotPath, e);
     }},
    {"--screenshot-frame", "N", "the frame --screenshot saves, counted from 1 (default: the last)",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         return readInteger("--screenshot-frame", v, 1, LONG_MAX, o.screenshotFrame, e);
     }},
    {"--seed", "S", "seed the board's random numbers with S instead of the clock",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         // Every long is a valid seed, 0 included, so the value cannot show whether one was given;
         // hasSeed records that.
         o.hasSeed = readInteger("--seed", v, LONG_MIN, LONG_MAX, o.seed, e);
         return o.hasSeed;
     }},
    {"--data-dir", "DIR", "keep the profile and settings in DIR instead of the user's data folder",
     [](CommandLineOptions& o, std::string_view v, std::string& e) { return readText("--data-dir", v, o.dataDir, e); }},
    {"--level", "N", "go straight into level N (1..185)",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         long level = 0;
         // readInteger writes a long while the field is an int; the limit of 1..185 makes the cast
         // below lossless.
         if (!readInteger("--level", v, 1, CommandLine::kLevelCount, level, e)) return false;
         o.level = static_cast<int>(level);
         return true;
     }},
    {"--level-file", "FILE", "go straight into the level written in FILE (docs/level-file.md)",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         return readText("--level-file", v, o.levelFile, e);
     }},
    {"--dump-level", "N", "print level N's record as stored in the level table and exit",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         long level = 0;
         if (!readInteger("--dump-level", v, 1, CommandLine::kLevelCount, level, e)) return false;
         o.dumpLevel = static_cast<int>(level);
         return true;
     }},
    {"--text", "", "with --dump-level: print the level as a level file that --level-file reads",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.dumpText = true;
         return true;
     }},
    {"--autoplay", "", "play the --level or --level-file level (or the first level an --input script starts) by itself; headless: stop when it ends, print the result",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.autoplay = true;
         return true;
     }},
    {"--bot", "", "like --autoplay, but the level bot weighs every possible swap for the level's goal; the result line adds mode and stars",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.bot = true;
         // Setting autoplay too lets the autoplay rules in validate() cover the bot, wherever
         // --bot stands among the arguments.
         o.autoplay = true;
         return true;
     }},
    {"--check-board", "", "with --autoplay: check the board after every frame; a broken rule ends with status 1",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.checkBoard = true;
         return true;
     }},
    {"--input", "FILE", "play the input script FILE: touches, keys, pictures, checks (docs/input-script.md)",
     [](CommandLineOptions& o, std::string_view v, std::string& e) { return readText("--input", v, o.inputPath, e); }},
    {"--record", "FILE", "write the seed and every touch and key to FILE, a script that --input replays",
     [](CommandLineOptions& o, std::string_view v, std::string& e) {
         return readText("--record", v, o.recordPath, e);
     }},
    {"--print-state", "", "at the end print the play scene's level, state, score, moves left and board",
     [](CommandLineOptions& o, std::string_view, std::string&) {
         o.printState = true;
         return true;
     }},
};

// Names must match in full, with no abbreviations. The pointer refers into the static table and is
// null for an unknown name.
const OptionEntry* findOption(std::string_view name) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Rules that tie options together, checked once every option is read.
std::string validate(const CommandLineOptions& o) {
    // The numeric options here start at 1, so 0 means that the option was not given.
    if (o.screenshotFrame > 0 && o.screenshotPath.empty()) return "--screenshot-frame needs --screenshot FILE";
    // The default picture is the last frame, which is known beforehand only when --frames sets a
    // limit.
    if (!o.screenshotPath.empty() && o.frames == 0 && o.screenshotFrame == 0) {
        return "--screenshot needs --frames N or --screenshot-frame N to know which frame to save";
    }
    if (o.level != 0 && !o.levelFile.empty()) return "--level and --level-file cannot be used together";
    if (o.dumpText && o.dumpLevel == 0) return "--text needs --dump-level N";
    if (o.autoplay && o.level == 0 && o.levelFile.empty() && o.inputPath.empty()) {
        return std::string(o.bot ? "--bot" : "--autoplay") +
               " needs --level N, --level-file FILE, or an --input script that starts a level, to know "
               "which level to play";
    }
    if (o.checkBoard && !o.autoplay) return "--check-board needs --autoplay";
    // Names the option to blame in the messages below; with both given, --bot wins.
    const std::string player = o.bot ? "--bot" : "--autoplay";
    if (o.autoplay && o.dumpLevel != 0) return player + " and --dump-level cannot be used together";
    if (!o.recordPath.empty() && o.autoplay) {
        return "--record cannot be used with " + player + ": the player's moves do not go through touches";
    }
    // Opening a recording truncates its file, so sharing the name would wipe the script. The names
    // are compared as text.
    if (!o.recordPath.empty() && o.recordPath == o.inputPath) return "--record and --input name the same file";
    // Frames count from 1, so with --frames 100 picture 100 is accepted and 101 refused. Without a
    // limit there is nothing to compare.
    if (o.frames > 0 && o.screenshotFrame > o.frames) {
        return "--screenshot-frame " + std::to_string(o.screenshotFrame) + " is after the last frame (--frames " +
               std::to_string(o.frames) + ")";
    }
    return {};
}

// The options in this result stay at their defaults; those read before the error are dropped.
CommandLine::Result failure(std::string message) {
    CommandLine::Result r;
    r.outcome = CommandLine::Outcome::Error;
    r.error = std::move(message);
    return r;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    std::set<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Help has no table entry and ends the parse at once: "--help --bad" shows the help, while
        // "--bad --help" reports the unknown option first.
        if (arg == "--help" || arg == "-h") {
            result.outcome = Outcome::ShowHelp;
            return result;
        }
        // Both "--frames 120" and "--frames=120".
        std::string_view name = arg;
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Only the first '=' splits, so "--input=a=b" gives the value "a=b".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
            hasInlineValue = true;
        }
        const OptionEntry* entry = findOption(name);
        if (!entry) {
            if (!arg.starts_with("-")) return failure("unexpected argument '" + std::string(arg) + "'");
            return failure("unknown option '" + std::string(name) + "'");
        }
        // The table's name is the key, so "--frames 3 --frames=5" counts as a repeat whichever
        // form is used.
        if (!seen.insert(entry->name).second) return failure(std::string(entry->name) + " is given more than once");

        std::string_view value;
        // hasInlineValue is tested rather than an empty inlineValue, so "--headless=" is refused
        // too.
        if (entry->valueName.empty()) {
            if (hasInlineValue) return failure(std::string(entry->name) + " takes no value");
        } else if (hasInlineValue) {
            value = inlineValue;
        } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
            // A following option means the value was left out ("--screenshot --frames 3");
            // a value that starts with "--" can still be given as --screenshot=--odd-name.
            value = args[++i];
        } else {
            // Only a leading "--" rules out the next argument as a value, so "--seed -5" works.
            return failure(std::string(entry->name) + " needs a value (" + std::string(entry->valueName) + ")");
        }
        std::string error;
        if (!entry->apply(result.options, value, error)) return failure(error);
    }
    // Waits until the loop is done because options may come in any order: --screenshot-frame may
    // precede --screenshot.
    if (std::string error = validate(result.options); !error.empty()) return failure(error);
    return result;
}

CommandLine::Result CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

std::string CommandLine::usage(const std::string& program) {
    std::string text = "Usage: " + program + " [options]\n\nSugarloom, a match-3 puzzle game.\n\nOptions:\n";
    constexpr size_t kColumn = 26;
    auto line = [&](std::string left, std::string_view help) {
        left = "  " + left;
        // Help starts at column 26 with a gap of at least two spaces. "--screenshot-frame N" takes
        // 22 characters with its indent and gets 4 spaces; a left part over 24 puts its help on
        // the next line, which also keeps the subtraction below from wrapping around.
        if (left.size() + 2 > kColumn) {
            text += left + "\n" + std::string(kColumn, ' ');
        } else {
            text += left + std::string(kColumn - left.size(), ' ');
        }
        text += std::string(help) + "\n";
    };
    for (const OptionEntry& entry : kOptions) {
        std::string left(entry.name);
        if (!entry.valueName.empty()) left += " " + std::string(entry.valueName);
        line(left, entry.help);
    }
    // Added by hand because parse() handles --help outside the table.
    line("--help", "show this text and exit");
    text += "\nAn unknown option, a bad value or a bad line of an --input script prints one message and exits\n"
            "with status 2; so does a level file that breaks its notation or a level rule, with one line per fault.\n"
            "Environment: SUGARLOOM_RESOURCES overrides the resource folder; SUGARLOOM_DATA_DIR the data folder.\n";
    return text;
}
