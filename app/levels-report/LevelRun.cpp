/*
 * Turns one bot run into a LevelRun and back into text, from a result line of key=value words or a
 * comma-separated row. Both readers cut the text with split, pass the pieces through number and
 * plainWord, and give nothing as soon as a piece does not fit, so no half-filled run gets out. The
 * column order stands in csvHeader, in csvRow and in the cell indices of fromCsvRow, and these
 * must change together.
 */
#include "LevelRun.h"

#include <charconv>
#include <map>
#include <vector>

namespace {

// The whole text must be the number: from_chars stops at the first foreign character, so "12x"
// leaves end short of the text's end and gives nothing, as does a value too large for T.
template <typename T>
std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "7,,90" gives three parts, and fromCsvRow can count blank cells. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Mode and result go into the CSV unquoted, so a comma or line break in them would shift the
// columns.
bool plainWord(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    }
    return true;
}

} // namespace

std::optional<LevelRun> LevelRun::fromResultLine(std::string_view line, long seed) {
    std::map<std::string_view, std::string_view> fields;
    for (std::string_view part : split(line, ' ')) {
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        // A key given twice keeps its last value; keys that are not asked for below are ignored.
        fields[part.substr(0, eq)] = part.substr(eq + 1);
    }
    for (const char* key : {"level", "mode", "result", "score", "stars", "frames"}) {
        if (!fields.contains(key)) return std::nullopt;
    }
    LevelRun run;
    run.seed = seed;
    run.mode = std::string(fields["mode"]);
    run.result = std::string(fields["result"]);
    if (!plainWord(run.mode) || !plainWord(run.result)) return std::nullopt;
    const auto level = number<int>(fields["level"]);
    const auto score = number<long>(fields["score"]);
    const auto stars = number<int>(fields["stars"]);
    const auto frames = number<long>(fields["frames"]);
    if (!level || !score || !stars || !frames) return std::nullopt;
    run.level = *level;
    run.score = *score;
    run.stars = *stars;
    run.frames = *frames;
    if (fields.contains("moves_left")) {
        run.movesLeft = number<long>(fields["moves_left"]);
        if (!run.movesLeft) return std::nullopt;
    } else if (fields.contains("seconds_left")) {
        run.secondsLeft = number<long>(fields["seconds_left"]);
        if (!run.secondsLeft) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return run;
}

const char* LevelRun::csvHeader() { return "level,mode,seed,result,score,stars,moves_left,seconds_left,frames"; }

std::string LevelRun::csvRow() const {
    auto optional = [](const std::optional<long>& v) { return v ? std::to_string(*v) : std::string(); };
    return std::to_string(level) + "," + mode + "," + std::to_string(seed) + "," + result + "," +
           std::to_string(score) + "," + std::to_string(stars) + "," + optional(movesLeft) + "," +
           optional(secondsLeft) + "," + std::to_string(frames);
}

std::optional<LevelRun> LevelRun::fromCsvRow(std::string_view row) {
    // In a file with CRLF line ends, getline leaves the carriage return on the row, where it would
    // spoil the last number.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    const std::vector<std::string_view> cells = split(row, ',');
    if (cells.size() != 9) return std::nullopt;
    LevelRun run;
    const auto level = number<int>(cells[0]);
    const auto seed = number<long>(cells[2]);
    const auto score = number<long>(cells[4]);
    const auto stars = number<int>(cells[5]);
    const auto frames = number<long>(cells[8]);
    if (!level || !seed || !score || !stars || !frames) return std::nullopt;
    run.level = *level;
    run.mode = std::string(cells[1]);
    run.seed = *seed;
    run.result = std::string(cells[3]);
    if (!plainWord(run.mode) || !plainWord(run.result)) return std::nullopt;
    run.score = *score;
    run.stars = *stars;
    run.frames = *frames;
    // Both counts may be blank here, unlike in a result line: 12,unknown,3,failed,0,0,,,0 has its
    // nine cells and is accepted.
    if (!cells[6].empty()) {
        run.movesLeft = number<long>(cells[6]);
        if (!run.movesLeft) return std::nullopt;
    }
    if (!cells[7].empty()) {
        run.secondsLeft = number<long>(cells[7]);
        if (!run.secondsLeft) return std::nullopt;
    }
    return run;
}
