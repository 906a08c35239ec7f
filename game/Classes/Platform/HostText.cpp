/*
 * Converts between UTF-16 and UTF-8 one code point at a time, and prepares host texts for log
 * lines. fromUtf16() joins surrogate pairs and writes them with appendUtf8(); toUtf16() reads with
 * nextCodePoint() and writes with appendUtf16(). nextCodePoint() moves on by at least one byte per
 * call, so the loop around it ends on any input.
 */
#include "Platform/HostText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is no surrogate; the callers see to that. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // The 20 bits left are split in two halves: U+1F600 becomes 0xF600, then D83D and DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes one UTF-8 sequence at `at`, moving past it; a broken one is one byte of U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<std::uint8_t>(s[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        // A continuation byte with no lead (80 to BF) or a byte from F8 up ends here.
        return kReplacement;
    }
    // Works on a copy, so a broken sequence uses up its lead byte only and the rest is read again:
    // E2 82 41 gives U+FFFD twice, then "A".
    std::size_t next = at;
    for (int i = 0; i < extra; ++i, ++next) {
        if (next >= s.size() || (static_cast<std::uint8_t>(s[next]) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (static_cast<std::uint8_t>(s[next]) & 0x3F);
    }
    // `least` turns away overlong forms: C0 AF would decode to 0x2F, which is below 0x80 and
    // belongs in one byte.
    if (c < least || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) return kReplacement;
    at = next;
    return c;
}

}  // namespace

std::string HostText::fromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        // A high surrogate in the last place fails the bounds test and falls to the replacement
        // branch below.
        if (isHighSurrogate(u) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string HostText::toUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) appendUtf16(out, nextCodePoint(utf8, at));
    return out;
}

std::string HostText::forLog(std::string_view text) {
    // Cut on a character boundary, so that the line ends in whole characters.
    std::size_t cut = std::min(text.size(), kLogLimit);
    while (cut < text.size() && cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
    // If byte 200 is the second byte of a character, the cut moves back to 199 and the whole
    // character is dropped.
    const std::string_view shown = text.substr(0, cut);
    std::string out;
    out.reserve(shown.size() + 32);
    for (const char ch : shown) {
        const auto byte = static_cast<std::uint8_t>(ch);
        switch (ch) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            // Compared as unsigned: with a signed char, the bytes of UTF-8 characters from 0x80 up
            // would count as below 0x20 and be escaped.
            if (byte < 0x20 || byte == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    // Counts the bytes of the original text, before escaping: a text of 250 bytes ends in "...
    // (250 bytes)". The limit applies to those bytes too, so the escaped part can be up to four
    // times as long.
    if (text.size() > shown.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
