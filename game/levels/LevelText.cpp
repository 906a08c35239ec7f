/*
 * Turns a level's line-based text into a record and a record back into such text. Reading runs in
 * two stages: a Reader takes the text line by line into an OwnedLevel and notes in a Lines where
 * each part stood, then findLevelProblems checks the finished record. A fault in the text itself
 * stops reading at once with one message, while broken level rules are listed together, each led
 * back to a line by blameLine. Board rows and extra cell bits are only collected along the way and
 * decoded after the last line, so the keys can come in any order. Writing uses the same name
 * tables, so a new key, mode, kind or bit has to fit both directions.
 */
#include "levels/LevelText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdio>

#include "levels/BoardText.h"
#include "levels/LevelRules.h"

namespace {

// --- names ---

constexpr std::array<std::string_view, 5> kModeNames = {"score", "jelly", "ingredients", "time", "collect"};

// Collect kinds 0..15 (0: the slot is not used).
constexpr std::array<std::string_view, 16> kCollectNames = {
    "none",           "red",
    "blue",           "yellow",
    "orange",         "purple",
    "green",          "wrapped",
    "striped",        "colour-bomb",
    "striped+striped", "striped+wrapped",
    "colour-bomb+striped", "colour-bomb+colour-bomb",
    "colour-bomb+wrapped", "wrapped+wrapped",
};

// Table order is also output order: appendBits walks the table from the top, so moving an entry
// changes how written `cell` lines look but not how they are read.
struct BitName {
    std::string_view name;
    MapCellType bit;
};

// Cell bits a `cell` line adds to the word of a cell's letter.
constexpr BitName kBitNames[] = {
    {"exist", MapCellExist},
    {"candy", MapCellCandy},
    {"jelly", MapCellJelly1},
    {"jelly2", MapCellJelly2},
    {"spawn", MapCellProduce},
    {"blocked", MapCellBlocked},
    {"cream", MapCellCreamInit},
    {"lock", MapCellLock},
    {"chocolate", MapCellChocolate},
    {"exit", MapCellIngredientExit},
    {"gap-mark", MapCellGapMark},
    {"gap-below", MapCellGapBelow},
    {"gap-above", MapCellGapAbove},
    {"licorice", MapCellLicorice},
    {"bomb", MapCellExplosion},
    {"cream1", MapCellCream1},
    {"cream2", MapCellCream2},
    {"cream3", MapCellCream3},
    {"cream4", MapCellCream4},
    {"factory", MapCellChocolateFactory},
};

// The legend's letters in the order formatLevelText prefers them.
constexpr std::string_view kLegendLetters = ".-oSsjJiILKCFc234RBEv^";

// One line of the text that sets a single word (or a few words together).
struct ScalarKey {
    std::string_view name;
    int values;  // how many numbers follow the key
};

// An entry's position is its ScalarIndex, which also picks the record words in scalarTargets and
// the slot in Lines::scalar.
constexpr ScalarKey kScalarKeys[] = {
    {"moves", 1},         {"time", 1},         {"colours", 1},
    {"stars", 3},         {"keep-initial-board", 1},
    {"licorice-max", 1},  {"licorice-spawn", 1},
    {"bomb-max", 1},      {"bomb-spawn", 1},   {"bomb-turns", 1},
    {"ingredient-density", 1}, {"ingredients-on-screen", 1}, {"ingredients", 2},
    {"portal-count", 1},
};

// A new scalar key needs its enumerator here, its row at the same position in kScalarKeys, a case
// in scalarTargets and a line in formatLevelText.
enum ScalarIndex {
    KeyMoves,
    KeyTime,
    KeyColours,
    KeyStars,
    KeyKeepInitialBoard,
    KeyLicoriceMax,
    KeyLicoriceSpawn,
    KeyBombMax,
    KeyBombSpawn,
    KeyBombTurns,
    KeyIngredientDensity,
    KeyIngredientsOnScreen,
    KeyIngredients,
    KeyPortalCount,
    kScalarKeyCount
};

// This compares the counts only. Two rows of kScalarKeys in swapped order still compile, and the
// numbers of one key would then land in the words of the other.
static_assert(std::size(kScalarKeys) == kScalarKeyCount);

// The words of the record each scalar key sets.
std::array<int32_t*, 3> scalarTargets(MapDataLevel& r, int key) {
    // Pointers not listed in a case are null. readKey follows only the first `values` of them, so
    // the count in kScalarKeys must not be larger than the number of addresses returned here.
    switch (key) {
    case KeyMoves: return {&r.moveLimit};
    case KeyTime: return {&r.timeLimit};
    case KeyColours: return {&r.numberOfColours};
    case KeyStars: return {&r.starScoreNum[0], &r.starScoreNum[1], &r.starScoreNum[2]};
    case KeyKeepInitialBoard: return {&r.keepInitialBoard};
    case KeyLicoriceMax: return {&r.licoriceMax};
    case KeyLicoriceSpawn: return {&r.licoriceSpawn};
    case KeyBombMax: return {&r.explosionMax};
    case KeyBombSpawn: return {&r.explosionSpawn};
    case KeyBombTurns: return {&r.explosionTurns};
    case KeyIngredientDensity: return {&r.ingredientSpawnDensity};
    case KeyIngredientsOnScreen: return {&r.numIngredientsOnScreen};
    case KeyIngredients: return {&r.numIngredient[0], &r.numIngredient[1]};
    case KeyPortalCount: return {&r.portalNum};
    default: return {};
    }
}

int scalarKeyIndex(std::string_view name) {
    for (int i = 0; i < kScalarKeyCount; ++i) {
        if (kScalarKeys[i].name == name) return i;
    }
    return -1;
}

// This also decides where board rows can end: inside a board, readLine takes a line as a row
// unless its first word is one of these. A key handled in readKey but missing here would be
// rejected as unknown, or swallowed as a row.
bool isKey(std::string_view word) {
    return scalarKeyIndex(word) >= 0 || word == "mode" || word == "collect" || word == "portal" || word == "cell" ||
           word == "board";
}

// The position found is stored in the record as it is: "jelly" at position 1 becomes game mode 1,
// and "yellow" at position 3 becomes collect kind 3. Reordering a name table therefore changes
// what existing texts mean.
template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string joined(std::span<const std::string_view> names) {
    std::string text;
    for (std::string_view n : names) {
        if (!text.empty()) text += ", ";
        text += n;
    }
    return text;
}

// --- reading ---

constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Since '\r' counts as blank, a text with Windows line ends reads the same as one with plain
// newlines.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into `s`, not copies, so they hold only as long as the text behind it. Runs
// of blanks give no empty words.
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// A character no text editor writes into a level: the text is binary or damaged.
constexpr bool isControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f; }

std::string quoted(std::string_view word) {
    // Long or odd words are cut, so that one message stays one short line.
    std::string out = "'";
    // The cast matters where char is signed: without it a byte from 0x80 up would be negative,
    // compare below 0x20 and turn into '?', which would spoil non-ASCII words in messages.
    for (char c : word.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (word.size() > 40) out += "...";
    return out + "'";
}

struct Failure {
    int line;
    std::string message;
};

// Takes a decimal number with an optional minus sign; from_chars accepts neither a plus sign nor
// leading blanks. `out` changes only on success. Negative values pass, because ranges are left to
// the level rules.
bool readNumber(std::string_view word, int32_t& out, std::string& error) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc::result_out_of_range) {
        error = "number " + quoted(word) + " is out of range (a level's numbers fit 32 bits)";
        return false;
    }
    // The end check is what refuses "12x": from_chars reads 12 from it without an error and stops
    // at the x.
    if (ec != std::errc() || end != word.data() + word.size()) {
        error = quoted(word) + " is not a whole number";
        return false;
    }
    out = value;
    return true;
}

// Accepts a name from kBitNames or a hex word, which can also hold bits that have no name. Such
// bits are let through here and are reported later as UnusedCellBit if they lie outside
// kLevelCellBits.
bool readBits(std::string_view word, uint32_t& out, std::string& error) {
    for (const BitName& b : kBitNames) {
        if (b.name == word) {
            out = cellMask(b.bit);
            return true;
        }
    }
    // from_chars does not take the 0x prefix in base 16, so parsing starts behind it. A bare "0x",
    // a stray character or a value above 32 bits falls through to the unknown-bit message.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        uint32_t value = 0;
        auto [end, ec] = std::from_chars(word.data() + 2, word.data() + word.size(), value, 16);
        if (ec == std::errc() && end == word.data() + word.size()) {
            out = value;
            return true;
        }
    }
    std::vector<std::string_view> names;
    for (const BitName& b : kBitNames) names.push_back(b.name);
    error = "unknown cell bit " + quoted(word) + " (one of " + joined(names) + ", or a hex word 0x...)";
    return false;
}

// Where each part of the record was written, so that a broken rule names its line.
struct Lines {
    // A 0 in these fields means the part has not been seen yet. The checks for repeated and
    // missing keys rest on that, and so does the fallback in blameLine.
    int mode = 0;
    int board = 0;
    std::array<int, kScalarKeyCount> scalar{};
    std::array<int, kLevelBoardSize> rows{};
    std::array<int, 3> collect{};
    // Runs parallel to the level's portal list: entry i is the line of portal i, which lets
    // blameLine use a problem's entry number as an index.
    std::vector<int> portals;
};

// Serves for one text only, since nothing resets the state between calls of read. The rows it
// collects are views into the text, which must outlive the reading.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // The level and where its parts stand, or the first fault.
    std::optional<Failure> read(OwnedLevel& level, Lines& lines);

private:
    std::optional<Failure> readLine(int number, std::string_view line, OwnedLevel& level, Lines& lines);
    std::optional<Failure> readKey(int number, const std::vector<std::string_view>& words, OwnedLevel& level,
                                   Lines& lines);
    std::optional<Failure> finishBoard(OwnedLevel& level, Lines& lines);

    std::string_view _text;
    // Set by the `board` line and cleared by the first line with content that is not taken as a
    // row, so it is still true when the line after the ninth row arrives.
    bool _inBoard = false;
    std::vector<std::string_view> _rows;
    std::vector<CellExtra> _extras;
    std::vector<int> _extraLines;
    // The next free collect slot. Targets fill the slots in the order they are written, and a
    // `collect none 0` line uses one up as well.
    int _collectCount = 0;
};

std::optional<Failure> Reader::read(OwnedLevel& level, Lines& lines) {
    if (_text.size() > kLevelTextMaxBytes) {
        return Failure{0, "the text is " + std::to_string(_text.size()) + " bytes; a level text has at most " +
                              std::to_string(kLevelTextMaxBytes)};
    }
    int number = 0;
    std::size_t pos = 0;
    // The last line needs no newline: `end` becomes the text size and `pos` moves past it, which
    // ends the loop. A final newline does not count as one more empty line.
    while (pos < _text.size()) {
        std::size_t end = _text.find('\n', pos);
        if (end == std::string_view::npos) end = _text.size();
        ++number;
        if (auto f = readLine(number, _text.substr(pos, end - pos), level, lines)) return f;
        pos = end + 1;
    }
    // readLine notices a short board only when a key follows it. This catches the board that the
    // end of the text cuts off.
    if (_inBoard && _rows.size() < kLevelBoardSize) {
        return Failure{lines.board, "the board has " + std::to_string(_rows.size()) + " rows; it needs 9"};
    }
    // These keys have no usable default. The mode line in particular must exist, because blameLine
    // falls back on it when a rule concerns something the text left out.
    if (lines.mode == 0) return Failure{0, "no 'mode' line (one of " + joined(kModeNames) + ")"};
    if (lines.scalar[KeyMoves] == 0) return Failure{0, "no 'moves' line"};
    if (lines.scalar[KeyStars] == 0) return Failure{0, "no 'stars' line (three scores)"};
    if (lines.board == 0) return Failure{0, "no 'board' line followed by the nine board rows"};
    return finishBoard(level, lines);
}

std::optional<Failure> Reader::readLine(int number, std::string_view raw, OwnedLevel& level, Lines& lines) {
    // Runs on the raw line, before the comment is cut off, so a control byte inside a comment is
    // refused too.
    for (char c : raw) {
        if (isControl(static_cast<unsigned char>(c))) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            return Failure{number, std::string("not a text: control byte ") + hex};
        }
    }
    // Everything from '#' on is a comment, which works inside the board because '#' is no legend
    // letter. Without a '#', find returns npos and substr keeps the whole line.
    std::string_view line = trimmed(raw.substr(0, raw.find('#')));
    // Blank and comment lines still count in the numbering but do not end a board, so they can
    // stand between its rows.
    if (line.empty()) return std::nullopt;
    std::vector<std::string_view> words = splitWords(line);
    if (_inBoard && _rows.size() < kLevelBoardSize && !isKey(words[0])) {
        // A row is the whole line: a blank inside it is a cell that is not in the legend.
        _rows.push_back(line);
        lines.rows[_rows.size() - 1] = number;
        return std::nullopt;
    }
    // A key came too early, for example `moves 20` after six rows. The message points at the
    // `board` line, where the incomplete part begins.
    if (_inBoard && _rows.size() < kLevelBoardSize) {
        return Failure{lines.board, "the board has " + std::to_string(_rows.size()) + " rows; it needs 9"};
    }
    // Kept so that a tenth row gets a fitting message: with nine rows stored the line is no longer
    // taken as a row, and since it is no key either, it would otherwise be called an unknown key.
    const bool afterRows = _inBoard;
    _inBoard = false;
    if (!isKey(words[0])) {
        if (afterRows) return Failure{number, "the board has more than 9 rows"};
        return Failure{number, "unknown key " + quoted(words[0])};
    }
    return readKey(number, words, level, lines);
}

// Handles one line whose first word has passed isKey. The words with their own syntax return from
// their blocks, and what remains is a scalar key.
std::optional<Failure> Reader::readKey(int number, const std::vector<std::string_view>& words, OwnedLevel& level,
                                       Lines& lines) {
    const std::string_view key = words[0];
    const int given = static_cast<int>(words.size()) - 1;
    auto wrongCount = [&](std::string_view what) {
        return Failure{number, std::string(key) + " takes " + std::string(what) + " (got " + std::to_string(given) +
                                   (given == 1 ? " value)" : " values)")};
    };
    auto repeated = [&](int first) {
        return Failure{number, std::string(key) + " is given twice (first on line " + std::to_string(first) + ")"};
    };
    std::string error;
    MapDataLevel& r = level.words();

    if (key == "board") {
        if (given != 0) return wrongCount("no value; the rows follow on the next lines");
        if (lines.board != 0) return repeated(lines.board);
        lines.board = number;
        _inBoard = true;
        return std::nullopt;
    }
    if (key == "mode") {
        if (given != 1) return wrongCount("one name");
        if (lines.mode != 0) return repeated(lines.mode);
        int mode = indexOf(kModeNames, words[1]);
        if (mode < 0) return Failure{number, "unsupported mode " + quoted(words[1]) + " (one of " + joined(kModeNames) + ")"};
        r.gameMode = mode;
        lines.mode = number;
        return std::nullopt;
    }
    if (key == "collect") {
        if (given != 2) return wrongCount("a kind and a count");
        // Must come before the store below, since the record and Lines each hold three collect
        // slots.
        if (_collectCount == 3) return Failure{number, "more than three collect targets"};
        int kind = indexOf(kCollectNames, words[1]);
        if (kind < 0) {
            return Failure{number, "unknown collect kind " + quoted(words[1]) + " (one of " + joined(kCollectNames) + ")"};
        }
        int32_t count = 0;
        if (!readNumber(words[2], count, error)) return Failure{number, error};
        r.collect[_collectCount] = MapCollect{kind, count};
        lines.collect[static_cast<std::size_t>(_collectCount++)] = number;
        return std::nullopt;
    }
    if (key == "portal") {
        if (given != 5 || words[3] != "->") return Failure{number, "portal takes 'X Y -> X Y': entrance, then exit"};
        int32_t v[4] = {};
        for (int i = 0; i < 4; ++i) {
            // Skips the arrow at words[3]: for `portal 3 8 -> 5 0` the indices 0 to 3 read words
            // 1, 2, 4 and 5. Coordinates off the board are accepted here and reported later as
            // PortalOffBoard.
            if (!readNumber(words[static_cast<std::size_t>(i < 2 ? i + 1 : i + 2)], v[i], error)) return Failure{number, error};
        }
        level.portals().push_back(MapPortal{v[0], v[1], v[2], v[3]});
        lines.portals.push_back(number);
        return std::nullopt;
    }
    if (key == "cell") {
        if (given < 3) return Failure{number, "cell takes 'X Y' and at least one bit to add to its letter"};
        int32_t x = 0;
        int32_t y = 0;
        if (!readNumber(words[1], x, error) || !readNumber(words[2], y, error)) return Failure{number, error};
        // Checked while reading, unlike portal coordinates, so that the message can name this very
        // line; finishBoard has only a general message for a bad extra.
        if (x < 0 || x >= kLevelBoardSize || y < 0 || y >= kLevelBoardSize) {
            return Failure{number, "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board (0..8)"};
        }
        uint32_t bits = 0;
        for (std::size_t i = 3; i < words.size(); ++i) {
            uint32_t more = 0;
            if (!readBits(words[i], more, error)) return Failure{number, error};
            bits |= more;
        }
        _extras.push_back(CellExtra{x, y, bits});
        _extraLines.push_back(number);
        return std::nullopt;
    }
    // Cannot be -1 here: readLine passes on only words that isKey knows, and the five that are not
    // scalar keys have returned above.
    const int index = scalarKeyIndex(key);
    const int wanted = kScalarKeys[index].values;
    if (given != wanted) return wrongCount(wanted == 1 ? "one number" : std::to_string(wanted) + " numbers");
    if (lines.scalar[static_cast<std::size_t>(index)] != 0) return repeated(lines.scalar[static_cast<std::size_t>(index)]);
    std::array<int32_t*, 3> targets = scalarTargets(r, index);
    // A bad second or third number leaves the earlier ones already written to the record. That has
    // no effect outside, because parseLevelText returns no level after a failure.
    for (int i = 0; i < wanted; ++i) {
        if (!readNumber(words[static_cast<std::size_t>(i + 1)], *targets[static_cast<std::size_t>(i)], error)) {
            return Failure{number, error};
        }
    }
    lines.scalar[static_cast<std::size_t>(index)] = number;
    return std::nullopt;
}

// Runs once, after the last line, because `cell` and `portal` lines may follow the board. Only
// then are the extras complete and is the number of portals known.
std::optional<Failure> Reader::finishBoard(OwnedLevel& level, Lines& lines) {
    std::string board;
    for (std::string_view row : _rows) {
        board += row;
        board += '\n';
    }
    BoardTextResult result = parseBoardText(board, _extras);
    switch (result.error) {
    case BoardTextError::None: break;
    case BoardTextError::WrongRowLength:
        return Failure{lines.rows[static_cast<std::size_t>(result.row)],
                       "board row " + std::to_string(result.row) + " has " +
                           std::to_string(_rows[static_cast<std::size_t>(result.row)].size()) + " cells; it needs 9"};
    case BoardTextError::UnknownCharacter: {
        // The parser reports the row and column inside the joined text. The stored rows give the
        // character back, and Lines turns the row into a line of the whole text.
        char c = _rows[static_cast<std::size_t>(result.row)][static_cast<std::size_t>(result.column)];
        return Failure{lines.rows[static_cast<std::size_t>(result.row)],
                       "board row " + std::to_string(result.row) + ", column " + std::to_string(result.column) + ": " +
                           quoted(std::string_view(&c, 1)) + " is not a cell letter (" + std::string(kLegendLetters) +
                           ")"};
    }
    default:  // the rows are counted and the extras placed while reading
        return Failure{lines.board, "the board cannot be read"};
    }
    level.cells() = result.cells;
    // Without a portal-count line every listed portal is in play.
    if (lines.scalar[KeyPortalCount] == 0) level.words().portalNum = static_cast<int32_t>(level.portals().size());
    level.rebind();
    return std::nullopt;
}

// --- the rules' lines ---

// The line that wrote the part of the record a broken rule is about; the mode line (which every
// text has) for a rule about something the text left out.
int blameLine(const LevelProblem& p, const Lines& lines) {
    // For example, an ingredient level without an `ingredients` line breaks NoIngredientRequired;
    // its scalar slot is still 0, so the mode line is named instead.
    auto scalar = [&](ScalarIndex key) { return lines.scalar[key] != 0 ? lines.scalar[key] : lines.mode; };
    auto row = [&](int y) { return y >= 0 && y < kLevelBoardSize ? lines.rows[static_cast<std::size_t>(y)] : lines.board; };
    switch (p.rule) {
    case LevelRule::KeepInitialBoardNotFlag: return scalar(KeyKeepInitialBoard);
    case LevelRule::MovesOutOfRange: return scalar(KeyMoves);
    case LevelRule::ColoursOutOfRange: return scalar(KeyColours);
    case LevelRule::StarScoresNotRising: return scalar(KeyStars);
    case LevelRule::TimeLimitOutsideTimeMode:
    case LevelRule::TimeLimitNotAllowed: return scalar(KeyTime);
    case LevelRule::NegativeObstacleWord: {
        // Follows the order in which checkWords numbers the obstacle words: value 11 gives index
        // 2, the `bomb-max` line.
        constexpr ScalarIndex byWord[] = {KeyLicoriceMax, KeyLicoriceSpawn, KeyBombMax, KeyBombSpawn, KeyBombTurns};
        return p.value >= 9 && p.value <= 13 ? scalar(byWord[p.value - 9]) : lines.mode;
    }
    case LevelRule::BombCountdownOutOfRange: return scalar(KeyBombTurns);
    case LevelRule::IngredientDensityNotPositive: return scalar(KeyIngredientDensity);
    case LevelRule::IngredientsOnScreenNotPositive: return scalar(KeyIngredientsOnScreen);
    case LevelRule::IngredientCountNegative:
    case LevelRule::NoIngredientRequired: return scalar(KeyIngredients);
    case LevelRule::TooManyIngredientSpawns:
    case LevelRule::TooFewIngredientSpawns:
    case LevelRule::NoIngredientExit: return lines.board;
    case LevelRule::CollectKindUnknown:
    case LevelRule::CollectSlotHalfUsed:
    case LevelRule::CollectColourNotInPlay:
        return p.x >= 0 && p.x < 3 && lines.collect[static_cast<std::size_t>(p.x)] != 0
                   ? lines.collect[static_cast<std::size_t>(p.x)]
                   : lines.mode;
    case LevelRule::PortalCountOutOfRange:
    case LevelRule::PortalCountBeyondList: return scalar(KeyPortalCount);
    // Index kLevelMaxPortals is the first portal beyond the limit: with 18 allowed, the line of
    // the nineteenth.
    case LevelRule::PortalListTooLong: return lines.portals.size() > kLevelMaxPortals ? lines.portals[kLevelMaxPortals] : lines.mode;
    case LevelRule::NoCollectTarget:
    case LevelRule::NoJellyInJellyMode:
    case LevelRule::UnknownMode:
    case LevelRule::NoCells:
    case LevelRule::None: return lines.mode;
    default: break;
    }
    // Relies on the enumerators from PortalOffBoard to PortalLoop standing together and carrying
    // the list entry in `value`. The portal rules whose value is a count are handled in the switch
    // above; a new portal rule placed in this range must carry an entry too.
    if (p.rule >= LevelRule::PortalOffBoard && p.rule <= LevelRule::PortalLoop) {
        return p.value >= 0 && static_cast<std::size_t>(p.value) < lines.portals.size()
                   ? lines.portals[static_cast<std::size_t>(p.value)]
                   : lines.mode;
    }
    // Every other rule is about one cell (x, y): its board row.
    return row(p.y);
}

// --- writing ---

void appendLine(std::string& out, std::string_view key, std::initializer_list<int32_t> values) {
    out += key;
    for (int32_t v : values) {
        out += ' ';
        out += std::to_string(v);
    }
    out += '\n';
}

// The legend letter whose word covers the most bits of `word` without adding any; the bits it
// leaves out are written on a `cell` line.
char letterFor(uint32_t word, uint32_t& rest) {
    char best = '.';
    uint32_t bestWord = 0;
    for (char c : kLegendLetters) {
        bool known = false;
        uint32_t w = legendWord(c, known);
        // The first test refuses a letter that would add a bit, the second wants strictly more
        // bits, so on a tie the earlier letter of kLegendLetters stays. With word 0111, a letter
        // 0011 is taken, a letter 1011 is refused, and 0100 is left in `rest`.
        if ((w & ~word) == 0 && std::popcount(w) > std::popcount(bestWord)) {
            best = c;
            bestWord = w;
        }
    }
    rest = word & ~bestWord;
    return best;
}

void appendBits(std::string& out, uint32_t bits) {
    for (const BitName& b : kBitNames) {
        if (cellHas(bits, b.bit)) {
            out += ' ';
            out += b.name;
            // Clearing the bits already named leaves only those without a name, which then go out
            // as one hex word that readBits accepts.
            bits &= ~cellMask(b.bit);
        }
    }
    if (bits != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, " 0x%x", static_cast<unsigned>(bits));
        out += hex;
    }
}

}  // namespace

// The result holds either a level or at least one error, not both. The rules are checked only on a
// text that was read completely, so a fault in the text hides rule problems until it is mended.
LevelTextResult parseLevelText(std::string_view text) {
    LevelTextResult result;
    OwnedLevel level;
    Lines lines;
    if (std::optional<Failure> f = Reader(text).read(level, lines)) {
        result.errors.push_back(LevelTextError{f->line, std::move(f->message)});
        return result;
    }
    LevelProblemList problems = findLevelProblems(level.record());
    for (int i = 0; i < problems.size(); ++i) {
        result.errors.push_back(LevelTextError{blameLine(problems[i], lines), describeLevelProblem(problems[i])});
    }
    if (problems.dropped() > 0) {
        result.errors.push_back(LevelTextError{0, std::to_string(problems.dropped()) + " more broken rules"});
    }
    if (result.errors.empty()) result.level = std::move(level);
    return result;
}

// Words that are 0 are left out, except for moves and stars, which the reader demands. The record
// is not checked here, so one that breaks rules can be written out as well.
std::string formatLevelText(const MapDataLevel& r, int level) {
    std::string out;
    // Written as a comment, so the reader skips it: the level number is not part of the record.
    if (level != 0) out += "# level " + std::to_string(level) + "\n";
    out += "mode ";
    // A mode without a name is written as its number, which keeps the output useful for
    // inspection, though the reader takes names only.
    out += r.gameMode >= 0 && r.gameMode < static_cast<int>(kModeNames.size())
               ? std::string(kModeNames[static_cast<std::size_t>(r.gameMode)])
               : std::to_string(r.gameMode);
    out += '\n';
    appendLine(out, "moves", {r.moveLimit});
    if (r.timeLimit != 0) appendLine(out, "time", {r.timeLimit});
    if (r.numberOfColours != 0) appendLine(out, "colours", {r.numberOfColours});
    appendLine(out, "stars", {r.starScoreNum[0], r.starScoreNum[1], r.starScoreNum[2]});
    if (r.keepInitialBoard != 0) appendLine(out, "keep-initial-board", {r.keepInitialBoard});
    if (r.licoriceMax != 0) appendLine(out, "licorice-max", {r.licoriceMax});
    if (r.licoriceSpawn != 0) appendLine(out, "licorice-spawn", {r.licoriceSpawn});
    if (r.explosionMax != 0) appendLine(out, "bomb-max", {r.explosionMax});
    if (r.explosionSpawn != 0) appendLine(out, "bomb-spawn", {r.explosionSpawn});
    if (r.explosionTurns != 0) appendLine(out, "bomb-turns", {r.explosionTurns});
    if (r.ingredientSpawnDensity != 0) appendLine(out, "ingredient-density", {r.ingredientSpawnDensity});
    if (r.numIngredientsOnScreen != 0) appendLine(out, "ingredients-on-screen", {r.numIngredientsOnScreen});
    if (r.numIngredient[0] != 0 || r.numIngredient[1] != 0) {
        appendLine(out, "ingredients", {r.numIngredient[0], r.numIngredient[1]});
    }
    // Slots are written up to the last one in use, an unused one between as "none 0", so that
    // every target keeps its slot.
    int lastSlot = -1;
    for (int i = 0; i < 3; ++i) {
        // Looks at both halves, so a slot with a count but no kind, or the reverse, is still
        // written and its rule can be reported when the text is read.
        if (r.collect[i].type != 0 || r.collect[i].num != 0) lastSlot = i;
    }
    for (int i = 0; i <= lastSlot; ++i) {
        const MapCollect& c = r.collect[i];
        out += "collect ";
        out += c.type >= 0 && c.type < static_cast<int>(kCollectNames.size())
                   ? std::string(kCollectNames[static_cast<std::size_t>(c.type)])
                   : std::to_string(c.type);
        out += ' ';
        out += std::to_string(c.num);
        out += '\n';
    }
    for (const MapPortal& p : r.portalPlace) {
        out += "portal " + std::to_string(p.entranceX) + ' ' + std::to_string(p.entranceY) + " -> " +
               std::to_string(p.exitX) + ' ' + std::to_string(p.exitY) + '\n';
    }
    // Needed only when the count differs from the list, because finishBoard fills in the list's
    // size when the line is missing. Three portals with two in play give `portal-count 2`.
    if (r.portalNum != static_cast<int32_t>(r.portalPlace.size())) appendLine(out, "portal-count", {r.portalNum});

    static const CellWords kNoCells{};
    // A record without cells is written as a board of zero words. letterFor gives '.' for each,
    // since no letter can cover more than zero bits of an empty word.
    const CellWords& cells = r.cellState ? *r.cellState : kNoCells;
    std::string extras;
    out += "board\n";
    for (int y = 0; y < kLevelBoardSize; ++y) {
        for (int x = 0; x < kLevelBoardSize; ++x) {
            uint32_t rest = 0;
            out += letterFor(cells[static_cast<std::size_t>(y * kLevelBoardSize + x)], rest);
            if (rest != 0) {
                // Collected apart and added after the board, because a `cell` line between the
                // rows would make the reader report an incomplete board.
                extras += "cell " + std::to_string(x) + ' ' + std::to_string(y);
                appendBits(extras, rest);
                extras += '\n';
            }
        }
        out += '\n';
    }
    return out + extras;
}
