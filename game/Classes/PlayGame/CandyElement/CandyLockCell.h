#pragma once
// The cage drawn over a locked candy: a sprite of "lock.png" that remembers its cell.
#include "PlayGame/CandyTypes.h"
#include "render/Sprite.h"

class CandyLockCell : public loom::Sprite {
public:
    static constexpr const char* kFrameName = "lock.png";

    // Null (after the assertion log line) when the sheet has no lock frame.
    static CandyLockCell* create(CandyIndex index);
    bool initLock(CandyIndex index);

    CandyIndex getIndex() const { return index; }

private:
    CandyIndex index{};
};
