/*
 * Reads the text of a bitmap font line by line and answers glyph and kerning lookups from the
 * result. The first word of a line picks what it fills in, and the rest is split into key=value
 * pairs that are turned into numbers. Lines with other first words are passed over. Only after the
 * last line is the whole checked, so the lines may come in any order.
 */
#include "render/BMFontConfiguration.h"

#include "core/Log.h"
#include "core/NumberCast.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace loom {

namespace {

// The key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, size_t from) {
    std::map<std::string, std::string> out;
    size_t i = from;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A word with no '=' straight after it is dropped, and scanning goes on from where it
        // stopped.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // A missing closing quote makes the value run to the end of the line; i then passes n,
            // which ends the loop.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(start, i - start);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// A missing key reads as 0, so optional fields need no check by the caller.
int num(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0 : parseIntClamped(it->second.c_str());
}

} // namespace

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::parse(const std::string& text, const std::string& dir,
                                                                      const std::string& what) {
    auto font = std::make_shared<BMFontConfiguration>();
    bool sawCommon = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t sp = line.find(' ');
        std::string tag = line.substr(0, sp);
        // A line that is a single word has no fields: starting at its end makes fields() return an
        // empty map.
        if (sp == std::string::npos) sp = line.size();
        if (tag == "common") {
            auto f = fields(line, sp);
            font->lineHeight = num(f, "lineHeight");
            font->base = num(f, "base");
            sawCommon = true;
        } else if (tag == "page") {
            auto f = fields(line, sp);
            const size_t id = static_cast<size_t>(std::max(0, num(f, "id")));
            // The id is an index into pages, so this bounds the resize to 256 entries. With no
            // pages yet, id=2 makes three, and 0 and 1 stay empty until their own lines come.
            if (id > 255) continue;
            if (font->pages.size() <= id) font->pages.resize(id + 1);
            // Plain joining: dir must be empty or end in a slash, as in "fonts/" + "a.png".
            font->pages[id] = dir + f["file"];
        } else if (tag == "char") {
            auto f = fields(line, sp);
            // Without this, a line with no id would be stored as glyph 0.
            if (!f.contains("id")) continue;
            BMFontGlyph g{num(f, "x"),       num(f, "y"),       num(f, "width"),    num(f, "height"),
                          num(f, "xoffset"), num(f, "yoffset"), num(f, "xadvance"), num(f, "page")};
            font->glyphs[static_cast<unsigned>(num(f, "id"))] = g;
        } else if (tag == "kerning") {
            auto f = fields(line, sp);
            // The pair is ordered: an amount for (65, 86) says nothing about (86, 65).
            font->kerning[{static_cast<unsigned>(num(f, "first")), static_cast<unsigned>(num(f, "second"))}] =
                num(f, "amount");
        }
    }
    if (!sawCommon || font->lineHeight <= 0 || font->pages.empty() || font->glyphs.empty()) {
        log("BMFont: %s is not a bitmap font", what.c_str());
        return nullptr;
    }
    return font;
}

const BMFontGlyph* BMFontConfiguration::glyph(unsigned id) const {
    // The pointer is into the map, so it must not outlive the configuration.
    auto it = glyphs.find(id);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerningAmount(unsigned first, unsigned second) const {
    auto it = kerning.find({first, second});
    return it == kerning.end() ? 0 : it->second;
}

} // namespace loom
