#pragma once
// A Ref that holds one int: how a number travels as the object of a notification.
#include "core/Ref.h"

namespace loom {

class Integer : public Ref {
public:
    static Integer* create(int value) { return createAutoreleased<Integer>(value); }
    bool init(int value) {
        _value = value;
        return true;
    }
    int getValue() const { return _value; }

private:
    int _value = 0;
};

} // namespace loom
