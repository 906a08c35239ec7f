// The candy sheet: every piece the board shows, at the 76-unit cell.
#include "CandyArt.h"
#include "Jobs.h"
#include "SpriteSheet.h"

#include <string>

namespace contentgen {

// Collects the drawn frames in one sheet and hands them over in a single write() at the end, so a
// new piece has to be added before that last line. From then on the frame name is what tells one
// piece from another.
void makeCandySheet(Output& out) {
    SpriteSheet sheet;
    // The suffix names the frame, not the kind: Wrapped becomes "Bomb" and TimedBomb becomes
    // "Explosion", so a red wrapped candy is CandyRedBomb.png.
    const std::pair<CandyKind, const char*> kinds[] = {{CandyKind::Normal, "Normal"},
                                                       {CandyKind::Horizontal, "Horizontal"},
                                                       {CandyKind::Vertical, "Vertical"},
                                                       {CandyKind::Wrapped, "Bomb"},
                                                       {CandyKind::TimedBomb, "Explosion"}};
    // Six colours by five kinds give 30 frames; a kind added to the table gets a frame in every
    // colour.
    for (int colour = 0; colour < kCandyColours; ++colour)
        for (auto [kind, suffix] : kinds)
            sheet.add(std::string("Candy") + candyColourName(colour) + suffix + ".png", drawCandy(colour, kind));
    sheet.add("CandyColorful.png", drawColourBomb());
    sheet.add("CandyIngredientA0.png", drawIngredient(0));
    sheet.add("CandyIngredientB0.png", drawIngredient(1));
    sheet.add("licorice.png", drawLicorice());
    sheet.add("MoreFiveSecond.png", drawTimeBadge());
    sheet.add("game_arrow.png", drawStripeArrow());
    // The countdown digits and the warning frames share this loop only because both run from 0 to
    // 9.
    for (int i = 0; i <= 9; ++i) {
        sheet.add("CandyExplosionNum" + std::to_string(i) + ".png", drawCountdownDigit(i));
        sheet.add("ExplosionAnimation" + std::to_string(i) + ".png", drawWarningFrame(i));
    }
    sheet.add("jelly1.png", drawJelly(1));
    sheet.add("jelly2.png", drawJelly(2));
    for (int i = 1; i <= 5; ++i) sheet.add("cream" + std::to_string(i) + ".png", drawCream(i));
    sheet.add("lock.png", drawLock());
    for (int i = 1; i <= 7; ++i) sheet.add("chocolate" + std::to_string(i) + ".png", drawChocolate(i));
    sheet.add("ChocolateFactory.png", drawFactory());
    sheet.add("ChocolateFactoryRotate.png", drawRotor());
    sheet.add("ChooseFlag.png", drawSelectionMarker());
    sheet.add("dropIngredientFlag.png", drawExitFlag());
    sheet.write(out, "Image/CandyGame/Candy/CandyElement.plist", "1 Candy sheet");
}

} // namespace contentgen
