// The two TrueType faces the labels use, copied from the system's DejaVu package.
#include "Jobs.h"
#include "Text.h"

namespace contentgen {

void makeFonts(Output& out) {
    out.copyFile(Fonts::folder() + "/DejaVuSans.ttf", "fonts/DejaVuSans.ttf");
    out.copyFile(Fonts::folder() + "/DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Bold.ttf");
}

} // namespace contentgen
