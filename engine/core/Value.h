#pragma once
// A small dynamic value for property lists and layout data: null, bool, int,
// double, string, vector or string-keyed map. Reading the wrong kind converts
// where it is obvious (numbers and numeric strings) and otherwise gives 0/empty.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace loom {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Vector, Map };

    Value() = default;
    Value(bool b) : _v(b) {}
    Value(int i) : _v(i) {}
    Value(double d) : _v(d) {}
    Value(float f) : _v(static_cast<double>(f)) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(ValueVector v) : _v(std::move(v)) {}
    Value(ValueMap m) : _v(std::move(m)) {}

    Type getType() const { return static_cast<Type>(_v.index()); }
    bool isNull() const { return getType() == Type::Null; }

    bool asBool() const;
    // A real or a numeric string past int's range reads as its nearest end, a NaN as 0.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    // Empty when the value is not of that kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> _v;
};

// Looks a key up in a map; a null value when absent.
const Value& valueAt(const ValueMap& map, const std::string& key);

} // namespace loom
