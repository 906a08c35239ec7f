// The scene reader: a node tree from any text, shown for two frames. A scene's layout
// component names a layout file; the seed's, "small_layout.json", is there.
#include "support/FuzzSupport.h"

#include "ui/SceneReader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pictures = [] {
        loom::fuzz::scratchFolder();
        loom::fuzz::addPictures({"w/bar.png", "w/box.png", "w/box_p.png", "w/btn_d.png", "w/btn_n.png", "w/btn_p.png",
                                 "w/cross.png", "w/digits.png", "w/img.png"});
        const std::string layout = R"({"format": "loom-layout", "version": 1, "root": {"kind": "Layout",
            "size": [720, 1280], "children": [{"kind": "Button", "name": "b", "normal": "w/btn_n.png"}]}})";
        loom::fuzz::writeInput("small_layout.json", reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
        return true;
    }();
    (void)pictures;
    loom::fuzz::showFor(loom::ui::SceneReader::createNodeWithSceneText(loom::fuzz::text(data, size), "fuzz_scene.json"),
                        2);
    return 0;
}
