// The property-list reader: any text, then every value read as every kind, as the readers of
// emitters, the store and the configuration do. Text the quick reader takes must read the same
// through the XML parser (reached by a comment after the list, which the quick reader declines).
#include "support/FuzzSupport.h"

#include "core/FileUtils.h"
#include "core/PlainPlist.h"
#include "core/Value.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Equal values, a NaN being equal to a NaN.
bool same(const loom::Value& a, const loom::Value& b) {
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
    case loom::Value::Type::Double:
        return (std::isnan(a.asDouble()) && std::isnan(b.asDouble())) || a.asDouble() == b.asDouble();
    case loom::Value::Type::Vector: {
        const loom::ValueVector &x = a.asValueVector(), &y = b.asValueVector();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!same(x[i], y[i])) return false;
        return true;
    }
    case loom::Value::Type::Map: {
        const loom::ValueMap &x = a.asValueMap(), &y = b.asValueMap();
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || !same(i->second, j->second)) return false;
        return true;
    }
    default: return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loom::fuzz::scratchFolder();
    const std::string text = loom::fuzz::text(data, size);
    const loom::Value root(loom::FileUtils::valueMapFromPlistText(text, "fuzz.plist"));
    if (std::optional<loom::ValueMap> plain = loom::PlainPlist::readDict(text)) {
        const loom::Value xml(loom::FileUtils::valueMapFromPlistText(text + "<!-- -->", "fuzz.plist"));
        if (!same(loom::Value(std::move(*plain)), xml)) std::abort();
    }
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
