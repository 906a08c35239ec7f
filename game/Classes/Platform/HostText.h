#pragma once
// Texts that cross to and from the host application. The host's strings are UTF-16; the game
// keeps UTF-8. Both directions accept anything: an unpaired surrogate or a broken UTF-8
// sequence becomes U+FFFD instead of being passed on. Host texts are the host's to choose, so
// a log line shows them escaped and cut short.
#include <cstddef>
#include <string>
#include <string_view>

namespace HostText {

// The longest part of a host text that a log line shows; the rest is counted, not shown.
inline constexpr std::size_t kLogLimit = 200;

std::string fromUtf16(std::u16string_view units);
std::u16string toUtf16(std::string_view utf8);

// The text as one safe log line part: control characters (and the backslash that introduces
// an escape) written as \n, \r, \t, \\ or \xNN, and at most kLogLimit bytes of the text shown,
// followed by "... (N bytes)" when it is longer.
std::string forLog(std::string_view text);

}  // namespace HostText
