#pragma once
// PLACEHOLDER until ingredients land: none are placed, spawned or collected. The level
// statics are real: the level loader writes them.
#include "PlayGame/CandyTypes.h"

#include <array>
#include <cstdint>

class CandyCell;

class CandyIngredients {
public:
    static int32_t ingredientSpawnDensity;
    static int32_t numIngredientsOnScreen;
    static std::array<int32_t, 2> numIngredient;

    CandyIngredients() = default;
    CandyIngredients(const CandyIngredients&) = delete;
    CandyIngredients& operator=(const CandyIngredients&) = delete;

    // Placeholders: neutral answers.
    void createIngredientsWithMapData();
    void createExitWithMapData();
    CandyCell* createIngredients(CandyIndex index);
    CandyColor getOneRemainIngredient() const { return ColorIngredientA; }
    int getRandomIndexFlag(int* flags, int count);
    bool isNeedToCreateNewIngredient() const { return false; }
    void updateIngredients();
};
