// XML property lists: <plist><dict>...</dict></plist> with dict, array, string,
// integer, real, true and false elements. Plainly written lists are read by PlainPlist; the
// XML parser reads the rest, and tells what is wrong with a broken one.
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NumberCast.h"
#include "core/PlainPlist.h"

#include <cstdlib>
#include <tinyxml2.h>

namespace loom {

namespace {

// Declared ahead because parseDict and parseElement call each other, one level of nesting per
// call.
Value parseElement(const tinyxml2::XMLElement* e);

// Pairs each key with the element right after it and skips other elements. With key a, integer 1,
// integer 2, key b, true, the map gets a = 1 and b = true; the 2 has no key and is passed over.
ValueMap parseDict(const tinyxml2::XMLElement* dict) {
    ValueMap map;
    for (const auto* child = dict->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string(child->Name()) != "key") continue;
        const char* key = child->GetText();
        const auto* val = child->NextSiblingElement();
        // A last key with nothing after it is dropped; the pairs read so far are kept.
        if (!val) break;
        // An empty key element has null text and is stored under "". When a key repeats, the later
        // value replaces the earlier.
        map[key ? key : ""] = parseElement(val);
        // Moves onto the value, so that the loop's own step goes past it to the next key.
        child = val;
    }
    return map;
}

Value parseElement(const tinyxml2::XMLElement* e) {
    std::string name = e->Name();
    // Null for an empty element, hence the fallback wherever the text is used below.
    const char* text = e->GetText();
    if (name == "dict") return parseDict(e);
    if (name == "array") {
        ValueVector v;
        // An element of unknown name still adds a null entry, so the items after it keep their
        // indices.
        for (const auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) v.push_back(parseElement(c));
        return v;
    }
    if (name == "string" || name == "date" || name == "data") return std::string(text ? text : "");
    if (name == "integer") return parseIntClamped(text ? text : "0");
    // Reads the number at the front of the text, and gives 0 when there is none.
    if (name == "real") return std::strtod(text ? text : "0", nullptr);
    if (name == "true") return true;
    if (name == "false") return false;
    return {};
}

// The top element inside <plist>, or null with the reason in `why` when the text is not a plist.
const tinyxml2::XMLElement* plistRoot(tinyxml2::XMLDocument& doc, const std::string& text, const std::string& what,
                                      std::string& why) {
    // The elements returned from here belong to doc, so the caller must keep doc alive while it
    // reads them.
    if (text.empty() || doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        why = "Plist: cannot parse " + what;
        return nullptr;
    }
    const auto* plist = doc.FirstChildElement("plist");
    const auto* root = plist ? plist->FirstChildElement() : nullptr;
    if (!root) why = "Plist: no plist content in " + what;
    return root;
}

// For callers with nowhere to hand the reason: it is logged here.
const tinyxml2::XMLElement* plistRoot(tinyxml2::XMLDocument& doc, const std::string& text, const std::string& what) {
    std::string why;
    const auto* root = plistRoot(doc, text, what, why);
    if (!root) log("%s", why.c_str());
    return root;
}

} // namespace

// A failure gives an empty map, as an empty dict does; only the reason tells them apart. It goes
// to error when given, otherwise to the log, and error is left untouched on success.
ValueMap FileUtils::valueMapFromPlistText(const std::string& text, const std::string& what, std::string* error) {
    if (std::optional<ValueMap> plain = PlainPlist::readDict(text)) return std::move(*plain);
    tinyxml2::XMLDocument doc;
    std::string why;
    const auto* root = plistRoot(doc, text, what, why);
    if (root && std::string(root->Name()) != "dict") why = "Plist: " + what + " holds no dictionary";
    if (!why.empty()) {
        if (error) {
            *error = why;
        } else {
            log("%s", why.c_str());
        }
        return {};
    }
    // The root cannot be null here: plistRoot fills why whenever it returns null, and that case
    // has already returned.
    return parseDict(root);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("Plist: file not found: %s", filename.c_str());
        return {};
    }
    return valueMapFromPlistText(getStringFromFile(path), filename);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("Plist: file not found: %s", filename.c_str());
        return {};
    }
    const std::string text = getStringFromFile(path);
    if (std::optional<ValueVector> plain = PlainPlist::readArray(text)) return std::move(*plain);
    tinyxml2::XMLDocument doc;
    const auto* root = plistRoot(doc, text, filename);
    if (!root) return {};
    if (std::string(root->Name()) != "array") {
        log("Plist: %s holds no array", filename.c_str());
        return {};
    }
    // asValueVector refers into the temporary Value, so the result must be copied out in this same
    // statement, as returning by value does.
    return parseElement(root).asValueVector();
}

} // namespace loom
