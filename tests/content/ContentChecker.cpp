/*
 * Compares a manifest of expected assets with the files under a content root and collects the
 * mismatches as texts. Manifest lines depend on their order: a sheet, layout, scene or property
 * list line loads a section into shared members, and the frame, widget, node, key and sound lines
 * after it look things up there. If a section fails to load, its dependent lines stay silent, so
 * the failure is not reported over and over. A separate pass walks the JSON layouts and scenes and
 * checks what they refer to; it accepts frame names from loaded sheets, so the manifest has to be
 * checked first.
 */
#include "ContentChecker.h"

#include <nlohmann/json.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace contentcheck {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the picture and sound checks need. A file that
// cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A property-list value: text for scalars, children for dict and array.
struct PValue {
    std::string type;  // "string", "integer", "real", "true", "false", "dict", "array"
    std::string text;
    std::map<std::string, PValue> dict;
    std::vector<PValue> array;
};

// Works recursively. In a dict the children alternate between key and value, so the last key read
// is held until its value arrives: a key "a" followed by an integer 5 gives dict["a"] with type
// "integer" and text "5". A repeated key keeps its last value, and true and false carry their
// meaning in the type alone.
PValue readValue(const tinyxml2::XMLElement* el) {
    PValue v;
    v.type = el->Name();
    if (v.type == "dict") {
        std::string key;
        for (const auto* c = el->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::string(c->Name()) == "key") key = c->GetText() ? c->GetText() : "";
            else v.dict[key] = readValue(c);
        }
    } else if (v.type == "array") {
        for (const auto* c = el->FirstChildElement(); c; c = c->NextSiblingElement()) v.array.push_back(readValue(c));
    } else {
        // GetText returns null for an empty element, which must not reach the string.
        v.text = el->GetText() ? el->GetText() : "";
    }
    return v;
}

// Reads an XML property list whose root value is a dict; error is set otherwise.
PValue readPlist(const std::string& path, std::string& error) {
    tinyxml2::XMLDocument doc;
    // An empty text fails to parse as well, so an unreadable file ends up in the error branch
    // below.
    std::string text = readFile(path);
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = "is not well-formed XML";
        return {};
    }
    const auto* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "plist" || !root->FirstChildElement("dict")) {
        error = "is not a property list with a dict root";
        return {};
    }
    return readValue(root->FirstChildElement("dict"));
}

// Accepts digits with an optional leading minus. An empty text and a lone "-" fail, as do a plus
// sign and spaces; the size of the number is not looked at.
bool isInteger(const std::string& s) {
    size_t i = (s.size() > 1 && s[0] == '-') ? 1 : 0;
    return i < s.size() && std::all_of(s.begin() + static_cast<long>(i), s.end(), ::isdigit);
}

// The kinds a loom-layout file may use; checkLayoutFile reports others as unknown.
const std::set<std::string>& widgetKinds() {
    static const std::set<std::string> kinds = {"Widget",   "Layout",     "Button",     "ImageView",
                                                "CheckBox", "Text",       "TextAtlas",  "TextBMFont",
                                                "LoadingBar", "ScrollView", "ListView", "PageView"};
    return kinds;
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// Finds the size from the header bytes without decoding the picture. ok is set only where a size
// was found, so callers test it to tell an unknown format from a real size.
PictureSize pictureSize(const std::string& path) {
    std::string b = readFile(path);
    // char may be signed, and then 0xff would read as -1, failing the marker tests and spoiling
    // the shifts.
    auto u = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    PictureSize s;
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        // PNG stores both sizes as four bytes, highest first: 00 00 02 80 is 2 * 256 + 128 = 640.
        s.width = (u(16) << 24) | (u(17) << 16) | (u(18) << 8) | u(19);
        s.height = (u(20) << 24) | (u(21) << 16) | (u(22) << 8) | u(23);
        s.ok = true;
        return s;
    }
    if (b.size() >= 4 && u(0) == 0xff && u(1) == 0xd8) {
        size_t i = 2;
        // JPEG is a chain of segments, each with a marker and a length, walked until a frame
        // header turns up. The bound keeps the reads up to i + 8 inside the data, so a truncated
        // file leaves the loop without a size.
        while (i + 9 < b.size()) {
            if (u(i) != 0xff) return s;
            int marker = u(i + 1);
            size_t len = (u(i + 2) << 8) | u(i + 3);
            // Frame headers use the markers c0 to cf, except c4, c8 and cc, which lie in that
            // range but carry no picture size.
            bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (sof) {
                // A JPEG frame header holds the height before the width, the other way round from
                // PNG.
                s.height = (u(i + 5) << 8) | u(i + 6);
                s.width = (u(i + 7) << 8) | u(i + 8);
                s.ok = true;
                return s;
            }
            // The length counts its own two bytes but not the two of the marker: a segment at 2
            // with length 16 is followed by one at 20.
            i += 2 + len;
        }
    }
    return s;
}

// An empty name counts as missing, and with the error code a failing file system query gives false
// instead of throwing.
bool ContentChecker::exists(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(full(path), ec);
}

// A picture may be named as a frame of a sheet loaded so far or as a file of its own.
bool ContentChecker::pictureExists(const std::string& name) const { return _frames.contains(name) || exists(name); }

// The entries must be taken in manifest order, because a section line sets the state that the
// lines after it are checked against.
std::vector<std::string> ContentChecker::check(const std::vector<ManifestEntry>& entries) {
    std::vector<std::string> problems;
    for (const ManifestEntry& e : entries) checkOne(e, problems);
    return problems;
}

// Handles one manifest line by its kind. The numbers in a line go through std::stoi, which throws
// on text that is not a number, so they have to be numeric.
void ContentChecker::checkOne(const ManifestEntry& e, std::vector<std::string>& problems) {
    auto problem = [&](const std::string& what) { problems.push_back(e.where + ": " + what); };
    // Reports a line that is too short and returns false, so the caller can stop before indexing
    // the arguments. Extra arguments pass, which leaves room for optional ones.
    auto need = [&](size_t n) {
        if (e.args.size() >= n) return true;
        problem("'" + e.kind + "' needs " + std::to_string(n) + " arguments");
        return false;
    };
    const std::string& k = e.kind;
    if (k == "file") {
        if (need(1) && !exists(e.args[0])) problem("missing file " + e.args[0]);
    } else if (k == "picture") {
        if (!need(3)) return;
        if (!exists(e.args[0])) return problem("missing picture " + e.args[0]);
        PictureSize s = pictureSize(full(e.args[0]));
        if (!s.ok) return problem(e.args[0] + " is neither PNG nor JPEG");
        if (s.width != std::stoi(e.args[1]) || s.height != std::stoi(e.args[2]))
            problem(e.args[0] + " is " + std::to_string(s.width) + " x " + std::to_string(s.height) + ", not " +
                    e.args[1] + " x " + e.args[2]);
    } else if (k == "sheet") {
        if (need(1)) loadSheet(e, problems);
    } else if (k == "frame") {
        // A section that did not load has already been reported, so its frames are skipped without
        // a word.
        if (!need(1) || !_sectionOk) return;
        auto it = _frames.find(e.args[0]);
        if (it == _frames.end()) return problem(_section + " has no frame " + e.args[0]);
        // The size is optional and compared only if both numbers are given.
        if (e.args.size() >= 3 &&
            (it->second.first != std::stoi(e.args[1]) || it->second.second != std::stoi(e.args[2])))
            problem("frame " + e.args[0] + " is " + std::to_string(it->second.first) + " x " +
                    std::to_string(it->second.second) + ", not " + e.args[1] + " x " + e.args[2]);
    } else if (k == "atlas") {
        if (need(4)) checkAtlas(e, problems);
    } else if (k == "font") {
        if (need(2)) checkFont(e, problems);
    } else if (k == "layout") {
        if (need(3)) loadLayout(e, problems);
    } else if (k == "widget") {
        if (!need(2) || !_sectionOk) return;
        const std::string& name = e.args[0];
        const std::string& kind = e.args[1];
        const std::string parent = e.option("in");
        const std::string tag = e.option("tag");
        // Several widgets may share a name, so the flags record how far any of them got through
        // the tests for parent, kind and tag. The message then names the first test that none
        // passed: if one "close" sits in the right parent with the wrong kind and another sits
        // elsewhere with the right kind, the kind is reported.
        bool named = false, rightKind = false, rightTag = false, inParent = false;
        for (const Widget& w : _widgets) {
            if (w.name != name) continue;
            named = true;
            // The parent may be at any level above the widget, not just directly above it.
            if (!parent.empty() && std::find(w.ancestors.begin(), w.ancestors.end(), parent) == w.ancestors.end())
                continue;
            inParent = true;
            if (kind != "*" && w.kind != kind) continue;
            rightKind = true;
            if (!tag.empty() && w.tag != std::stoi(tag)) continue;
            rightTag = true;
        }
        std::string who = "widget \"" + name + "\" of " + _section;
        if (!named) problem("missing " + who);
        else if (!inParent) problem(who + " is not inside \"" + parent + "\"");
        else if (!rightKind) problem(who + " is not a " + kind);
        else if (!rightTag) problem(who + " does not have tag " + tag);
    } else if (k == "scene") {
        if (need(1)) loadScene(e, problems);
    } else if (k == "node") {
        if (!_sectionOk) return;
        // Without a tag option the line looks for -1, the value loadScene gives to nodes that have
        // no tag.
        int tag = std::stoi(e.option("tag").empty() ? "-1" : e.option("tag"));
        std::string layout = e.option("layout");
        // Tag and layout must match on the same node; two nodes that each have one of them do not
        // count.
        bool found = std::any_of(_nodes.begin(), _nodes.end(), [&](const auto& n) {
            return n.first == tag && (layout.empty() || n.second == layout);
        });
        if (!found)
            problem(_section + " has no node with tag " + std::to_string(tag) +
                    (layout.empty() ? "" : " carrying the GUIComponent " + layout));
    } else if (k == "plist" || k == "music") {
        if (need(1)) loadPlist(e, problems);
    } else if (k == "key" || k == "intkey") {
        if (!need(1) || !_sectionOk) return;
        auto it = _keys.find(e.args[0]);
        if (it == _keys.end()) return problem(_section + " has no key " + e.args[0]);
        if (k == "intkey" && !isInteger(it->second))
            problem("key " + e.args[0] + " of " + _section + " is not an integer: \"" + it->second + "\"");
    } else if (k == "sound") {
        if (!need(2) || !_sectionOk) return;
        // The second argument is the key and its value the path of the file; the first argument
        // serves only the message.
        auto it = _keys.find(e.args[1]);
        if (it == _keys.end()) return problem(_section + " has no key " + e.args[1] + " (sound " + e.args[0] + ")");
        if (!exists(it->second)) return problem("sound " + e.args[1] + " names a missing file " + it->second);
        std::string wav = readFile(full(it->second));
        // A WAV file has "RIFF" at byte 0 and "WAVE" at byte 8, with a length between them. The
        // size is tested first because compare throws if its start lies beyond the end.
        if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
            problem("sound file " + it->second + " is not a WAV file");
    } else if (k == "particle") {
        if (need(3)) checkParticle(e, problems);
    } else if (k == "emitter") {
        if (!need(1)) return;
        std::string why = checkEmitter(e.args[0]);
        if (!why.empty()) problem(why);
    } else {
        // A misspelt kind is reported, since otherwise its line would check nothing and seem to
        // pass.
        problem("unknown line kind '" + k + "'");
    }
}

void ContentChecker::loadSheet(const ManifestEntry& e, std::vector<std::string>& problems) {
    _section = e.args[0];
    // Stays false through every early return below and turns true only at the end, which is what
    // silences the lines depending on a broken section. The other loaders do the same.
    _sectionOk = false;
    if (!exists(_section)) return problems.push_back(e.where + ": missing sheet " + _section);
    std::string error;
    PValue root = readPlist(full(_section), error);
    if (!error.empty()) return problems.push_back(e.where + ": " + _section + " " + error);
    // A missing entry is created empty by the lookup, in this local copy, so a sheet without
    // metadata is caught by the test for an empty texture name.
    std::string texture = root.dict["metadata"].dict["textureFileName"].text;
    std::string picture = folderOf(_section) + texture;
    if (texture.empty() || !exists(picture))
        return problems.push_back(e.where + ": the picture of " + _section + " is missing");
    PictureSize size = pictureSize(full(picture));
    for (const auto& [name, frame] : root.dict["frames"].dict) {
        int x = 0, y = 0, w = 0, h = 0;
        auto it = frame.dict.find("frame");
        // The rectangle is a text such as "{{2,3},{40,50}}", read as x 2, y 3, width 40 and height
        // 50; fewer than four numbers make it unreadable.
        if (it == frame.dict.end() || std::sscanf(it->second.text.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) != 4) {
            problems.push_back(e.where + ": frame " + name + " of " + _section + " has no readable rectangle");
            continue;
        }
        // A frame may touch the edge: in a picture 128 wide, x 100 with width 28 fits and width 29
        // does not.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size.width || y + h > size.height)
            problems.push_back(e.where + ": frame " + name + " lies outside the sheet picture");
        // A frame outside the picture is recorded too, so that it is not reported as missing as
        // well. The table is not emptied between sheets, because pictureExists needs the frames of
        // all of them; a repeated name takes the later size.
        _frames[name] = {w, h};
    }
    _sectionOk = true;
}

void ContentChecker::checkAtlas(const ManifestEntry& e, std::vector<std::string>& problems) {
    const std::string& path = e.args[0];
    // The glyph sizes are used as divisors below, so the manifest must give numbers other than
    // zero.
    int gw = std::stoi(e.args[1]), gh = std::stoi(e.args[2]);
    int least = e.args.size() >= 5 ? std::stoi(e.args[4]) : 1;
    if (!exists(path)) return problems.push_back(e.where + ": missing atlas " + path);
    PictureSize s = pictureSize(full(path));
    if (!s.ok) return problems.push_back(e.where + ": atlas " + path + " is not a PNG");
    if (s.width % gw != 0 || s.height % gh != 0 || s.width == 0 || s.height == 0)
        return problems.push_back(e.where + ": atlas " + path + " (" + std::to_string(s.width) + " x " +
                                  std::to_string(s.height) + ") is not a whole grid of " + e.args[1] + " x " +
                                  e.args[2] + " glyphs");
    // A picture of 320 x 64 with glyphs of 32 x 32 holds 10 * 2 = 20. Without a fifth argument one
    // glyph is enough.
    if ((s.width / gw) * (s.height / gh) < least)
        problems.push_back(e.where + ": atlas " + path + " holds fewer than " + std::to_string(least) + " glyphs");
}

// Reads the font description line by line, gathering the page size, page names, character codes
// and glyph rectangles first; the checks come after, so the order of the lines in the file does
// not matter.
void ContentChecker::checkFont(const ManifestEntry& e, std::vector<std::string>& problems) {
    const std::string& path = e.args[0];
    if (!exists(path)) return problems.push_back(e.where + ": missing font " + path);
    std::stringstream in(readFile(full(path)));
    std::string line;
    std::set<int> chars;
    std::vector<std::string> pages;
    std::vector<std::array<int, 4>> rects;
    int scaleW = 0, scaleH = 0;
    // The search includes the space before the key, so "x" is found in " x=5" but not in "
    // xoffset=5" or " max=5". A quoted value runs to the closing quote, which lets it hold spaces;
    // a bare one runs to the next space or the end of the line.
    auto field = [](const std::string& l, const std::string& key) -> std::string {
        size_t p = l.find(" " + key + "=");
        if (p == std::string::npos) return {};
        p += key.size() + 2;
        if (p < l.size() && l[p] == '"') return l.substr(p + 1, l.find('"', p + 1) - p - 1);
        return l.substr(p, l.find(' ', p) - p);
    };
    while (std::getline(in, line)) {
        if (line.rfind("common ", 0) == 0) {
            scaleW = std::atoi(field(line, "scaleW").c_str());
            scaleH = std::atoi(field(line, "scaleH").c_str());
        } else if (line.rfind("page ", 0) == 0) {
            // A page name is relative to the folder of the font.
            pages.push_back(field(line, "file"));
        } else if (line.rfind("char ", 0) == 0) {
            // The space in the prefix "char " keeps out the "chars" line, which holds a count and
            // no glyph.
            chars.insert(std::atoi(field(line, "id").c_str()));
            rects.push_back({std::atoi(field(line, "x").c_str()), std::atoi(field(line, "y").c_str()),
                             std::atoi(field(line, "width").c_str()), std::atoi(field(line, "height").c_str())});
        }
    }
    if (pages.empty()) problems.push_back(e.where + ": font " + path + " names no page picture");
    for (const std::string& page : pages) {
        std::string pic = folderOf(path) + page;
        if (!exists(pic)) {
            problems.push_back(e.where + ": font " + path + " names a missing page " + page);
            continue;
        }
        PictureSize s = pictureSize(full(pic));
        if (s.width != scaleW || s.height != scaleH)
            problems.push_back(e.where + ": font " + path + " declares a page size unlike its picture");
    }
    // Each byte of the wanted text is looked up as one character code. The unsigned type keeps
    // codes above 127 positive, as the ids in the font are.
    for (unsigned char c : e.args[1])
        if (!chars.contains(c)) problems.push_back(e.where + ": font " + path + " has no glyph '" + std::string(1, static_cast<char>(c)) + "'");
    // One glyph outside is enough to report the font, so the loop stops there.
    for (const auto& r : rects)
        if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > scaleW || r[1] + r[3] > scaleH) {
            problems.push_back(e.where + ": font " + path + " has a glyph outside its page");
            break;
        }
}

void ContentChecker::loadLayout(const ManifestEntry& e, std::vector<std::string>& problems) {
    _section = e.args[0];
    _sectionOk = false;
    // Widgets belong to one layout only, so those of the previous section must go before the new
    // ones are read.
    _widgets.clear();
    if (!exists(_section)) return problems.push_back(e.where + ": missing layout " + _section);
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // line turns into a problem.
    nlohmann::json doc = nlohmann::json::parse(readFile(full(_section)), nullptr, false);
    if (doc.is_discarded()) return problems.push_back(e.where + ": " + _section + " is not valid JSON");
    if (doc.value("format", "") != "loom-layout" || !doc.contains("root") || !doc["root"].is_object())
        return problems.push_back(e.where + ": " + _section + " is not a loom-layout file with a root");
    auto size = doc.value("designSize", nlohmann::json::array());
    // A wrong design size is reported but does not stop the load, so the widget lines that follow
    // are still checked.
    if (!size.is_array() || size.size() != 2 || size[0] != std::stoi(e.args[1]) || size[1] != std::stoi(e.args[2]))
        problems.push_back(e.where + ": " + _section + " is not designed for " + e.args[1] + " x " + e.args[2]);
    // A std::function, because a lambda cannot name itself with auto. The ancestors are passed by
    // value, so siblings do not see each other's names.
    std::function<void(const nlohmann::json&, std::vector<std::string>)> walk =
        [&](const nlohmann::json& w, std::vector<std::string> ancestors) {
            Widget widget;
            widget.name = w.value("name", "");
            widget.kind = w.value("kind", "");
            widget.tag = w.value("tag", -1);
            widget.ancestors = ancestors;
            _widgets.push_back(widget);
            // The name is added after the widget is stored, so a widget is not its own ancestor.
            // It goes to the front, nearest first: "close" in "panel" in "root" gets panel, root.
            ancestors.insert(ancestors.begin(), widget.name);
            if (w.contains("children") && w["children"].is_array())
                for (const auto& c : w["children"]) walk(c, ancestors);
        };
    walk(doc["root"], {});
    _sectionOk = true;
}

void ContentChecker::loadScene(const ManifestEntry& e, std::vector<std::string>& problems) {
    _section = e.args[0];
    _sectionOk = false;
    _nodes.clear();
    if (!exists(_section)) return problems.push_back(e.where + ": missing scene " + _section);
    nlohmann::json doc = nlohmann::json::parse(readFile(full(_section)), nullptr, false);
    if (doc.is_discarded() || doc.value("format", "") != "loom-scene" || !doc.contains("root"))
        return problems.push_back(e.where + ": " + _section + " is not a loom-scene file with a root");
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
        // Stays empty for a node without a GUIComponent, and a node line that asks for a layout
        // then does not match it.
        std::string layout;
        if (n.contains("components"))
            for (const auto& c : n["components"])
                if (c.value("kind", "") == "GUIComponent" && c.value("name", "") == "GUIComponent")
                    layout = c.value("layout", "");
        _nodes.emplace_back(n.value("tag", -1), layout);
        if (n.contains("children"))
            for (const auto& c : n["children"]) walk(c);
    };
    walk(doc["root"]);
    _sectionOk = true;
}

void ContentChecker::loadPlist(const ManifestEntry& e, std::vector<std::string>& problems) {
    _section = e.args[0];
    _sectionOk = false;
    _keys.clear();
    if (!exists(_section)) return problems.push_back(e.where + ": missing " + _section);
    std::string error;
    PValue root = readPlist(full(_section), error);
    if (!error.empty()) return problems.push_back(e.where + ": " + _section + " " + error);
    for (const auto& [key, value] : root.dict) {
        // A nested value is reported and left out of the keys, but the rest of the list still
        // loads.
        if (value.type == "dict" || value.type == "array") {
            problems.push_back(e.where + ": " + _section + " key " + key + " is not a plain value");
            continue;
        }
        _keys[key] = value.text;
    }
    _sectionOk = true;
}

// Returns an empty string if the emitter is in order, otherwise the first problem found. It leaves
// the current section alone, so it can be called between a section and its lines.
std::string ContentChecker::checkEmitter(const std::string& plistPath) const {
    if (!exists(plistPath)) return "missing emitter definition " + plistPath;
    std::string error;
    PValue root = readPlist(full(plistPath), error);
    if (!error.empty()) return plistPath + " " + error;
    static const char* required[] = {"maxParticles", "duration", "emitterType", "angle", "speed",
                                     "particleLifespan", "startParticleSize", "finishParticleSize",
                                     "startColorRed", "startColorAlpha", "finishColorAlpha",
                                     "blendFuncSource", "blendFuncDestination", "textureFileName"};
    for (const char* key : required)
        if (!root.dict.contains(key)) return plistPath + " has no " + key;
    // atoi gives 0 for text that is not a number, so such a value is rejected here together with
    // zero and negative ones.
    int maxParticles = std::atoi(root.dict["maxParticles"].text.c_str());
    if (maxParticles <= 0) return plistPath + " allows no particles";
    std::string texture = folderOf(plistPath) + root.dict["textureFileName"].text;
    if (!exists(texture)) return plistPath + " names a missing texture " + root.dict["textureFileName"].text;
    return {};
}

// Checks an effect folder: the loop flag in data.xml, the settings of each emitter, and the
// emitter definition that belongs to it.
void ContentChecker::checkParticle(const ManifestEntry& e, std::vector<std::string>& problems) {
    const std::string folder = "particles/" + e.args[0] + "/";
    const int least = std::stoi(e.args[1]);
    const int loop = std::stoi(e.args[2]);
    auto problem = [&](const std::string& what) { problems.push_back(e.where + ": " + what); };
    if (!exists(folder + "data.xml")) return problem("missing " + folder + "data.xml");
    tinyxml2::XMLDocument doc;
    std::string text = readFile(full(folder + "data.xml"));
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return problem(folder + "data.xml is not well-formed XML");
    const auto* root = doc.RootElement();
    const auto* attr = root->FirstAttribute();
    if (!attr) return problem(folder + "data.xml has no loop flag");
    // Both sides are reduced to yes or no, so a flag of 2 agrees with an expected 1. The flag is
    // the first attribute of the root, whatever its name.
    if ((attr->IntValue() != 0) != (loop != 0))
        problem(folder + "data.xml should " + std::string(loop ? "" : "not ") + "loop");
    int n = 0;
    for (const auto* em = root->FirstChildElement(); em; em = em->NextSiblingElement()) {
        ++n;
        int words = 0;
        // Looks at the first nine settings and ignores later ones; words ends below nine exactly
        // when there are too few.
        for (const auto* w = em->FirstChildElement(); w && words < 9; w = w->NextSiblingElement(), ++words)
            if (!w->GetText() || !isInteger(w->GetText()))
                problem(folder + "data.xml emitter " + std::to_string(n) + " has a non-integer setting");
        if (words < 9) problem(folder + "data.xml emitter " + std::to_string(n) + " has fewer than nine settings");
        // Definitions are matched by position, counting from 1: the second emitter in data.xml
        // needs test2.plist.
        std::string why = checkEmitter(folder + "test" + std::to_string(n) + ".plist");
        if (!why.empty()) problem(why);
    }
    if (n < least)
        problem(folder + "data.xml has " + std::to_string(n) + " emitters, fewer than " + std::to_string(least));
}

// Other JSON files may lie in the same tree, so one that does not parse or has neither of the two
// formats is passed over without a problem.
void ContentChecker::checkLayoutFile(const std::string& path, std::vector<std::string>& problems) const {
    nlohmann::json doc = nlohmann::json::parse(readFile(full(path)), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    const std::string format = doc.value("format", "");
    if (format != "loom-layout" && format != "loom-scene") return;
    auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };
    static const char* pictureKeys[] = {"backgroundImage", "normal", "pressed", "disabled", "image",
                                        "background", "backgroundSelected", "cross", "file"};
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& w) {
        if (!w.is_object()) return problem("a widget that is not an object");
        std::string name = w.value("name", "");
        std::string kind = w.value("kind", "");
        bool known = format == "loom-layout" ? widgetKinds().contains(kind) : (kind == "Node" || kind == "Sprite");
        if (!known) problem("\"" + name + "\" has an unknown kind \"" + kind + "\"");
        for (const char* key : pictureKeys) {
            if (!w.contains(key) || !w[key].is_string()) continue;
            std::string pic = w[key];
            // An empty name means that no picture is set, so it is not an error.
            if (!pic.empty() && !pictureExists(pic)) problem("\"" + name + "\" names a missing picture " + pic);
        }
        for (const char* key : {"font", "titleFont"})
            if (w.contains(key) && w[key].is_string() && !exists(w[key].get<std::string>()))
                problem("\"" + name + "\" names a missing font " + w[key].get<std::string>());
        if (kind == "TextAtlas") {
            std::string atlas = w.value("atlas", "");
            int gw = w.value("glyphWidth", 0), gh = w.value("glyphHeight", 0);
            std::string first = w.value("firstChar", "");
            PictureSize s = pictureSize(full(atlas));
            // The glyph sizes are tested before the remainders, which would otherwise divide by
            // zero.
            if (!s.ok || gw <= 0 || gh <= 0 || first.size() != 1 || s.width % gw != 0 || s.height % gh != 0) {
                problem("\"" + name + "\" has an atlas that is missing or not a whole grid of its glyphs");
            } else {
                // The glyphs stand for consecutive codes from firstChar. With '0' and ten glyphs,
                // codes 48 to 57 can be shown, and ':' with code 58 is reported.
                int count = (s.width / gw) * (s.height / gh);
                for (unsigned char c : w.value("text", std::string()))
                    if (c < static_cast<unsigned char>(first[0]) || c >= static_cast<unsigned char>(first[0]) + count)
                        problem("\"" + name + "\" shows '" + std::string(1, static_cast<char>(c)) +
                                "', which its atlas " + atlas + " lacks");
            }
        }
        if (w.contains("components"))
            for (const auto& c : w["components"])
                if (c.value("kind", "") == "GUIComponent" && !exists(c.value("layout", "")))
                    problem("\"" + name + "\" carries a missing layout " + c.value("layout", ""));
        if (w.contains("children") && w["children"].is_array())
            for (const auto& c : w["children"]) walk(c);
    };
    if (!doc.contains("root")) return problem("has no root");
    walk(doc["root"]);
}

std::vector<std::string> ContentChecker::checkReferencedContent() {
    std::vector<std::string> problems;
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a root that cannot be opened gives an empty walk, so no files are
    // checked.
    for (const auto& f : fs::recursive_directory_iterator(_root, ec))
        if (f.is_regular_file() && f.path().extension() == ".json")
            files.push_back(fs::relative(f.path(), _root).string());
    // Directory order is unspecified; sorting keeps the problems in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) checkLayoutFile(f, problems);
    return problems;
}

} // namespace contentcheck
