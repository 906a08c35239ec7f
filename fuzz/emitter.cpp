// The particle emitter reader: an emitter from any property list, run for a second of frames.
#include "support/FuzzSupport.h"

#include "core/FileUtils.h"
#include "particles/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = loom::fuzz::scratchFolder();
    const loom::ValueMap dict = loom::FileUtils::valueMapFromPlistText(loom::fuzz::text(data, size), "fuzz.plist");
    loom::fuzz::showFor(loom::ParticleSystem::createWithDictionary(dict, dir), 60);
    return 0;
}
