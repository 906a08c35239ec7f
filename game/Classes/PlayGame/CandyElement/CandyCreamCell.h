#pragma once
// One cell of cream: a sprite that remembers its cell and how many layers it shows, frames
// "cream1.png" .. "cream4.png" ("cream5.png" for any other count).
#include "PlayGame/CandyTypes.h"
#include "render/Sprite.h"

#include <string>

class CandyCreamCell : public loom::Sprite {
public:
    // Null (after the assertion log line) when the sheet has no frame for the layer count.
    static CandyCreamCell* create(CandyIndex index, int layers);
    bool initCream(CandyIndex index, int layers);

    static std::string frameNameFor(int layers);

    CandyIndex getIndex() const { return index; }
    int getLayers() const { return layers; }

private:
    CandyIndex index{};
    int layers = 0;
};
