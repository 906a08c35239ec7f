#pragma once
// The special candy a match gives birth to, and where.
#include "PlayGame/CandyTypes.h"

struct NewBornCandy {
    CandySpecial special = SpecialNone;
    CandyColor color = ColorRed;
    CandyIndex index{};
    bool valid = false;  // false: the match creates nothing
};
