// The layout reader: a widget tree from any text, shown for two frames.
#include "support/FuzzSupport.h"

#include "ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pictures = [] {
        loom::fuzz::scratchFolder();
        loom::fuzz::addPictures({"w/bar.png", "w/box.png", "w/box_p.png", "w/btn_d.png", "w/btn_n.png", "w/btn_p.png",
                                 "w/cross.png", "w/digits.png", "w/img.png"});
        return true;
    }();
    (void)pictures;
    loom::fuzz::showFor(loom::ui::LayoutReader::widgetFromJsonText(loom::fuzz::text(data, size), "fuzz.json"), 2);
    return 0;
}
