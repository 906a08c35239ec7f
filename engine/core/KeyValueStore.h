#pragma once
// A few named flags and numbers that outlive the program: booleans, integers and strings
// under string keys, kept in "UserDefault.xml" (an XML property list) in the writable
// directory.
//
// The file is read on first use. Every set writes the whole file at once (through a temporary
// file and a rename), so a crash never loses an earlier value or leaves half a file. A file
// that cannot be read as a property list counts as empty, with one log line, and is moved
// aside as "UserDefault.xml.bad" (replacing an older one) instead of being overwritten.
#include "core/Value.h"

#include <string>

namespace loom {

class KeyValueStore {
public:
    static KeyValueStore& getInstance();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static constexpr const char* kFileName = "UserDefault.xml";
    static constexpr const char* kUnreadableSuffix = ".bad";

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes the file now; false (with a log line from the file layer) when it cannot.
    bool flush();
    // Forgets what is in memory; the next call reads the file again, from the writable
    // directory as it is then (a restart, as far as the store can tell).
    void reload();
    // The file in use, or the one that would be used.
    std::string getFilePath() const;

private:
    KeyValueStore() = default;
    void load();
    void set(const std::string& key, Value value);
    const Value* find(const std::string& key);

    ValueMap _values;
    bool _loaded = false;
};

} // namespace loom
