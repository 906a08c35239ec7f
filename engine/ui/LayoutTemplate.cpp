/*
 * Keeps the root object of a layout file as parsed JSON and builds widget trees from the parts
 * asked for. init does the one read and parse; createWidget then searches the kept JSON by name
 * and passes the match to LayoutReader. The JSON is not changed by this, so the same name can be
 * built again and again.
 */
#include "ui/LayoutTemplate.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "ui/LayoutReader.h"

#include <nlohmann/json.hpp>

namespace loom::ui {

namespace {

using nlohmann::json;

// Tests the object itself before its children, so a parent wins over a descendant of the same
// name.
const json* findByName(const json& object, const std::string& name) {
    if (!object.is_object()) return nullptr;
    if (auto it = object.find("name"); it != object.end() && it->is_string() && *it == name) return &object;
    auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return nullptr;
    for (const json& child : *children)
        if (const json* found = findByName(child, name)) return found;
    return nullptr;
}

} // namespace

// Defined here, where json is a complete type: the header only forward-declares it, and destroying
// the unique_ptr needs the full type.
LayoutTemplate::LayoutTemplate() = default;
LayoutTemplate::~LayoutTemplate() = default;

LayoutTemplate* LayoutTemplate::create(const std::string& path) { return createAutoreleased<LayoutTemplate>(path); }

bool LayoutTemplate::init(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        log("LayoutTemplate: layout file not found: %s", path.c_str());
        return false;
    }
    json doc = json::parse(files.getStringFromFile(full), nullptr, false);
    auto root = doc.is_object() ? doc.find("root") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || root == doc.end() || !root->is_object()) {
        log("LayoutTemplate: %s is not a layout with a root widget", path.c_str());
        return false;
    }
    _path = path;
    _root = std::make_unique<json>(std::move(*root));
    return true;
}

const json* LayoutTemplate::find(const std::string& name) const { return _root ? findByName(*_root, name) : nullptr; }

// True means that an object of that name exists; createWidget still returns null if it has no
// string as its kind.
bool LayoutTemplate::hasWidget(const std::string& name) const { return find(name) != nullptr; }

Widget* LayoutTemplate::createWidget(const std::string& name) const {
    const json* object = find(name);
    return object ? LayoutReader::widgetFromJson(*object, _path) : nullptr;
}

} // namespace loom::ui
