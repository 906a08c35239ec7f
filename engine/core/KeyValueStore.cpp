#include "core/KeyValueStore.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <filesystem>

namespace loom {

namespace {

// Text as XML character data. Control characters and the carriage return are written as
// character references, so that reading gives back exactly what was stored (a raw carriage
// return would be folded into a line feed). A NUL cannot be carried and is left out.
std::string escape(const std::string& text) {
    // The reader drops text made of white space alone between two tags, so such a string is
    // written as character references, which it keeps.
    if (!text.empty() && text.find_first_not_of(" \t\n") == std::string::npos) {
        std::string refs;
        for (char ch : text) refs += "&#" + std::to_string(static_cast<unsigned char>(ch)) + ";";
        return refs;
    }
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\0': break;
        default:
            if (c < 0x20 && c != '\t' && c != '\n') {
                out += "&#" + std::to_string(c) + ";";
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string toPlist(const ValueMap& values) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values) {
        xml += "    <key>" + escape(key) + "</key>";
        switch (value.getType()) {
        case Value::Type::Bool: xml += value.asBool() ? "<true/>" : "<false/>"; break;
        case Value::Type::Int: xml += "<integer>" + std::to_string(value.asInt()) + "</integer>"; break;
        default: xml += "<string>" + escape(value.asString()) + "</string>"; break;
        }
        xml += "\n";
    }
    xml += "</dict>\n</plist>\n";
    return xml;
}

} // namespace

KeyValueStore& KeyValueStore::getInstance() {
    static KeyValueStore store;
    return store;
}

std::string KeyValueStore::getFilePath() const { return FileUtils::getInstance().getWritablePath() + kFileName; }

void KeyValueStore::load() {
    if (_loaded) return;
    _loaded = true;
    _values.clear();
    const std::string path = getFilePath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;  // the first run: nothing stored yet
    // A file that cannot be read as a property list (cut short, empty, unreadable) gives an
    // empty store. It is moved aside as "<file>.bad" rather than left for the next set to
    // overwrite, so whatever it still holds can be looked at; one log line says so.
    std::string error;
    _values = FileUtils::valueMapFromPlistText(FileUtils::getInstance().getStringFromFile(path), path, &error);
    if (error.empty()) return;
    const std::string aside = path + kUnreadableSuffix;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        log("KeyValueStore: %s; it cannot be kept aside (%s) and the next change replaces it", error.c_str(),
            ec.message().c_str());
    } else {
        log("KeyValueStore: %s; kept as %s, the store starts empty", error.c_str(), aside.c_str());
    }
}

void KeyValueStore::reload() {
    _loaded = false;
    _values.clear();
}

const Value* KeyValueStore::find(const std::string& key) {
    load();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

bool KeyValueStore::hasKey(const std::string& key) { return find(key) != nullptr; }

void KeyValueStore::set(const std::string& key, Value value) {
    load();
    _values[key] = std::move(value);
    flush();
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    load();
    if (_values.erase(key)) flush();
}

bool KeyValueStore::flush() {
    load();
    return FileUtils::getInstance().writeStringToFile(toPlist(_values), getFilePath());
}

} // namespace loom
