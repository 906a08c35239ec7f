// Which swapped pairs of special kinds combine, decided on the kinds alone. The board's own check
// of the same pairs, through live candies, is in the combination tests of the rules suite.
#include "PlayGame/CandyLogic/CombinationRules.h"

#include "board/support/CombinationLetters.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using combination_letters::kKinds;
using combination_letters::typeOfLetter;

// Rows: the first kind (the starting cell); columns: the second (the centre).
//   C colour + colour   N colour + ordinary   S colour + striped   B colour + bomb
//   s striped + striped b striped + bomb      w bomb + bomb        - none in this order
constexpr const char* kOrdered[] = {
    //           none h v w s * t m i l
    /* none   */ "- - - - - - - - - -",
    /* h      */ "- s s b - - - - - -",
    /* v      */ "- s s b - - - - - -",
    /* w      */ "- - - w - - - - - -",
    /* s      */ "- - - - - - - - - -",
    /* *      */ "N S S B - C N - - -",
    /* t      */ "- - - - - - - - - -",
    /* m      */ "- - - - - - - - - -",
    /* i      */ "- - - - - - - - - -",
    /* l      */ "- - - - - - - - - -",
};

TEST(CombinationRules, EachOrderedPairOfKindsIsClassified) {
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        for (size_t j = 0; j < std::size(kKinds); ++j) {
            EXPECT_EQ(classifyCombination(kKinds[i], kKinds[j]), typeOfLetter(kOrdered[i][2 * j]))
                << "kinds " << kKinds[i] << " + " << kKinds[j];
        }
    }
}

// A swap combines in either order: the pairs that combine only one way round.
TEST(CombinationRules, ASwapCombinesWhicheverCandyMoved) {
    struct Case { CandySpecial first, second; CandyComType type; };
    const Case cases[] = {
        {SpecialBomb, SpecialHorizontal, ComStripedBomb},  {SpecialHorizontal, SpecialBomb, ComStripedBomb},
        {SpecialVertical, SpecialColorful, ComColorStriped}, {SpecialNone, SpecialColorful, ComColorNormal},
        {SpecialExplosion, SpecialColorful, ComColorNormal}, {SpecialBomb, SpecialColorful, ComColorBomb},
        {SpecialBombSecond, SpecialColorful, ComNormal},   {SpecialMoreTime, SpecialColorful, ComNormal},
        {SpecialNone, SpecialBomb, ComNormal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swapCombination(c.first, c.second), c.type) << "kinds " << c.first << " + " << c.second;
    }
}

}  // namespace
