#pragma once
// Chocolate and chocolate factories. Chocolate fills a cell and grows: after every move in which
// no chocolate was destroyed, once the board has come to rest, one chocolate swallows one
// neighbouring candy. When ordinary chocolate could not grow for two attempts in a row, the
// factories (indestructible) grow it instead. A clear next to chocolate, or a special blast on
// it, destroys it; the cell stays blocked 0.2 s longer while the break plays.
//
// The map holds the truth (MapCellChocolate or MapCellChocolateFactory, each with
// MapCellBlocked); the sprites sit in the board layer's top obstacle parent, one slot per cell.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"

#include <array>
#include <bitset>

class CandyChocolateCell;
class CandyChocolateFactory;
struct ChocolateField;

class CandyChocolate {
public:
    static constexpr float kClearDelay = 0.2f;
    // Growth attempts without ordinary growth after which the factories take over.
    static constexpr int kFactoryIdleTurns = 2;

    CandyChocolate();
    ~CandyChocolate();
    CandyChocolate(const CandyChocolate&) = delete;
    CandyChocolate& operator=(const CandyChocolate&) = delete;

    // At board start, column by column, each from the bottom row up: grown chocolate on every
    // chocolate cell, else a factory on every factory cell.
    void createChocolatesWithMapData();
    // Makes the sprite (growing if born), stores it, sets MapCellChocolate and MapCellBlocked.
    void addCandyChocolateCell(CandyIndex index, bool born);
    // Makes the factory sprite, stores it, sets MapCellChocolateFactory and MapCellBlocked.
    void addCandyChocolateFactory(CandyIndex index);
    // Per frame: one growth attempt once the board rests after a move that destroyed no
    // chocolate.
    void updateCandyChocolate();
    // One growth attempt: an ordinary chocolate from a random starting cell, or, after
    // kFactoryIdleTurns attempts without, a factory. Where it grows is chocolateGrowth's
    // decision (ChocolateGrowth.h); this applies it.
    void swallowCandy();
    // Tries the four edge neighbours of a chocolate or factory in random order.
    bool checkSwallowMultiDirection(CandyIndex index);
    // Swallows the piece in a cell if chocolate may take it: not locked, not an ingredient or
    // licorice, and resting. The piece is destroyed without points or collect counting.
    bool checkSwallowByIndex(CandyIndex index);
    // Destroys the chocolate in a cell; false when there is none (or it is already going).
    bool removeCandyChocolateCell(CandyIndex index);
    // Clears the cell's chocolate bits 0.2 s from now.
    void delayRemoveChocolate(CandyIndex index);
    // A piece at the cell was cleared: destroys chocolate in its four edge neighbours.
    void dispelCandyEffectChocolate(CandyIndex index);
    // A move was completed: the next rest may grow chocolate.
    void resetDispelChocolateFlag();

    int getIdleTurns() const { return idleTurns; }
    bool getDispelChocolateFlag() const { return destroyedThisTurn; }
    CandyChocolateCell* getChocolateCell(CandyIndex index) const;
    CandyChocolateFactory* getFactory(CandyIndex index) const;

private:
    // Whether chocolate may take the piece in a cell (see checkSwallowByIndex).
    bool canSwallow(CandyIndex index) const;
    // The board as the growth decision sees it, with the chocolate or the factories growing.
    ChocolateField fieldOf(bool fromFactories) const;

    std::array<loom::RefPtr<CandyChocolateCell>, kCellCount> chocolates;  // all empty; no `{}`, which needs the complete type
    std::array<loom::RefPtr<CandyChocolateFactory>, kCellCount> factories;  // all empty; no `{}`, which needs the complete type
    std::bitset<kCellCount> going;  // destroyed, bits not cleared yet
    int idleTurns = 0;
    bool destroyedThisTurn = true;  // nothing grows before the first move
};
