#pragma once
// Typed reads of the keys of a layout or scene object. A key that is absent leaves the
// default; a key of the wrong type logs one line naming the object and leaves the default.
#include "core/Geometry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace loom::ui {

class JsonFields {
public:
    // `what` names the object in log lines ("layout.json: Button 'okBtn'").
    JsonFields(const nlohmann::json& object, std::string what) : _o(object), _what(std::move(what)) {}

    bool has(const char* key) const { return _o.contains(key); }
    std::optional<std::string> string(const char* key) const;
    std::optional<float> number(const char* key) const;
    std::optional<int> integer(const char* key) const;
    std::optional<bool> boolean(const char* key) const;
    std::optional<Vec2> vec2(const char* key) const;
    // Each side at most kMaxSize (a larger one is cut to it, with one log line): no widget or
    // text box of a layout needs more than the largest picture the renderer makes.
    std::optional<Size> size(const char* key) const;
    static constexpr float kMaxSize = 4096;
    std::optional<Rect> rect(const char* key) const;
    std::optional<Color3B> color3(const char* key) const;
    // [r, g, b] or [r, g, b, a]; alpha 255 when left out.
    std::optional<Color4B> color4(const char* key) const;
    const std::string& what() const { return _what; }

private:
    const nlohmann::json* find(const char* key) const;
    // Reads n numbers of an array; false (and one log line) when the value is not that.
    bool numbers(const char* key, float* out, size_t minCount, size_t maxCount, size_t* count = nullptr) const;
    void wrongType(const char* key, const char* expected) const;

    const nlohmann::json& _o;
    std::string _what;
};

} // namespace loom::ui
