#pragma once
// The small shared vocabulary of the board: cell coordinates, candy colours and
// special kinds, piece states, kinds of clearing, collect kinds and play states.
// Cell-state bits (MapCellType) and game modes come with the level table.
#include "levels/LevelData.h"

#include <cstdint>

// A cell: column x then row y, both 0..8, row 0 at the top. Cell number y * 9 + x.
struct CandyIndex {
    int32_t x = 0;
    int32_t y = 0;
};

constexpr CandyIndex cIndex(int32_t x, int32_t y) { return CandyIndex{x, y}; }
constexpr bool cIndexEqual(CandyIndex a, CandyIndex b) { return a.x == b.x && a.y == b.y; }
constexpr bool cIndexOnBoard(CandyIndex i) { return i.x >= 0 && i.x <= 8 && i.y >= 0 && i.y <= 8; }
constexpr int cIndexCell(CandyIndex i) { return i.y * 9 + i.x; }

constexpr int kBoardSize = 9;
constexpr int kCellCount = 81;
constexpr float kCellPitch = 76.0f;
constexpr float kHalfCell = 38.0f;

enum CandyColor : int32_t {
    ColorRed = 0,
    ColorBlue = 1,
    ColorGreen = 2,
    ColorOrange = 3,
    ColorYellow = 4,
    ColorPurple = 5,
    ColorNone6 = 6,        // never produced
    ColorColorless = 7,    // colour bombs
    ColorNone8 = 8,        // never produced
    ColorIngredientA = 9,
    ColorIngredientB = 10,
    ColorLicorice = 11,
};

// An ordinary colour is one a plain candy can have.
constexpr bool isOrdinaryColor(int32_t c) { return c >= ColorRed && c <= ColorPurple; }

enum CandySpecial : int32_t {
    SpecialNone = 0,
    SpecialHorizontal = 1,   // horizontal stripes
    SpecialVertical = 2,     // vertical stripes
    SpecialBomb = 3,         // wrapped bomb
    SpecialBombSecond = 4,   // a bomb waiting for its second blast
    SpecialColorful = 5,     // colour bomb
    SpecialExplosion = 6,    // timed bomb
    SpecialMoreTime = 7,     // time-bonus candy
    SpecialIngredient = 8,
    SpecialLicorice = 9,
    SpecialBonusTarget = 10, // a candy reserved by the end bonus
};

constexpr bool isStriped(int32_t s) { return s == SpecialHorizontal || s == SpecialVertical; }

// Bit numbers of a piece's state word; asking for CellStateIdle answers whether no bit is set.
enum CandyCellState : int32_t {
    CellStateIdle = 0,
    CellStateMoving = 1,
    CellStateDeleting = 2,
    CellStateDropping = 3,
    CellStateSliding = 4,
    CellStatePortal = 5,
    CellStateCombining = 6,
    CellStateDelayDelete = 7,
};

// The kind of a clearing.
enum CandyComType : int32_t {
    ComColorColor = 0,
    ComColorNormal = 1,
    ComColorStriped = 2,
    ComColorBomb = 3,
    ComStripedStriped = 4,
    ComStripedBomb = 5,
    ComBombBomb = 6,
    ComNormal = 7,
};

// What the collect goal counts.
enum CandyCollectType : int32_t {
    CollectNone = 0,
    CollectRed = 1,
    CollectBlue = 2,
    CollectYellow = 3,
    CollectOrange = 4,
    CollectPurple = 5,
    CollectGreen = 6,
    CollectBomb = 7,
    CollectStriped = 8,
    CollectColorful = 9,
    CollectStripedStriped = 10,
    CollectStripedBomb = 11,
    CollectColorStriped = 12,
    CollectColorColor = 13,
    CollectColorBomb = 14,
    CollectBombBomb = 15,
};

// The play states of a level. 0..7 let the board update run; 0 waits for the player.
enum CandyStatesType : int32_t {
    StatePlaying = 0,
    StateBonusStart = 1,
    StateBonusSpecials = 2,
    StateBonusSteps = 3,
    StateTimeUp = 4,
    StateMovesUp = 5,
    StateNoMoves = 6,
    StateBombExplode = 7,
    StateUsingProp = 8,
    StateMoreSteps = 9,
    StateUnused10 = 10,
    StateResort = 11,
    StateCountDown = 12,
    StateUiIntro = 13,
    StateTargetIntro = 14,
    StateWinPending = 15,
    StateWinFrame = 16,
    StateFailScore = 17,
    StateFailMoves = 18,
    StateFailNoMoves = 19,
    StateFailBomb = 20,
    StateResultDone = 21,
    StatePause = 22,
    StateWinDialog = 23,
    StateLoseDialog = 24,
    StateChanging = 25,
};

// One collect target of the collect mode: how many pieces are asked for, how many are still
// missing, and of which CandyCollectType. A total of 0 marks a slot that is not used.
struct CandyCollectSlot {
    int32_t total = 0;
    int32_t remaining = 0;
    int32_t kind = CollectNone;
};
