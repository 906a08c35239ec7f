/*
 * Turns the values under the keys of one JSON object into optional C++ values. Single values are
 * looked up by find and type-checked before conversion; vectors, sizes, rectangles and colours go
 * through numbers, which checks the whole array first. An absent key gives an empty result
 * silently, while a wrong one also logs through wrongType. The object is held by reference, so it
 * must outlive the reader.
 */
#include "ui/JsonFields.h"

#include "core/Log.h"
#include "core/NumberCast.h"

#include <algorithm>
#include <cmath>

namespace loom::ui {

// A key holding JSON null is still found, so the typed reads treat it as a wrong type, not as
// absent.
const nlohmann::json* JsonFields::find(const char* key) const {
    auto it = _o.find(key);
    return it == _o.end() ? nullptr : &*it;
}

void JsonFields::wrongType(const char* key, const char* expected) const {
    log("%s: key \"%s\" should be %s; ignored", _what.c_str(), key, expected);
}

std::optional<std::string> JsonFields::string(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        wrongType(key, "a string");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<float> JsonFields::number(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        wrongType(key, "a number");
        return std::nullopt;
    }
    return v->get<float>();
}

std::optional<int> JsonFields::integer(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    // A number written with a decimal point, such as 3.0, is stored as floating point and refused
    // here.
    if (!v->is_number_integer()) {
        wrongType(key, "a whole number");
        return std::nullopt;
    }
    // JSON's whole numbers are 64 bits wide (unsigned past INT64_MAX); held to int's range.
    if (v->is_number_unsigned()) return clampToInt(v->get<unsigned long long>());
    return clampToInt(v->get<long long>());
}

std::optional<bool> JsonFields::boolean(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        wrongType(key, "true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

// The caller's out needs room for maxCount floats. It is left untouched when the result is false,
// and count is optional.
bool JsonFields::numbers(const char* key, float* out, size_t minCount, size_t maxCount, size_t* count) const {
    const nlohmann::json* v = find(key);
    if (!v) return false;
    bool ok = v->is_array() && v->size() >= minCount && v->size() <= maxCount;
    if (ok)
        for (const auto& e : *v) ok = ok && e.is_number();
    if (!ok) {
        const std::string expected = minCount == maxCount ? "an array of " + std::to_string(minCount) + " numbers"
                                                          : "an array of " + std::to_string(minCount) + " to " +
                                                                std::to_string(maxCount) + " numbers";
        wrongType(key, expected.c_str());
        return false;
    }
    // Only the elements present are written, so a shorter array leaves the caller's preset values
    // at the end of out.
    for (size_t i = 0; i < v->size(); ++i) out[i] = (*v)[i].get<float>();
    if (count) *count = v->size();
    return true;
}

std::optional<Vec2> JsonFields::vec2(const char* key) const {
    float n[2];
    if (!numbers(key, n, 2, 2)) return std::nullopt;
    return Vec2(n[0], n[1]);
}

std::optional<Size> JsonFields::size(const char* key) const {
    float n[2];
    if (!numbers(key, n, 2, 2)) return std::nullopt;
    // A negative side rejects the whole size, while one that is too large is only cut: [5000, 100]
    // becomes 4096 x 100.
    if (n[0] < 0 || n[1] < 0) {
        wrongType(key, "a size of two non-negative numbers");
        return std::nullopt;
    }
    if (n[0] > kMaxSize || n[1] > kMaxSize) {
        log("%s: \"%s\" is larger than %g x %g; cut to that", _what.c_str(), key, static_cast<double>(kMaxSize),
            static_cast<double>(kMaxSize));
        n[0] = std::min(n[0], kMaxSize);
        n[1] = std::min(n[1], kMaxSize);
    }
    return Size(n[0], n[1]);
}

std::optional<Rect> JsonFields::rect(const char* key) const {
    float n[4];
    if (!numbers(key, n, 4, 4)) return std::nullopt;
    return Rect(n[0], n[1], n[2], n[3]);
}

namespace {
// Clamped before the narrowing cast, which would otherwise wrap: 300 gives 255, not 44.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(roundToInt(v), 0, 255)); }
} // namespace

std::optional<Color3B> JsonFields::color3(const char* key) const {
    float n[3];
    if (!numbers(key, n, 3, 3)) return std::nullopt;
    return Color3B{channel(n[0]), channel(n[1]), channel(n[2])};
}

std::optional<Color4B> JsonFields::color4(const char* key) const {
    // The preset alpha survives a three-number array: [10, 20, 30] reads as 10, 20, 30, 255.
    float n[4] = {0, 0, 0, 255};
    if (!numbers(key, n, 3, 4)) return std::nullopt;
    return Color4B(channel(n[0]), channel(n[1]), channel(n[2]), channel(n[3]));
}

} // namespace loom::ui
