#pragma once
// What a program asks of the system around the hosts: a headless run kept away from every
// display and sound device, and the end of SDL once the program is done with it.

namespace loom {

class HostSystem {
public:
    HostSystem() = delete;

    // Points SDL's video and audio at their dummy drivers, so that code that still starts
    // them opens neither a window nor a sound device. Before anything starts SDL.
    static void useHeadlessDrivers();

    // Ends whatever of SDL is still running. Last: after the hosts are gone and the sound
    // engine has let go of its device.
    static void shutDown();
};

} // namespace loom
