#pragma once
// Jelly: a layer under a cell, one or two thick, worn away by clearing what stands on it. The map
// holds the layers (MapCellJelly1 = one, MapCellJelly2 = two); this class keeps one sprite per
// cell in the board layer's bottom obstacle parent, under the candies, and removes a layer when
// the match engine reports a clear at a cell. Clearing all jelly is the goal of the jelly mode.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"
#include "render/Sprite.h"

#include <array>

class CandyJelly {
public:
    static constexpr const char* kOneLayerFrame = "jelly1.png";
    static constexpr const char* kTwoLayerFrame = "jelly2.png";
    static constexpr int kLayerPoints = 1000;  // only with the award asked for
    static constexpr int kCollectTarget = 0;   // the jelly item of the HUD's target
    static constexpr const char* kUpdateTarget = "CandyUpdateTarget";

    CandyJelly() = default;
    CandyJelly(const CandyJelly&) = delete;
    CandyJelly& operator=(const CandyJelly&) = delete;

    // At board start: a sprite for every cell with jelly, row by row.
    void createCandyJellys();
    // 1 for MapCellJelly1, else 2 for MapCellJelly2, else 0 (off the board too).
    int getCandyJellyLayerNum(CandyIndex index) const;
    // Cells with jelly left (cells, not layers).
    int getCandyJellyRemainNum() const;
    // Cells of the level's layout in the level table that start with jelly; 0 for a level
    // without a record.
    int getCandyJellyTotalNum(int level) const;
    // Wears one layer off the cell; false (and nothing happens) when it has no jelly. With
    // addScore the layer earns its own points; the match engine scores jelly itself and passes
    // false.
    bool removeCandyJellyOne(CandyIndex index, bool addScore);
    // Puts the sprite of one (1) or two (any other count) layers into the cell's slot,
    // replacing the one there. The map bits are not touched. Ignored off the board.
    void addCandyJelly(CandyIndex index, int layers);

    // The sprite in a cell's slot, or null.
    loom::Sprite* getJellySprite(CandyIndex index) const;

private:
    void removeSprite(CandyIndex index);

    std::array<loom::RefPtr<loom::Sprite>, kCellCount> sprites{};
};
