#include "core/PlainPlist.h"

#include "core/NumberCast.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace loom::PlainPlist {

namespace {

// Deeper lists are left to the XML path and its own limit.
constexpr int kMaxDepth = 48;

// Thrown (and caught in read) when the text leaves what this reader answers for.
struct NotPlain {};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// Whitespace as the XML parser counts it when it decides whether a text is only whitespace.
bool isXmlSpace(char c) { return isSpace(c) || c == '\r' || c == '\v' || c == '\f'; }

class Reader {
public:
    explicit Reader(std::string_view text) : _s(text) {}

    // The root element, of the kind asked for: a dict or an array.
    template <typename Root>
    Root document() {
        if (_s.find('\0') != std::string_view::npos) throw NotPlain{};  // the XML parser stops at one
        skipSpace();
        if (startsWith("<?xml")) skipPast("?>");
        skipSpace();
        if (startsWith("<!DOCTYPE")) {
            const size_t end = _s.find('>', _i);
            if (end == std::string_view::npos) throw NotPlain{};
            const std::string_view doctype = _s.substr(_i + 1, end - _i - 1);
            if (doctype.find_first_of("[<") != std::string_view::npos) throw NotPlain{};
            _i = end + 1;
        }
        skipSpace();
        openPlist();
        skipSpace();
        bool empty = false;
        const std::string_view name = openTag(empty);
        Root root;
        if constexpr (std::is_same_v<Root, ValueMap>) {
            if (name != "dict") throw NotPlain{};
            if (!empty) root = dict(1);
        } else {
            if (name != "array") throw NotPlain{};
            if (!empty) root = array(1);
        }
        skipSpace();
        expect("</plist>");
        skipSpace();
        if (_i != _s.size()) throw NotPlain{};
        return root;
    }

private:
    bool startsWith(std::string_view word) const { return _s.substr(_i, word.size()) == word; }

    void expect(std::string_view word) {
        if (!startsWith(word)) throw NotPlain{};
        _i += word.size();
    }

    void skipPast(std::string_view word) {
        const size_t at = _s.find(word, _i);
        if (at == std::string_view::npos) throw NotPlain{};
        _i = at + word.size();
    }

    void skipSpace() {
        while (_i < _s.size() && isSpace(_s[_i])) ++_i;
    }

    // <plist>, or <plist name="value" ...>: quoted attribute values without markup.
    void openPlist() {
        expect("<plist");
        for (;;) {
            const size_t before = _i;
            skipSpace();
            if (startsWith(">")) {
                ++_i;
                return;
            }
            if (_i == before) throw NotPlain{};  // an attribute must follow whitespace
            const size_t nameStart = _i;
            while (_i < _s.size() && (std::isalnum(static_cast<unsigned char>(_s[_i])) || _s[_i] == '_' ||
                                      _s[_i] == ':' || _s[_i] == '-' || _s[_i] == '.'))
                ++_i;
            if (_i == nameStart || std::isdigit(static_cast<unsigned char>(_s[nameStart]))) throw NotPlain{};
            expect("=");
            if (_i >= _s.size() || (_s[_i] != '"' && _s[_i] != '\'')) throw NotPlain{};
            const char quote = _s[_i++];
            const size_t end = _s.find(quote, _i);
            if (end == std::string_view::npos) throw NotPlain{};
            if (_s.substr(_i, end - _i).find_first_of("<&") != std::string_view::npos) throw NotPlain{};
            _i = end + 1;
        }
    }

    // The name of an element's start tag, which has no attributes; `empty` when it closes itself.
    std::string_view openTag(bool& empty) {
        expect("<");
        const size_t start = _i;
        while (_i < _s.size() && std::isalpha(static_cast<unsigned char>(_s[_i]))) ++_i;
        const std::string_view name = _s.substr(start, _i - start);
        empty = startsWith("/>");
        if (empty) {
            _i += 2;
        } else {
            expect(">");
        }
        if (name.empty()) throw NotPlain{};
        return name;
    }

    void closeTag(std::string_view name) {
        expect("</");
        expect(name);
        expect(">");
    }

    // The text up to the element's end tag; null for none at all (as the XML path's "no text").
    std::optional<std::string> text(std::string_view name, bool empty) {
        if (empty) return std::nullopt;
        const size_t end = _s.find('<', _i);
        if (end == std::string_view::npos) throw NotPlain{};
        const std::string_view t = _s.substr(_i, end - _i);
        _i = end;
        closeTag(name);
        if (t.empty()) return std::nullopt;
        bool allSpace = true;
        for (char c : t) {
            if (c == '&' || c == '\r' || c == '\0') throw NotPlain{};
            allSpace = allSpace && isXmlSpace(c);
        }
        if (allSpace) throw NotPlain{};
        return std::string(t);
    }

    Value value(int depth) {
        if (depth > kMaxDepth) throw NotPlain{};
        bool empty = false;
        const std::string_view name = openTag(empty);
        if (name == "dict") return empty ? Value(ValueMap{}) : Value(dict(depth));
        if (name == "array") return empty ? Value(ValueVector{}) : Value(array(depth));
        if (name == "true" || name == "false") {
            if (!empty) {
                skipSpace();
                closeTag(name);
            }
            return name == "true";
        }
        if (name == "string" || name == "date" || name == "data") return text(name, empty).value_or("");
        if (name == "integer") return parseIntClamped(text(name, empty).value_or("0").c_str());
        if (name == "real") return std::strtod(text(name, empty).value_or("0").c_str(), nullptr);
        throw NotPlain{};
    }

    // After whitespace, the end tag of a dict or array (taken), or more of its content.
    bool closes(std::string_view endTag) {
        skipSpace();
        if (!startsWith(endTag)) return false;
        _i += endTag.size();
        return true;
    }

    ValueMap dict(int depth) {
        ValueMap map;
        while (!closes("</dict>")) {
            bool empty = false;
            if (openTag(empty) != "key") throw NotPlain{};
            std::string key = text("key", empty).value_or("");
            skipSpace();
            map[std::move(key)] = value(depth + 1);
        }
        return map;
    }

    ValueVector array(int depth) {
        ValueVector items;
        while (!closes("</array>")) items.push_back(value(depth + 1));
        return items;
    }

    std::string_view _s;
    size_t _i = 0;
};

template <typename Root>
std::optional<Root> readRoot(std::string_view text) {
    try {
        return Reader(text).document<Root>();
    } catch (const NotPlain&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ValueMap> readDict(std::string_view text) { return readRoot<ValueMap>(text); }
std::optional<ValueVector> readArray(std::string_view text) { return readRoot<ValueVector>(text); }

} // namespace loom::PlainPlist
