#pragma once
// A chocolate factory: the sprite "ChocolateFactory.png" with the wheel
// "ChocolateFactoryRotate.png" turning at its centre, a full turn every 0.5 s. Remembers its
// cell. Factories are never destroyed.
#include "PlayGame/CandyTypes.h"
#include "render/Sprite.h"

class CandyChocolateFactory : public loom::Sprite {
public:
    static constexpr const char* kFrameName = "ChocolateFactory.png";
    static constexpr const char* kWheelFrameName = "ChocolateFactoryRotate.png";
    static constexpr float kTurnTime = 0.5f;

    // Null (after the assertion log line) when the sheet lacks either frame.
    static CandyChocolateFactory* create(CandyIndex index);
    bool initFactory(CandyIndex index);

    CandyIndex getIndex() const { return index; }
    loom::Sprite* getWheel() const { return wheel; }

private:
    CandyIndex index{};
    loom::Sprite* wheel = nullptr;  // a child, owned by this sprite
};
