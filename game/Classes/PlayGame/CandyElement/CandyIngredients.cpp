#include "PlayGame/CandyElement/CandyIngredients.h"

int32_t CandyIngredients::ingredientSpawnDensity = 0;
int32_t CandyIngredients::numIngredientsOnScreen = 0;
std::array<int32_t, 2> CandyIngredients::numIngredient{};

void CandyIngredients::createIngredientsWithMapData() {}
void CandyIngredients::createExitWithMapData() {}
CandyCell* CandyIngredients::createIngredients(CandyIndex) { return nullptr; }
int CandyIngredients::getRandomIndexFlag(int*, int) { return -1; }
void CandyIngredients::updateIngredients() {}
