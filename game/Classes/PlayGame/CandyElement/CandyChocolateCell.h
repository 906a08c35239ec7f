#pragma once
// One cell of chocolate: a sprite that remembers its cell. Chocolate from the level data shows
// the grown frame "chocolate7.png"; chocolate that has just swallowed a candy starts at
// "chocolate1.png" and grows once through the frames 1..7.
#include "PlayGame/CandyTypes.h"
#include "render/Sprite.h"

#include <string>

class CandyChocolateCell : public loom::Sprite {
public:
    static constexpr int kGrownFrame = 7;
    static constexpr float kGrowFrameTime = 0.08f;
    static constexpr int kGrowActionTag = 4301;

    // Null (after the assertion log line) when the sheet lacks a frame it needs.
    static CandyChocolateCell* create(CandyIndex index, bool born);
    bool initChocolate(CandyIndex index, bool born);

    static std::string frameNameFor(int number);

    CandyIndex getIndex() const { return index; }

private:
    // The one-time growth through the frames 1..7.
    void runGrowAnimation();

    CandyIndex index{};
};
