#pragma once
// A quick reader for property lists written plainly, as our own files are: an optional XML
// declaration and DOCTYPE, then <plist> around dict, array, string, date, data, integer, real,
// true and false elements, with nothing but whitespace between them. It reads straight into
// values, where the XML parser builds a document first and then the values from it (most of
// the cost of the hundreds of lists a level start reads).
//
// It answers only for text it is sure of, with exactly what the XML path gives; anything else
// (comments, CDATA, entities, carriage returns, attributes outside <plist>, text whose every
// character is whitespace, elements it does not know, deep nesting, any error) it leaves to the
// XML path, which then reads, or refuses and reports, as before.
#include "core/Value.h"

#include <optional>
#include <string_view>

namespace loom::PlainPlist {

// The dictionary (or array) inside <plist>; nothing when the text is not plain enough, or when
// <plist> holds another kind of value.
std::optional<ValueMap> readDict(std::string_view text);
std::optional<ValueVector> readArray(std::string_view text);

} // namespace loom::PlainPlist
