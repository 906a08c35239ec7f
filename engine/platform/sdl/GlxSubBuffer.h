#pragma once
// Shows part of an OpenGL window's back buffer on the window without swapping buffers
// (GLX_MESA_copy_sub_buffer, which Mesa's drivers offer). A swap leaves the back buffer's
// contents undefined; a copy leaves them as they are, so a renderer that only ever copies
// keeps its picture and can draw and show just the part of it that changed.
// The GLX functions are looked up through SDL: nothing here links against GL or X.
#include <optional>

#include <SDL.h>

namespace loom {

class GlxSubBuffer {
public:
    // For the OpenGL context current on this thread, when it is a GLX context whose screen
    // offers the extension; nothing otherwise (another driver, EGL, Wayland, no context).
    static std::optional<GlxSubBuffer> forCurrentContext();

    // Copies `rect` (pixels, y down, on a drawable `height` pixels high) of the back buffer of
    // the current drawable to the window. Flushes the drawing before it, as a swap does.
    void copy(const SDL_Rect& rect, int height) const;

private:
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    GetDisplay _display = nullptr;
    GetDrawable _drawable = nullptr;
    Copy _copy = nullptr;
};

} // namespace loom
