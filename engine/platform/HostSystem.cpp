/*
 * Sets SDL's driver environment variables, replacing values already there, and shuts SDL down.
 */
#include "platform/HostSystem.h"

#include <SDL.h>

#include <cstdlib>

namespace loom {

void HostSystem::useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void HostSystem::shutDown() { SDL_Quit(); }

} // namespace loom
