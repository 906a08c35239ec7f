#pragma once
// Ingredients, the pieces of the ingredients mode: they cannot be matched or blasted, fall with
// gravity and are collected when they come to rest on an exit cell. This class lays out the
// starting ones, marks the exits, decides when a spawn cell brings another one and of which kind,
// and collects them. Outside the ingredients mode it does nothing.
#include "PlayGame/CandyTypes.h"

#include <array>
#include <cstdint>

class CandyCell;

class CandyIngredients {
public:
    // The two kinds of ingredient (ColorIngredientA, ColorIngredientB), also the index of each
    // kind's counts in the arrays below.
    enum Kind : int { KindA = 0, KindB = 1 };

    // Level statics (ingredients mode only): moves after which another ingredient may come,
    // ingredients kept on the board, and the required count of kind A and kind B.
    static int32_t ingredientSpawnDensity;
    static int32_t numIngredientsOnScreen;
    static std::array<int32_t, 2> numIngredient;
    // Collected so far, kind A and kind B; 0 when the component is made.
    static std::array<int32_t, 2> ingredientNumDropDone;

    static constexpr const char* kExitFrame = "dropIngredientFlag.png";
    // The exit marker hangs kExitMarkerDrop below the exit cell's centre at half size, and bobs
    // down and up by kExitMarkerBob while it brightens and dims, kExitMarkerBobTime each way.
    static constexpr float kExitMarkerDrop = 30;
    static constexpr float kExitMarkerScale = 0.5f;
    static constexpr float kExitMarkerBob = 10;
    static constexpr float kExitMarkerBobTime = 1.0f;
    static constexpr uint8_t kExitMarkerDim = 100;
    static constexpr uint8_t kExitMarkerBright = 200;
    static constexpr const char* kUpdateTarget = "CandyUpdateTarget";
    static constexpr int kCollectPoints = 12000;

    CandyIngredients();
    CandyIngredients(const CandyIngredients&) = delete;
    CandyIngredients& operator=(const CandyIngredients&) = delete;

    // At board start: the starting ingredients on random spawn cells.
    void createIngredientsWithMapData();
    // At board start: a bobbing marker under every exit cell, in the effect layer.
    void createExitWithMapData();
    // A new ingredient for a cell (not yet in the map or the board layer), of the kind that is
    // still needed; null if the sheet cannot draw it.
    CandyCell* createIngredients(CandyIndex index);
    // The kind the next ingredient should be: ColorIngredientA or ColorIngredientB.
    CandyColor getOneRemainIngredient() const;
    // Picks one of the set flags at random, clears it and answers its position; -1 when none is
    // set.
    int getRandomIndexFlag(int* flags, int count);
    // Asked first by a spawn cell: should the next piece be an ingredient.
    bool isNeedToCreateNewIngredient() const;
    // Per frame: collects every resting ingredient that stands on an exit.
    void updateIngredients();

    // Ingredients of a kind on the board.
    int getOnBoardNum(Kind kind) const;
    int getMoveLimitAtLastCreation() const { return moveLimitAtLastCreation; }
    // Whether on-board plus collected pieces of a kind cover what the level asks for.
    bool isKindComplete(Kind kind) const;

private:
    std::array<int, 2> onBoard{};     // kind A, kind B
    int moveLimitAtLastCreation = 0;  // CandyMove::moveLimit when the last ingredient was made
};
