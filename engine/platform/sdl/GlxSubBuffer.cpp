/*
 * Looks up GLX functions by name through SDL and hands out a copier only once the current
 * context's screen lists the extension. The copier keeps function pointers, not the display or
 * drawable: copy asks for those at each call, so it acts on whatever is current on the calling
 * thread then.
 */
#include "platform/sdl/GlxSubBuffer.h"

#include <cstring>

namespace loom {

namespace {

template <typename F>
F glxFunction(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Whether a space-separated extension list names `extension` as a whole word.
bool listsExtension(const char* list, const char* extension) {
    if (!list) return false;
    const size_t length = std::strlen(extension);
    // A rejected match may sit inside a longer name, so the search resumes one character on: for
    // "ab" in "xab ab", offset 1 fails on the x before it and offset 4 passes.
    for (const char* at = std::strstr(list, extension); at; at = std::strstr(at + 1, extension)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

} // namespace

std::optional<GlxSubBuffer> GlxSubBuffer::forCurrentContext() {
    if (!SDL_GL_GetCurrentContext()) return std::nullopt;
    using GetContext = void* (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    GlxSubBuffer found;
    found._display = glxFunction<GetDisplay>("glXGetCurrentDisplay");
    found._drawable = glxFunction<GetDrawable>("glXGetCurrentDrawable");
    auto context = glxFunction<GetContext>("glXGetCurrentContext");
    auto queryContext = glxFunction<QueryContext>("glXQueryContext");
    auto extensions = glxFunction<QueryExtensions>("glXQueryExtensionsString");
    if (!found._display || !found._drawable || !context || !queryContext || !extensions) return std::nullopt;
    void* display = found._display();
    void* current = context();
    if (!display || !current || !found._drawable()) return std::nullopt;
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    // Extensions are listed per screen, so the context's own screen is asked for; zero means
    // success here.
    if (queryContext(display, current, kGlxScreen, &screen) != 0) return std::nullopt;
    // A name GLX does not know still gives a pointer: the screen's own list decides.
    if (!listsExtension(extensions(display, screen), "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    found._copy = glxFunction<Copy>("glXCopySubBufferMESA");
    if (!found._copy) return std::nullopt;
    return found;
}

void GlxSubBuffer::copy(const SDL_Rect& rect, int height) const {
    // The row passed on is the rectangle's bottom edge: with height 600, y 100 and h 50 it is 450.
    if (rect.w <= 0 || rect.h <= 0) return;
    // GLX counts rows from the bottom.
    _copy(_display(), _drawable(), rect.x, height - rect.y - rect.h, rect.w, rect.h);
}

} // namespace loom
