#pragma once
// One match found around one centre candy, kept in the match finder's list for the frame in which
// it is cleared. The shape and its rules live in DispelRun.
#include "PlayGame/CandyLogic/DispelRun.h"

#include "core/Ref.h"

class CandyDispelCell : public loom::Ref, public DispelRun {
public:
    // A record with both lines collapsed onto the centre.
    static CandyDispelCell* create(CandyIndex centre);
    // A record holding a shape already found.
    static CandyDispelCell* create(const DispelRun& run);

    bool init(const DispelRun& run);

    // Marked while contained matches are being removed.
    bool redundant = false;
};
