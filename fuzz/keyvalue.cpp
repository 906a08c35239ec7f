// The key-value store's loader: any text as the store's file, read on first use.
#include "support/FuzzSupport.h"

#include "core/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    loom::fuzz::writeInput("data/" + std::string(loom::KeyValueStore::kFileName), data, size);
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    store.reload();
    // Keys of each kind the game keeps, and one that no file has.
    for (const char* key : {"key", "lastDay", "getCount", "hasGet", "no such key"}) {
        (void)store.hasKey(key);
        (void)store.getBoolForKey(key);
        (void)store.getIntegerForKey(key);
        (void)store.getStringForKey(key);
    }
    return 0;
}
