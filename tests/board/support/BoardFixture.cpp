/*
 * Turns a written board into a running play scene and prints a running board back as text.
 * tokensOf() splits the text into cells and parseToken() reads each one; the result is used twice,
 * first as cell words for the level table and then, once the scene runs, as the pieces that
 * replace the starting candies. The engine and the game keep their state in singletons, so
 * cleanEngine() runs both before and after a test. Code that reaches the board through mgr() needs
 * a started level. step() drives the frames and checks the board after each one while a manager
 * exists.
 */
#include "board/support/BoardFixture.h"

#include "Frame/GameSeed.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "PlayGame/CandyBoardCheck.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "PlayGame/PlayGame.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <stdlib.h>

namespace {

// The defaults describe ".", a place off the board. parseToken() raises onBoard first and piece
// second, so a piece is always on the board, while the two marks are set independently of both.
struct Token {
    bool onBoard = false;
    bool piece = false;
    CandyColor color = ColorRed;
    CandySpecial special = SpecialNone;
    bool locked = false;
    bool spawn = false;
};

// Writes out only on a match; an unknown letter leaves the caller's colour as it was.
bool colourOfLetter(char c, CandyColor& out) {
    switch (c) {
    case 'r': out = ColorRed; return true;
    case 'b': out = ColorBlue; return true;
    case 'g': out = ColorGreen; return true;
    case 'o': out = ColorOrange; return true;
    case 'y': out = ColorYellow; return true;
    case 'p': out = ColorPurple; return true;
    default: return false;
    }
}

bool specialOfLetter(char c, CandySpecial& out) {
    switch (c) {
    case 'h': out = SpecialHorizontal; return true;
    case 'v': out = SpecialVertical; return true;
    case 'w': out = SpecialBomb; return true;
    case 's': out = SpecialBombSecond; return true;
    case 't': out = SpecialExplosion; return true;
    case 'm': out = SpecialMoreTime; return true;
    default: return false;
    }
}

Token parseToken(const std::string& text) {
    Token t;
    std::string body = text;
    // Marks are peeled from the end in any order and may repeat: "rh+#" sets locked, then spawn,
    // and leaves "rh" as the body.
    while (!body.empty() && (body.back() == '#' || body.back() == '+')) {
        if (body.back() == '#') t.locked = true;
        if (body.back() == '+') t.spawn = true;
        body.pop_back();
    }
    // Marks already read are kept here, so ".+" comes back as a spawn mark with onBoard still
    // false.
    if (body == ".") return t;
    t.onBoard = true;
    if (body == "-") return t;
    t.piece = true;
    // Colour bombs, ingredients and licorice have a colour value of their own outside the six
    // candy colours, so colour and special are set as a pair and no second letter is accepted.
    if (body == "*") {
        t.color = ColorColorless;
        t.special = SpecialColorful;
    } else if (body == "i" || body == "I") {
        t.color = body == "i" ? ColorIngredientA : ColorIngredientB;
        t.special = SpecialIngredient;
    } else if (body == "l") {
        t.color = ColorLicorice;
        t.special = SpecialLicorice;
    } else if (body.size() <= 2 && colourOfLetter(body[0], t.color) &&
               (body.size() == 1 || specialOfLetter(body[1], t.special))) {
    } else {
        // Reached by an unknown first or second letter and by longer bodies, for example "rq" or
        // "rhv". A lone "#" also ends here: its body is empty, body[0] reads the terminating null
        // character, and that is no colour. The failure is not fatal; the cell continues as a
        // board cell without a piece.
        ADD_FAILURE() << "unknown board cell \"" << text << "\"";
        t.piece = false;
    }
    return t;
}

// The cells of a board text, row by row; a failure for a text that is not 9 x 9.
std::vector<std::vector<std::string>> tokensOf(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::vector<std::string> row;
        std::string token;
        while (cells >> token) row.push_back(token);
        // Blank lines are skipped, so the line breaks that open and close a raw string literal do
        // not count as rows.
        if (row.empty()) continue;
        if (row.size() != kBoardSize) ADD_FAILURE() << "board row " << rows.size() << " has " << row.size() << " cells";
        // Short rows are padded with off-board cells and long ones cut, so callers can index a
        // full grid even after a reported failure.
        row.resize(kBoardSize, ".");
        rows.push_back(row);
    }
    if (rows.size() != kBoardSize) ADD_FAILURE() << "board has " << rows.size() << " rows";
    rows.resize(kBoardSize, std::vector<std::string>(kBoardSize, "."));
    return rows;
}

// The reverse of parseToken(), without the marks. The colour bomb is tested first because its
// colour has no letter and would otherwise print as "?".
std::string tokenOf(const CandyCell* cell) {
    if (cell->getSpecial() == SpecialColorful) return "*";
    switch (cell->getColor()) {
    case ColorIngredientA: return "i";
    case ColorIngredientB: return "I";
    case ColorLicorice: return "l";
    default: break;
    }
    // Indexed by the colour's enum value, so the letters must stay in the enum's order. The
    // isOrdinaryColor() test keeps other colours from indexing the array.
    static const char colours[] = "rbgoyp";
    std::string out;
    out += isOrdinaryColor(cell->getColor()) ? colours[cell->getColor()] : '?';
    switch (cell->getSpecial()) {
    case SpecialHorizontal: out += 'h'; break;
    case SpecialVertical: out += 'v'; break;
    case SpecialBomb: out += 'w'; break;
    case SpecialBombSecond: out += 's'; break;
    case SpecialExplosion: out += 't'; break;
    case SpecialMoreTime: out += 'm'; break;
    // A special without a letter prints as a plain candy of its colour, so the text alone does not
    // tell the two apart.
    default: break;
    }
    return out;
}

std::string cellName(CandyIndex at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")"; }

}  // namespace

std::vector<std::string> BoardFixture::pieceFrameNames() {
    // The set merges combinations that share a picture and gives the names a fixed, sorted order,
    // which also fixes their places in the strip built by registerFrames().
    std::set<std::string> names;
    for (int c = ColorRed; c <= ColorLicorice; ++c) {
        // As in the game's sheet, a candy reserved by the end bonus has no picture of its own.
        for (int s = SpecialNone; s < SpecialBonusTarget; ++s) {
            names.insert(CandyCell::getFrameName(static_cast<CandyColor>(c), static_cast<CandySpecial>(s)));
        }
    }
    names.erase("");
    names.insert({"game_arrow.png", "MoreFiveSecond.png"});
    return {names.begin(), names.end()};
}

void BoardFixture::registerFrames(const std::vector<std::string>& extra) {
    std::vector<std::string> names = pieceFrameNames();
    names.insert(names.end(), extra.begin(), extra.end());
    // The sheet is a strip of 4 x 4 tiles, one per name. Ten names give a width of 40 and 40 * 4 *
    // 4 = 640 bytes: four rows at four bytes a pixel.
    const int w = 4 * static_cast<int>(names.size());
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * 4 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // i is a byte offset, and the casts wrap the product into 0..255: the pixel at offset 40
        // gets 280 - 256 = 24 here and 520 - 512 = 8 in the next channel.
        pixels[i] = static_cast<uint8_t>(i * 7);
        pixels[i + 1] = static_cast<uint8_t>(i * 13);
        pixels[i + 2] = 120;
        pixels[i + 3] = 255;
    }
    loom::Texture* sheet = loom::Texture::createWithPixels(w, 4, std::move(pixels));
    ASSERT_NE(sheet, nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        loom::Rect rect(static_cast<float>(4 * i), 0, 4, 4);
        loom::SpriteFrame* frame = loom::SpriteFrame::create(sheet, rect, false, {}, loom::Size(kCellPitch, kCellPitch));
        loom::SpriteFrameCache::getInstance().addSpriteFrame(frame, names[i]);
    }
}

// Keeps only whether a cell holds a piece, not which one; colour and special reach the board later
// through placeWrittenPieces().
CellWords BoardFixture::cellsOfBoard(std::string_view text, std::initializer_list<CellExtra> extras) {
    CellWords words{};
    auto rows = tokensOf(text);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            Token t = parseToken(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
            uint32_t w = 0;
            if (t.onBoard) w |= cellMask(MapCellExist);
            if (t.piece) w |= cellMask(MapCellCandy);
            if (t.locked) w |= cellMask(MapCellLock);
            if (t.spawn) w |= cellMask(MapCellProduce);
            // Words lie row by row: cell (2, 1) is word 1 * 9 + 2 = 11.
            words[static_cast<size_t>(y * kBoardSize + x)] = w;
        }
    }
    for (const CellExtra& e : extras) {
        if (e.x < 0 || e.x >= kBoardSize || e.y < 0 || e.y >= kBoardSize) {
            ADD_FAILURE() << "extra bits off the board at " << e.x << ", " << e.y;
            continue;
        }
        // Extras are OR-ed in, so they can add bits to what the text says but not remove any, and
        // several extras for one cell add up.
        words[static_cast<size_t>(e.y * kBoardSize + e.x)] |= e.bits;
    }
    return words;
}

std::string boardWith(std::string_view text, const std::vector<CellEdit>& edits) {
    auto rows = tokensOf(text);
    for (const CellEdit& e : edits) {
        if (e.x < 0 || e.x >= kBoardSize || e.y < 0 || e.y >= kBoardSize) {
            ADD_FAILURE() << "edit off the board at (" << e.x << ", " << e.y << ")";
            continue;
        }
        // The whole token is replaced, marks included: writing "b" over "r+" also drops the spawn
        // mark. If two edits name the same cell, the later one wins.
        rows[static_cast<size_t>(e.y)][static_cast<size_t>(e.x)] = e.token;
    }
    std::string out;
    for (const auto& row : rows) {
        for (size_t x = 0; x < row.size(); ++x) {
            out += row[x];
            out += x + 1 < row.size() ? ' ' : '\n';
        }
    }
    return out;
}

// Gives the same layout as boardText(), so a written board and a running one can be compared as
// strings.
std::string BoardFixture::normalizeBoard(std::string_view text) {
    std::string out;
    for (const auto& row : tokensOf(text)) {
        for (size_t x = 0; x < row.size(); ++x) {
            std::string token = row[x];
            while (!token.empty() && (token.back() == '#' || token.back() == '+')) token.pop_back();
            out += token;
            out += x + 1 < row.size() ? ' ' : '\n';
        }
    }
    return out;
}

void BoardFixture::cleanEngine() {
    // Resetting the director ends the running scene, and the board manager goes with it, as
    // stopLevel() asserts. The purge that follows covers a manager that is still there without a
    // scene.
    loom::Director::getInstance().reset();
    CandyManager::purgeInstance();
    CandyManager::currentLayer = nullptr;
    loom::TouchDispatcher::getInstance().reset();
    loom::KeyboardDispatcher::getInstance().reset();
    loom::NotificationCenter::getInstance().removeAll();
    SceneMgr::getInstance()->resetForTests();
    GameSeed::getInstance().clearForced();
    // Frames are dropped before the textures they are cut from.
    loom::SpriteFrameCache::getInstance().removeSpriteFrames();
    loom::TextureCache::getInstance().removeAllTextures();
}

void BoardFixture::SetUp() {
    auto& files = loom::FileUtils::getInstance();
    // Root and search paths are saved before they are changed, for TearDown() to put back.
    oldRoot = files.getResourceRoot();
    oldPaths = files.getSearchPaths();
    files.setResourceRoot(LOOM_RESOURCES_DIR);
    // Installed before the clean-up and the frame registration, so lines logged by those steps are
    // in logLines too.
    loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    cleanEngine();
    loom::Director::getInstance().setDesignResolutionSize({720, 1280});
    // Has to follow cleanEngine(), which empties the frame cache.
    registerFrames();
    MusicMgr::getInstance()->setRequestWatcher([this](int id) { soundRequests.push_back(id); });
    // Seeded last, so setup work cannot shift the random sequence a test starts from.
    srand48(kSeed);
}

void BoardFixture::TearDown() {
    // Runs while the log sink and the sound watcher are still in place. Both capture this fixture
    // and must be taken out before it is destroyed.
    cleanEngine();
    MusicMgr::getInstance()->setRequestWatcher(nullptr);
    LevelTable::clearTestLevel(kTestSlot);
    loom::setLogSink(nullptr);
    auto& files = loom::FileUtils::getInstance();
    files.setResourceRoot(oldRoot);
    files.setSearchPaths(oldPaths);
}

void BoardFixture::startLevel(const CellWords& words) {
    // Copied into a member because record.cellState points at it; a pointer to the caller's words
    // could outlive them.
    cells = words;
    record = MapDataLevel{};
    record.cellState = &cells;
    record.keepInitialBoard = setup.keepInitialBoard;
    record.moveLimit = setup.moveLimit;
    record.timeLimit = setup.timeLimit;
    record.gameMode = setup.gameMode;
    record.numberOfColours = setup.numberOfColours;
    for (int i = 0; i < 3; ++i) {
        record.starScoreNum[i] = setup.starScores[i];
        record.collect[i] = setup.collect[i];
    }
    // A failed ASSERT leaves only this function, which is why startBoard() looks for a fatal
    // failure before it places pieces.
    ASSERT_TRUE(LevelTable::setTestLevel(kTestSlot, record)) << "the board level is refused by the level table";
    // PlayGame::scene() takes no level argument, so the slot must be chosen before the call.
    CandyManager::currentLevel = kTestSlot;
    loom::Scene* scene = PlayGame::scene();
    ASSERT_NE(scene, nullptr);
    loom::Director::getInstance().runWithScene(scene);
    ASSERT_TRUE(CandyManager::hasInstance());
    skipIntroUnlessAsked();
}

// Of the setup only playIntro counts here; limits, colours and targets come from the level itself.
void BoardFixture::startShippedLevel(int level) {
    CandyManager::currentLevel = level;
    loom::Scene* scene = PlayGame::scene();
    ASSERT_NE(scene, nullptr);
    loom::Director::getInstance().runWithScene(scene);
    ASSERT_TRUE(CandyManager::hasInstance());
    skipIntroUnlessAsked();
}

void BoardFixture::skipIntroUnlessAsked() {
    if (setup.playIntro) return;
    CandyStatesMgr& states = *mgr().candyStatesMgr;
    const CandyStatesType now = states.getCurrentState();
    // A level that is already in some other state is left there.
    if (now != StateUiIntro && now != StateTargetIntro) return;
    if (CandyTarget::currentTarget) CandyTarget::currentTarget->removeIntroNodes();
    // A change asked for while the level was built (no playable start) stays pending.
    states.setCurrentState(StatePlaying);
}

void BoardFixture::startBoard(std::string_view text, std::initializer_list<CellExtra> extras) {
    startLevel(cellsOfBoard(text, extras));
    if (::testing::Test::HasFatalFailure()) return;
    placeWrittenPieces(text);
    std::vector<std::string> problems = boardProblems();
    // Checks the placed board before any frame has run, so a fault in the placing is not mistaken
    // for one that play caused.
    for (const std::string& p : problems) ADD_FAILURE() << "after placing the board: " << p;
}

// Parses the text a second time, since the cell words carry no colours. An unknown token is
// therefore reported twice, once from here and once from cellsOfBoard().
void BoardFixture::placeWrittenPieces(std::string_view text) {
    auto rows = tokensOf(text);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            Token t = parseToken(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
            if (!t.onBoard) continue;
            if (t.piece) {
                CandyCell* cell = placePiece(cIndex(x, y), t.color, t.special);
                if (!cell) ADD_FAILURE() << "no piece could be made at " << cellName(cIndex(x, y));
            } else {
                // A "-" cell must end up empty, whatever the start of the level put there.
                clearCell(cIndex(x, y));
            }
        }
    }
}

// Unlike cleanEngine(), this leaves the sprite frames registered. mgr() and the board helpers must
// not be used again until another level is started.
void BoardFixture::stopLevel() {
    loom::Director::getInstance().reset();
    ASSERT_FALSE(CandyManager::hasInstance());
}

CandyCell* BoardFixture::placePiece(CandyIndex at, CandyColor color, CandySpecial special) {
    // The old piece goes before the new one is made, so when creation fails the cell stays empty.
    clearCell(at);
    CandyCell* cell = CandyCell::create(at, color, special);
    if (!cell) return nullptr;
    // CandyCell::create() is given no turn count, so a timed bomb gets its countdown here.
    if (special == SpecialExplosion) cell->setExplosionTime(CandyExplosions::explosionTurns);
    // The board check wants every candy in a slot to be in the candy container, so the piece needs
    // both this call and the next.
    mgr().candyBaseLayer->addToCandyParent(cell);
    mgr().candyMapData->setCandyByIndex(at, cell, true, true);
    return cell;
}

void BoardFixture::clearCell(CandyIndex at) {
    // The pointer is read first and the slot emptied before the piece is destroyed, so the map
    // never refers to a destroyed candy. On an empty cell only the slot write happens.
    CandyCell* old = mgr().candyMapData->getCandyByIndex(at);
    mgr().candyMapData->setCandyByIndex(at, nullptr, true, true);
    if (old) old->destroyCandy();
}

void BoardFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        loom::Director::getInstance().step(kFrame);
        // Counts across calls: after step(10), a fault in the third frame of step(5) is reported
        // as frame 13.
        ++framesStepped;
        // A frame may end the level; the remaining frames still run, without a board to check.
        if (!CandyManager::hasInstance()) continue;
        std::vector<std::string> problems = boardProblems();
        for (const std::string& p : problems) ADD_FAILURE() << "frame " << framesStepped << ": " << p << "\n" << boardText();
        // Stops at the first bad frame, so one fault is not reported again for each later frame.
        if (!problems.empty()) return;
    }
}

int BoardFixture::stepUntilStable(int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
        step();
        // Looks at the whole test, not just this frame: an earlier non-fatal failure also makes
        // this return -1 after one step.
        if (::testing::Test::HasFailure()) return -1;
        // The idle count is taken before gravity within a frame: a fall that started in this
        // frame shows only in the pieces themselves.
        if (mgr().candyShare->getCandyIdleStable() && mgr().candyShare->getCandyIdle()) return i;
    }
    ADD_FAILURE() << "the board did not come to rest within " << maxFrames << " frames\n" << boardText();
    return -1;
}

// Dereferences without a check, so it is valid only while a level is running.
CandyManager& BoardFixture::mgr() const { return *CandyManager::getInstance(); }

CandyCell* BoardFixture::candyAt(int x, int y) const { return mgr().candyMapData->getCandyByIndex(cIndex(x, y)); }

std::string BoardFixture::boardText() const {
    std::string out;
    const CandyMapData& map = *mgr().candyMapData;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            CandyIndex at = cIndex(x, y);
            // A piece is printed even where the cell bits say there is no cell; the bits only
            // decide between "-" and ".".
            if (const CandyCell* cell = map.getCandyByIndex(at)) {
                out += tokenOf(cell);
            } else {
                out += map.getMapCellStates(at, MapCellExist) ? "-" : ".";
            }
            out += x + 1 < kBoardSize ? ' ' : '\n';
        }
    }
    return out;
}

std::vector<std::string> BoardFixture::boardProblems() const { return CandyBoardCheck::problems(mgr()); }

int BoardFixture::countLogLines(const std::string& part) const {
    // Counts lines, not occurrences: a line that contains the part twice counts once.
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

int BoardFixture::soundsRequested(int id) const {
    return static_cast<int>(std::count(soundRequests.begin(), soundRequests.end(), id));
}
