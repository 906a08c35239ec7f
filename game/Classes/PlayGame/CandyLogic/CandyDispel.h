#pragma once
// The match finder: examines every candy that came to rest as the centre of a possible cross of
// runs, decides which special a match gives birth to and where, clears the matched candies with
// their effects on the obstacles around them, and scores each match. It also clears single cells
// for special effects and props.
#include "PlayGame/CandyLogic/CandyDispelCell.h"
#include "PlayGame/CandyLogic/NewBornCandy.h"

#include "core/RefVector.h"

class CandyCell;

class CandyDispel {
public:
    CandyDispel();
    ~CandyDispel();
    CandyDispel(const CandyDispel&) = delete;
    CandyDispel& operator=(const CandyDispel&) = delete;

    // The changed list: candies waiting to be examined; each is in it at most once.
    void addCandyToChangeArray(CandyCell* cell);
    void removeCandyFromChangeArray(CandyCell* cell);
    // Examines every resting candy of the changed list and drops it from the list; a candy still
    // moving stays for a later frame.
    void checkChangeArrayDispel();

    // The match around one candy, or null; changes nothing on the board. The result is
    // autoreleased.
    CandyDispelCell* checkCandyDispel(CandyCell* cell);
    // A resting candy of that colour that is not a bomb waiting for its second blast.
    bool checkCandyColorByIndex(CandyIndex index, CandyColor color);

    // Once per frame, right after gravity.
    void updateCandyDispel();

    // Drops every match that lies inside another one found in the same frame.
    void removeRedundantDispel();
    bool isDispelContainsDispel(CandyDispelCell* outer, CandyDispelCell* inner);

    void getNewBornSpecialCandy(CandyDispelCell* dispel, NewBornCandy& newBorn);
    void createNewBornSpecialCandy(NewBornCandy& newBorn);
    void doNormalDispel(CandyDispelCell* dispel, NewBornCandy* newBorn);

    void resetDispelNum();
    // Clears one matched candy: the jelly under it, the candy (or its lock), then cream, licorice
    // and chocolate next to it.
    void normalDispelCandy(CandyCell* cell);
    // The basic clear of one resting candy; false when it stays (not resting, or only its lock
    // went). The flag has no effect.
    bool dispelSingleCandy(CandyCell* cell, bool flag = false);
    // Clears whatever stands in one cell for a special effect or the hammer; answers the points.
    // With addScore false the caller adds the points to a total of its own.
    int specialDispelSingleCandy(CandyIndex index, bool addScore);

    // Would swapping the candies of these two cells make a match? Swaps in the model only.
    bool getDispelStateByChangeCandy(CandyIndex a, CandyIndex b);

    // For tests and the board check.
    const loom::RefVector<CandyCell>& getChangeArray() const { return _changeArray; }
    const loom::RefVector<CandyDispelCell>& getDispelArray() const { return _dispelArray; }
    int getJellyNum() const { return _jellyNum; }
    int getExplosionNum() const { return _explosionNum; }

private:
    void clearLine(const std::vector<CandyIndex>& cells, const NewBornCandy* newBorn);

    loom::RefVector<CandyCell> _changeArray;
    loom::RefVector<CandyDispelCell> _dispelArray;
    loom::RefVector<CandyDispelCell> _redundantArray;
    int _jellyNum = 0;
    int _explosionNum = 0;
};
