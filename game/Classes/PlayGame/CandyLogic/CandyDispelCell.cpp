/*
 * Wraps a match shape in an autoreleased record; both create overloads lead to init, which copies
 * the run into the base.
 */
#include "PlayGame/CandyLogic/CandyDispelCell.h"

CandyDispelCell* CandyDispelCell::create(CandyIndex centre) {
    return create(DispelRun::around(centre));
}

CandyDispelCell* CandyDispelCell::create(const DispelRun& run) {
    return loom::createAutoreleased<CandyDispelCell>(run);
}

bool CandyDispelCell::init(const DispelRun& run) {
    static_cast<DispelRun&>(*this) = run;
    return true;
}
