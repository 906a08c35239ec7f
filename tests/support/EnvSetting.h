#pragma once
// An environment variable set (or, for a null value, removed) for the test's lifetime only.
#include <cstdlib>
#include <optional>
#include <string>

class EnvSetting {
public:
    EnvSetting(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvSetting() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};
