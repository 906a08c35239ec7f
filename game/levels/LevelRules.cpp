/*
 * Turns the problems found in level records into lines a level designer can read, and decides
 * which of those problems make a record unfit to load. Findings come from findLevelProblems as a
 * rule, a place and a value. One path asks only whether a finding is unsafe and yields a yes or
 * no; the other words the findings, for a single record or for the table of shipped levels.
 * Nothing is kept between calls, and the records are only read.
 */
#include "levels/LevelRules.h"

#include <string_view>

namespace {

// Pairs a rule with its wording. Lookup compares the rule itself, so the order of the rows does
// not matter. The text is a view of a string literal, which lives as long as the program, so
// handing out the view is fine.
struct RuleText {
    LevelRule rule;
    std::string_view text;
};

// What each rule means to a level designer; the location and the offending value are added around it.
constexpr RuleText kRuleTexts[] = {
    {LevelRule::None, "no problem"},
    {LevelRule::NoCells, "the record has no cell words"},
    {LevelRule::KeepInitialBoardNotFlag, "keep-initial-board flag is neither 0 nor 1"},
    {LevelRule::UnknownMode, "unknown game mode"},
    {LevelRule::MovesOutOfRange, "move limit outside 1..99"},
    {LevelRule::ColoursOutOfRange, "number of colours is neither 0 nor 3..6"},
    {LevelRule::StarScoresNotRising, "star scores are not positive and rising"},
    {LevelRule::TimeLimitOutsideTimeMode, "time limit outside the time mode"},
    {LevelRule::TimeLimitNotAllowed, "time limit of the time mode is not 60, 90 or 120"},
    {LevelRule::NegativeObstacleWord, "negative licorice or timed-bomb parameter (value = word number)"},
    {LevelRule::BombCountdownOutOfRange, "timed bombs in play but their countdown is not 5..99"},
    {LevelRule::IngredientDensityNotPositive, "ingredient spawn density is not positive"},
    {LevelRule::IngredientsOnScreenNotPositive, "no ingredient kept on the board"},
    {LevelRule::IngredientCountNegative, "negative ingredient count"},
    {LevelRule::NoIngredientRequired, "no ingredient required"},
    {LevelRule::TooManyIngredientSpawns, "more than 9 unlocked candy spawn cells for the starting ingredients"},
    {LevelRule::TooFewIngredientSpawns, "fewer unlocked candy spawn cells than ingredients on the board"},
    {LevelRule::NoIngredientExit, "ingredient level without an exit"},
    {LevelRule::IngredientPathMissesExit, "ingredients from this spawn cell come to rest on no exit"},
    {LevelRule::IngredientPathHitsFactory, "ingredients from this spawn cell are stopped by a chocolate factory"},
    {LevelRule::NoCollectTarget, "collect level without a target"},
    {LevelRule::CollectKindUnknown, "unknown collect kind"},
    {LevelRule::CollectSlotHalfUsed, "collect kind without a count or count without a kind"},
    {LevelRule::CollectColourNotInPlay, "collect kind asks for a colour that is not in play"},
    {LevelRule::UnusedCellBit, "cell word carries a bit outside the used set"},
    {LevelRule::JellyOutsideJellyMode, "jelly outside the jelly mode"},
    {LevelRule::NoJellyInJellyMode, "jelly level without jelly"},
    {LevelRule::BothJellyLayers, "both jelly bits set"},
    {LevelRule::ExitOutsideIngredientMode, "ingredient exit outside the ingredient mode"},
    {LevelRule::CreamLayersMixed, "more than one cream bit set"},
    {LevelRule::BlockerNotBlocked, "chocolate, factory or cream without the blocked bit"},
    {LevelRule::BlockedWithoutBlocker, "blocked bit without chocolate, factory or cream"},
    {LevelRule::ChocolateOnFactory, "chocolate and chocolate factory in one cell"},
    {LevelRule::BlockerHoldsPiece, "blocker together with a candy, lock, licorice, bomb, spawn or exit"},
    {LevelRule::LockWithoutCandy, "lock without a candy"},
    {LevelRule::LicoriceOnBomb, "licorice and timed bomb in one cell"},
    {LevelRule::GapMarkMismatch, "gap mark and gap bits do not go together"},
    {LevelRule::GapBelowOverBoardCell, "gap below, but the cell below is a board cell"},
    {LevelRule::GapAboveUnderBoardCell, "gap above, but the cell above is a board cell"},
    {LevelRule::GapBelowUnpaired, "the cell across the gap below is not marked as fed from above"},
    {LevelRule::GapAboveUnpaired, "the cell across the gap above is not marked as leading down"},
    {LevelRule::ColumnTopNotFed, "top of a column part is neither a spawn cell, a gap nor a portal exit"},
    {LevelRule::ColumnTopBlocked, "top of a column part is a blocker"},
    {LevelRule::PortalCountOutOfRange, "portal count outside 0..18"},
    {LevelRule::PortalListTooLong, "portal list longer than 18 entries"},
    {LevelRule::PortalCountBeyondList, "portal count larger than the portal list"},
    {LevelRule::PortalOffBoard, "portal coordinate outside the board"},
    {LevelRule::PortalNotOnBoardCell, "portal end is not a board cell"},
    {LevelRule::PortalOnBlocker, "portal end is a blocker"},
    {LevelRule::PortalEntranceHasCellBelow, "portal entrance has a board cell below it"},
    {LevelRule::PortalExitHasCellAbove, "portal exit has a board cell above it"},
    {LevelRule::PortalSameCell, "portal entrance and exit are the same cell"},
    {LevelRule::PortalSharedEntrance, "two portals share an entrance"},
    {LevelRule::PortalSharedExit, "two portals share an exit"},
    {LevelRule::PortalLoop, "candies through this portal come back to it"},
    {LevelRule::ModeBeforeItsTeachingLevel, "the mode is played before the level that teaches it"},
};

// Searches the table from the top. A rule that has no row still gives a readable line, "unknown
// rule", so a new rule needs a row here to be described properly.
std::string_view ruleText(LevelRule rule) {
    for (const RuleText& t : kRuleTexts) {
        if (t.rule == rule) return t.text;
    }
    return "unknown rule";
}

// For these rules the problem's x is a collect slot, not a board column, which is why
// describeLevelProblem asks this before it looks at x as a cell.
bool isCollectRule(LevelRule r) {
    return r == LevelRule::CollectKindUnknown || r == LevelRule::CollectSlotHalfUsed ||
           r == LevelRule::CollectColourNotInPlay;
}

// Rules about one entry of the portal list carry the entry number as their value.
bool isPortalEntryRule(LevelRule r) {
    // A range test on the enum, so it depends on the declaration order in LevelRule: a rule
    // declared between these two counts as a portal entry rule, and its value is then printed as a
    // portal number.
    return r >= LevelRule::PortalOffBoard && r <= LevelRule::PortalLoop;
}

// " (x, y)" or " at (x, y)" after a portal number.
void appendCell(std::string& line, int32_t x, int32_t y) {
    // The wording follows from what the line already starts with: "portal 2" becomes "portal 2 at
    // (4, 8)", while "cell" becomes "cell (4, 8)". The caller must therefore write that first word
    // before calling.
    line += line.starts_with("portal") ? " at (" : " (";
    line += std::to_string(x);
    line += ", ";
    line += std::to_string(y);
    line += ')';
}

}  // namespace

// Separates problems that stop a record from being loaded from those that merely make a poor
// level. A move limit out of range or a lock without a candy falls to the default and does not
// block loading.
bool isUnsafeLevelProblem(const MapDataLevel& record, const LevelProblem& problem) {
    switch (problem.rule) {
    case LevelRule::NoCells:
    case LevelRule::UnknownMode:
    case LevelRule::ColoursOutOfRange:
    case LevelRule::CollectKindUnknown:
    case LevelRule::PortalCountOutOfRange:
    case LevelRule::PortalCountBeyondList:
    case LevelRule::NegativeObstacleWord:
        return true;
    // The value is the entry number, counted from 0. With portalNum = 2, a bad entry 1 is unsafe,
    // but a bad entry 2 is not.
    case LevelRule::PortalOffBoard:
        return problem.value < record.portalNum;  // only the entries the loader copies are read in play
    default:
        return false;
    }
}

// One unsafe problem is enough to refuse the record; design faults alone leave it loadable.
bool isRecordSafeToLoad(const MapDataLevel& record) {
    LevelProblemList problems = findLevelProblems(record);
    for (int i = 0; i < problems.size(); ++i) {
        if (isUnsafeLevelProblem(record, problems[i])) return false;
    }
    return true;
}

// Puts the place before the rule text and the value after it. A problem with value 120 and a
// negative x reads "move limit outside 1..99 (120)".
std::string describeLevelProblem(const LevelProblem& p) {
    std::string line;
    // The collect and portal tests must come before the plain cell test, because such problems may
    // also have x >= 0 and would otherwise be worded as cells.
    if (isCollectRule(p.rule)) {
        line += "collect slot ";
        line += std::to_string(p.x);
        line += ": ";
    } else if (isPortalEntryRule(p.rule)) {
        line += "portal ";
        line += std::to_string(p.value);
        // A negative x means the problem has no single cell, so only the portal number is given.
        if (p.x >= 0) appendCell(line, p.x, p.y);
        line += ": ";
    } else if (p.x >= 0) {
        line += "cell";
        appendCell(line, p.x, p.y);
        line += ": ";
    }
    line += ruleText(p.rule);
    // Portal entry rules have already shown their value as the portal number. For the others a
    // value of 0 is left out, so no "(0)" appears.
    if (!isPortalEntryRule(p.rule) && p.value != 0) {
        line += " (";
        line += std::to_string(p.value);
        line += ')';
    }
    return line;
}

// The level number serves only as the prefix of each line; it does not affect which problems are
// found. The result is empty when there is nothing to report.
std::vector<std::string> checkLevelRecord(int level, const MapDataLevel& record) {
    std::vector<std::string> lines;
    LevelProblemList problems = findLevelProblems(record);
    std::string prefix = "level ";
    prefix += std::to_string(level);
    prefix += ": ";
    for (int i = 0; i < problems.size(); ++i) lines.push_back(prefix + describeLevelProblem(problems[i]));
    // Problems the list did not keep are only counted, for example "level 12: 3 more problems".
    if (problems.dropped() > 0) lines.push_back(prefix + std::to_string(problems.dropped()) + " more problems");
    return lines;
}

// Covers slot 0, which must stay empty, and the shipped levels 1..185; the spare slots are not
// looked at.
std::vector<std::string> checkLevelTable() {
    std::vector<std::string> lines;
    if (LevelData[0] != nullptr) lines.emplace_back("slot 0 is not empty");
    for (int level = 1; level <= LevelTable::kLevelCount; ++level) {
        const MapDataLevel* record = LevelData[level];
        if (record == nullptr) {
            std::string line = "level ";
            line += std::to_string(level);
            line += ": no record";
            lines.push_back(std::move(line));
            // There is no record to dereference, so the remaining checks are skipped for this
            // level.
            continue;
        }
        // The returned vector lives until the loop ends, so its strings can be moved out instead
        // of copied.
        for (std::string& line : checkLevelRecord(level, *record)) lines.push_back(std::move(line));
        // A record does not hold its own level number, so whether a mode comes too early can only
        // be judged by a call that is given the number. The test below lets just that rule
        // through, since problems of the record itself were listed above.
        const LevelProblem order = firstLevelProblem(*record, level);
        if (order.rule == LevelRule::ModeBeforeItsTeachingLevel) {
            lines.push_back("level " + std::to_string(level) + ": " + describeLevelProblem(order));
        }
    }
    return lines;
}
