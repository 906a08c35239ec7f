// The `--input` script reader: any text, with the game's scene names.
#include "support/FuzzSupport.h"

#include "Frame/SceneType.h"
#include "platform/headless/InputScript.h"

#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and reused by later ones; the views own no text, so the names in
    // kSceneTypeNames must outlive them.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const SceneTypeName& entry : kSceneTypeNames) n.push_back(entry.name);
        return n;
    }();
    loom::fuzz::scratchFolder();
    (void)loom::InputScript::parse(loom::fuzz::text(data, size), "fuzz.txt", names);
    // The parse result is dropped: a refused script still returns 0, which lets libFuzzer keep the
    // input.
    return 0;
}
