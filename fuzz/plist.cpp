// The property-list reader: any text, then every value read as every kind, as the readers of
// emitters, the store and the configuration do.
#include "support/FuzzSupport.h"

#include "core/FileUtils.h"
#include "core/Value.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loom::fuzz::scratchFolder();
    const loom::Value root(loom::FileUtils::valueMapFromPlistText(loom::fuzz::text(data, size), "fuzz.plist"));
    // Walked without recursion: the walk must not be what runs out of stack on a deep list.
    std::vector<const loom::Value*> pending{&root};
    while (!pending.empty()) {
        const loom::Value* v = pending.back();
        pending.pop_back();
        (void)v->asBool();
        (void)v->asInt();
        (void)v->asFloat();
        (void)v->asString();
        for (const loom::Value& item : v->asValueVector()) pending.push_back(&item);
        for (const auto& [key, item] : v->asValueMap()) pending.push_back(&item);
    }
    return 0;
}
