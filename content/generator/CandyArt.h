// The candies and board pieces, drawn at any size (76 is the board cell). Other pictures (target
// icons, shop and prop icons) reuse them so that the whole game shows the same candies.
#pragma once

#include "Canvas.h"
#include "Paint.h"

#include <string>

namespace contentgen {

// Colour numbers as the game counts them: 0 red, 1 blue, 2 green, 3 orange, 4 yellow, 5 purple.
constexpr int kCandyColours = 6;
const char* candyColourName(int colour);  // "Red", "Blue", ...
Rgba candyColour(int colour);

// Each colour has its own silhouette: heart, round mint, square, clover, star, diamond.
void candyShapePath(cairo_t* cr, int colour, double cx, double cy, double radius);

enum class CandyKind { Normal, Horizontal, Vertical, Wrapped, TimedBomb };

Canvas drawCandy(int colour, CandyKind kind, int size = 76);
Canvas drawColourBomb(int size = 76);
Canvas drawIngredient(int which, int size = 76);  // 0 cherries, 1 hazelnut
Canvas drawLicorice(int size = 76);
Canvas drawJelly(int layers, int size = 76);
Canvas drawCream(int layers, int size = 76);
Canvas drawLock(int size = 76);
Canvas drawChocolate(int growth, int size = 76);  // 1..7, 7 is the full block
Canvas drawTimeBadge(int size = 34);
Canvas drawSelectionMarker(int size = 84);
Canvas drawStripeArrow();                 // points right; the game turns it
Canvas drawFactory(int size = 76);
Canvas drawRotor(int size = 44);
Canvas drawExitFlag();                    // shown at half size under an exit cell
Canvas drawWarningFrame(int frame);       // 0..9, loops around a timed bomb
Canvas drawCountdownDigit(int digit);

} // namespace contentgen
