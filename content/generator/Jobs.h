// The generator's jobs. Each writes one part of the resource tree; they run in parallel and share
// nothing but the Output (which is locked). The contact sheet runs after all of them.
#pragma once

#include "Output.h"

namespace contentgen {

void makeFonts(Output& out);          // the TrueType files, copied
void makeCandySheet(Output& out);     // CandyElement sheet
void makeBoardPictures(Output& out);  // grid atlas, play background, banners, HUD pieces
void makeScreenPictures(Output& out); // title, login, loading, stage map pages and icons
void makeDialogPictures(Output& out); // panels, buttons, shop, bag, sign-in, power
void makeGlyphs(Output& out);         // character atlases and bitmap fonts
void makeLayouts(Output& out);        // UI layouts and the title scene
void makeConfigFiles(Output& out);    // XML property lists
void makeParticles(Output& out);      // particle effects
void makeSoundEffects(Output& out);   // the 53 effects
void makeMusic(Output& out);          // the 8 loops and the sound table
void makeContactSheet(Output& out);   // one picture of everything shown

} // namespace contentgen
