/*
 * Converts a Value to the kind the caller asks for by switching on the kind it holds, with 0,
 * false or empty where no conversion exists. Scalars come back as copies, while vectors, maps and
 * looked-up values come back as references, either into the holder or to the shared empty
 * constants here.
 */
#include "core/Value.h"

#include "core/NumberCast.h"

namespace loom {

namespace {
// These outlive each call, so a missing value can be returned by reference too.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNull;
} // namespace

bool Value::asBool() const {
    // getType casts the variant's index, so the enum and the variant's alternatives must stay in
    // the same order.
    switch (getType()) {
    case Type::Bool: return std::get<bool>(_v);
    case Type::Int: return std::get<int>(_v) != 0;
    case Type::Double: return std::get<double>(_v) != 0;
    case Type::String: {
        const auto& s = std::get<std::string>(_v);
        // The words match in exactly this case; other strings count by their number, so "2" is
        // true and "0" false.
        return s == "true" || s == "YES" || s == "yes" || parseIntClamped(s.c_str()) != 0;
    }
    default: return false;
    }
}

int Value::asInt() const {
    switch (getType()) {
    case Type::Bool: return std::get<bool>(_v) ? 1 : 0;
    case Type::Int: return std::get<int>(_v);
    case Type::Double: return truncToInt(std::get<double>(_v));
    case Type::String: return parseIntClamped(std::get<std::string>(_v).c_str());
    default: return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::Bool: return std::get<bool>(_v) ? 1 : 0;
    case Type::Int: return std::get<int>(_v);
    case Type::Double: return std::get<double>(_v);
    case Type::String: return std::strtod(std::get<std::string>(_v).c_str(), nullptr);
    default: return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool: return std::get<bool>(_v) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<int>(_v));
    case Type::Double: {
        char buf[64];
        // Six significant digits at most: 1234567.0 becomes "1.23457e+06".
        snprintf(buf, sizeof buf, "%g", std::get<double>(_v));
        return buf;
    }
    case Type::String: return std::get<std::string>(_v);
    default: return {};
    }
}

const ValueVector& Value::asValueVector() const {
    if (auto* v = std::get_if<ValueVector>(&_v)) return *v;
    return kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    if (auto* m = std::get_if<ValueMap>(&_v)) return *m;
    return kEmptyMap;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    // Unlike operator[], find adds no entry for an absent key.
    auto it = map.find(key);
    return it == map.end() ? kNull : it->second;
}

} // namespace loom
