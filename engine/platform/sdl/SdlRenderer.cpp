#include "platform/sdl/SdlRenderer.h"

#include "core/Log.h"
#include "platform/sdl/DesignMapping.h"
#include "platform/sdl/SurfaceAccess.h"
#include "platform/sdl/SurfaceCopy.h"
#include "platform/sdl/SurfaceQuads.h"
#include "render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>

namespace loom {

namespace {

// This renderer's copy of a texture; tells the renderer when it goes away.
class SdlTextureSlot final : public BackendTexture {
public:
    SdlTextureSlot(SdlRenderer* owner, Texture* texture, SDL_Texture* sdl)
        : BackendTexture(owner), _owner(owner), _texture(texture), _sdl(sdl) {}
    ~SdlTextureSlot() override {
        _owner->forgetTexture(_texture);
        SDL_DestroyTexture(_sdl);
    }
    SDL_Texture* sdl() const { return _sdl; }
    bool readPixels(std::vector<uint8_t>& rgba) override {
        return _owner->readTexture(_sdl, _texture->getPixelsWide(), _texture->getPixelsHigh(), rgba);
    }

private:
    SdlRenderer* _owner;
    Texture* _texture;
    SDL_Texture* _sdl;
};

// What drawing quads straight into the surface knows of a small picture (particle pictures
// are): white pictures blend faster, and the pixels of their transparent parts are passed
// over. Kept with the texture in a slot of its own (the facts are the pixels', whichever
// renderer draws them) and found again when the pixels change.
class QuadPictureFacts final : public BackendTexture {
public:
    QuadPictureFacts() : BackendTexture(&kOwner) {}

    // The facts of the texture whose pixels `picture` holds; null for a picture too big to
    // look at on every change.
    static const QuadPictureFacts* of(Texture& texture, const SurfaceQuads::Picture& picture) {
        constexpr int kLookedAtTexels = 64 * 64;
        if (picture.width * picture.height > kLookedAtTexels) return nullptr;
        auto* facts = static_cast<QuadPictureFacts*>(texture.backendFor(&kOwner));
        if (facts && facts->version == texture.getPixelsVersion()) return facts;
        auto made = std::make_unique<QuadPictureFacts>();
        made->version = texture.getPixelsVersion();
        made->white = SurfaceQuads::isWhite(picture.rgba, picture.width, picture.height);
        if (made->white) made->reach = SurfaceQuads::lookAt(picture.rgba, picture.width, picture.height);
        facts = made.get();
        texture.setBackend(std::move(made));
        return facts;
    }

    bool white = false;
    SurfaceQuads::Reach reach;

private:
    static constexpr char kOwner = 0;  // its address marks the slot
};

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

// True when a triangle's texture runs across the screen turned by 90 degrees (u along screen
// y, v along screen x). SDL's software renderer draws pairs of triangles that form an
// axis-aligned rectangle as one rectangle copy, and that copy shows such a texture
// transposed; a triangle split around its centre is never taken for half a rectangle.
bool textureTurned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float x1 = b.position.x - a.position.x, y1 = b.position.y - a.position.y;
    const float x2 = c.position.x - a.position.x, y2 = c.position.y - a.position.y;
    const float det = x1 * y2 - x2 * y1;
    if (std::fabs(det) < 1e-6f) return false;
    const float u1 = b.tex_coord.x - a.tex_coord.x, u2 = c.tex_coord.x - a.tex_coord.x;
    const float v1 = b.tex_coord.y - a.tex_coord.y, v2 = c.tex_coord.y - a.tex_coord.y;
    // Gradients of u and v over the screen.
    const float dudx = (u1 * y2 - u2 * y1) / det, dudy = (u2 * x1 - u1 * x2) / det;
    const float dvdx = (v1 * y2 - v2 * y1) / det, dvdy = (v2 * x1 - v1 * x2) / det;
    const float straight = std::fabs(dudx) + std::fabs(dvdy), across = std::fabs(dudy) + std::fabs(dvdx);
    return across > 0 && straight < across * 1e-3f;
}

// SDL's software triangle rasteriser works in half pixels and keeps the product of twice a
// triangle's area (in half pixels squared) and the texel coordinates of its third corner in
// a 32-bit int: past that the texture wraps around and SDL reads outside the picture (a
// screen-sized picture breaks). Half the int's range leaves room for SDL's rounding of the
// corners to whole pixels.
constexpr double kRasteriserRange = 1u << 30;
// Each split divides the area by three: enough for a triangle of 8192 pixels each way.
constexpr int kMaxSplits = 8;

double doubledHalfPixelArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double x1 = b.position.x - a.position.x, y1 = b.position.y - a.position.y;
    const double x2 = c.position.x - a.position.x, y2 = c.position.y - a.position.y;
    return std::fabs(x1 * y2 - x2 * y1) * 4;
}

double largestTexel(const SDL_Vertex& v, Size texels) {
    return std::max(std::fabs(v.tex_coord.x) * texels.width, std::fabs(v.tex_coord.y) * texels.height);
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Two triangles that share an edge and together make an axis-aligned rectangle over which
// colour and texture run straight (u along x, v along y, nothing bends at the diagonal).
// Such a rectangle looks the same whichever diagonal splits it.
struct StraightRectangle {
    int diagonal[2];  // ends of the shared edge
    int others[2];    // the other two corners
};

std::optional<StraightRectangle> straightRectangle(const std::vector<SDL_Vertex>& v, const std::array<int, 3>& t,
                                                   const std::array<int, 3>& u, bool textured) {
    StraightRectangle r{};
    int shared = 0, own = -1;
    for (int i : t) {
        if (std::find(u.begin(), u.end(), i) != u.end()) {
            if (shared == 2) return std::nullopt;
            r.diagonal[shared++] = i;
        } else {
            own = i;
        }
    }
    if (shared != 2 || own < 0) return std::nullopt;
    r.others[0] = own;
    r.others[1] = -1;
    for (int i : u)
        if (i != r.diagonal[0] && i != r.diagonal[1]) r.others[1] = i;
    if (r.others[1] < 0 || r.others[1] == own) return std::nullopt;

    const SDL_Vertex &p = v[static_cast<size_t>(r.diagonal[0])], &q = v[static_cast<size_t>(r.diagonal[1])];
    const SDL_Vertex &a = v[static_cast<size_t>(r.others[0])], &b = v[static_cast<size_t>(r.others[1])];
    if (p.position.x == q.position.x || p.position.y == q.position.y) return std::nullopt;
    // a shares its x with one end of the diagonal and its y with the other; b the other way.
    const SDL_Vertex* aSameX = a.position.x == p.position.x ? &p : a.position.x == q.position.x ? &q : nullptr;
    if (!aSameX) return std::nullopt;
    const SDL_Vertex* aSameY = aSameX == &p ? &q : &p;
    if (a.position.y != aSameY->position.y || b.position.x != aSameY->position.x || b.position.y != aSameX->position.y)
        return std::nullopt;
    // Colours even across the rectangle: opposite corners add up to the same.
    auto sum = [](const SDL_Color& m, const SDL_Color& n) {
        return std::array<int, 4>{m.r + n.r, m.g + n.g, m.b + n.b, m.a + n.a};
    };
    if (sum(p.color, q.color) != sum(a.color, b.color)) return std::nullopt;
    // u changes along x only and v along y only.
    if (textured) {
        constexpr float kSame = 1e-6f;
        auto same = [](float m, float n) { return std::fabs(m - n) <= kSame; };
        if (!same(a.tex_coord.x, aSameX->tex_coord.x) || !same(a.tex_coord.y, aSameY->tex_coord.y) ||
            !same(b.tex_coord.x, aSameY->tex_coord.x) || !same(b.tex_coord.y, aSameX->tex_coord.y))
            return std::nullopt;
    }
    return r;
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize) : _renderer(renderer), _designSize(designSize) {
    SDL_RendererInfo info;
    _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer on a window draws into the window's surface.
    if (_software) _window = SDL_RenderGetWindow(renderer);
    refreshOutputSize();
}

SdlRenderer::~SdlRenderer() {
    // Drop every copy this renderer made; the slots call forgetTexture on an empty set.
    auto uploaded = std::move(_uploaded);
    _uploaded.clear();
    for (Texture* t : uploaded) t->dropBackend(this);
    if (_backdrop) SDL_DestroyTexture(_backdrop);
}

void SdlRenderer::refreshOutputSize() {
    int w = 0, h = 0;
    if (_renderer && SDL_GetRendererOutputSize(_renderer, &w, &h) == 0) {
        _outputW = w;
        _outputH = h;
    }
    _viewport = DesignMapping(Size(static_cast<float>(_outputW), static_cast<float>(_outputH)), _designSize).viewport();
}

bool SdlRenderer::isLetterboxed() const {
    return _viewport.size.width < static_cast<float>(_outputW) || _viewport.size.height < static_cast<float>(_outputH);
}

SDL_Rect SdlRenderer::viewportPixels() const {
    return SDL_Rect{roundToInt(_viewport.minX()), roundToInt(_viewport.minY()), roundToInt(_viewport.size.width),
                    roundToInt(_viewport.size.height)};
}

bool SdlRenderer::readTexture(SDL_Texture* sdl, int width, int height, std::vector<uint8_t>& rgba) {
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    flush();
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, sdl) != 0) {
        log("SdlRenderer: cannot read a texture back: %s", SDL_GetError());
        return false;
    }
    const bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    if (!ok) log("SdlRenderer: cannot read a texture back: %s", SDL_GetError());
    SDL_SetRenderTarget(_renderer, previous);
    applyClip();  // a change of target resets SDL's clip
    return ok;
}

void SdlRenderer::forgetTexture(Texture* texture) {
    // Triangles of a texture that is going away are drawn while its SDL copy still exists.
    if (texture == _pendingTexture) flush();
    _uploaded.erase(texture);
}

SDL_Texture* SdlRenderer::textureFor(Texture* texture) {
    auto* slot = static_cast<SdlTextureSlot*>(texture->backendFor(this));
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    if (!slot) {
        if (w <= 0 || h <= 0) return nullptr;
        SDL_Texture* sdl = SDL_CreateTexture(
            _renderer, SDL_PIXELFORMAT_RGBA32,
            texture->isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            w, h);
        if (!sdl) {
            log("SdlRenderer: cannot make a %d x %d texture: %s", w, h, SDL_GetError());
            return nullptr;
        }
        // Scaled pictures are smoothed, as in the window; SDL's software renderer does so for
        // the rectangles it copies (its triangles always take the nearest texel).
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
        auto owned = std::make_unique<SdlTextureSlot>(this, texture, sdl);
        slot = owned.get();
        slot->version = 0;
        texture->setBackend(std::move(owned));
        _uploaded.insert(texture);
    }
    if (slot->version != texture->getPixelsVersion()) {
        SDL_UpdateTexture(slot->sdl(), nullptr, texture->getPixels().data(), w * 4);
        slot->version = texture->getPixelsVersion();
        texture->pixelsUploaded();
    }
    return slot->sdl();
}

void SdlRenderer::prepareTexture(Texture* texture) {
    if (texture) textureFor(texture);
}

Vec2 SdlRenderer::scale() const {
    if (!_targets.empty() || _designSize.width <= 0 || _designSize.height <= 0) return {1, 1};
    return {_viewport.size.width / _designSize.width, _viewport.size.height / _designSize.height};
}

Vec2 SdlRenderer::offset() const {
    if (!_targets.empty()) return {0, 0};
    return _viewport.origin;
}

SDL_Rect SdlRenderer::toPixels(const Rect& rect) const {
    // Each edge is rounded on its own, so rectangles that touch in design units touch in pixels.
    const Vec2 s = scale();
    const Vec2 o = offset();
    int x0 = roundToInt(o.x + rect.minX() * s.x), x1 = roundToInt(o.x + rect.maxX() * s.x);
    int y0, y1;
    if (_targets.empty()) {
        y0 = roundToInt(o.y + (_designSize.height - rect.maxY()) * s.y);
        y1 = roundToInt(o.y + (_designSize.height - rect.minY()) * s.y);
    } else {
        y0 = roundToInt(rect.minY());
        y1 = roundToInt(rect.maxY());
    }
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::beginFrame(Color4B clear) {
    flush();
    refreshOutputSize();
    // A window's surface is made anew when the window changes size.
    if (_window) _surface = SDL_GetWindowSurface(_window);
    forgetFrame();
    clearWhole(clear);
}

void SdlRenderer::forgetFrame() {
    _backdropInSurface = false;
    _partOnBackdrop = false;
    _scissor.reset();
    _geometryCalls = 0;
    _clips.clear();
    _damage.reset();
    _reach.reset();
    _partial.reset();
}

SDL_Rect SdlRenderer::pixelsInPicture(const Rect& rect) const {
    const SDL_Rect picture = viewportPixels();
    const SDL_Rect wanted = toPixels(rect);
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&wanted, &picture, &inside)) inside = SDL_Rect{0, 0, 0, 0};
    return inside;
}

void SdlRenderer::clearWhole(Color4B clear) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (isLetterboxed()) {
        // Black bars, the picture's own clear colour inside them.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const SDL_Rect picture = viewportPixels();
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(_renderer, &picture);
        applyClip();
    } else {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
    }
}

void SdlRenderer::beginPartialFrame(const Rect& damage, Color4B clear) {
    flush();
    refreshOutputSize();
    // A window resized since the last whole picture has nothing worth keeping.
    if (!keepsPicture() || _outputW != _shownW || _outputH != _shownH || !_targets.empty()) {
        beginFrame(clear);
        return;
    }
    forgetFrame();
    if (_software) {
        // SDL's software renderer scales a clipped copy from a source rectangle cut down to the
        // clip, which samples other texels than the whole copy does (cell edges came out several
        // colour levels off): the calls it draws are drawn whole and unclipped, as over a
        // backdrop (straight copies and quads only inside the shown pixels, see shownPart).
        _reach = pastEdge(damage);
    } else {
        _damage = snapToPixelGrid(damage);
        _reach = _damage;
    }
    _partial = pixelsInPicture(damage);
    clearPart(*_partial, clear);
}

void SdlRenderer::clearPart(const SDL_Rect& inside, Color4B clear) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    if (inside.w > 0 && inside.h > 0) SDL_RenderFillRect(_renderer, &inside);
    applyClip();
}

bool SdlRenderer::beginBackdrop(Color4B clear) {
    flush();
    refreshOutputSize();
    if (!keepsPicture() || !_targets.empty() || _outputW <= 0 || _outputH <= 0) return false;
    if (_window) _surface = SDL_GetWindowSurface(_window);
    if (_software && !_surface) return false;
    if (_backdrop && (_backdropW != _outputW || _backdropH != _outputH)) {
        SDL_DestroyTexture(_backdrop);
        _backdrop = nullptr;
    }
    if (!_backdrop) {
        // In the window's own format, the backdrop holds the very pixels the window would. In
        // software it is drawn in the window's memory (where pictures are copied straight in)
        // and then copied whole into the backdrop; through OpenGL it is drawn into.
        const Uint32 format = _surface ? _surface->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        _backdrop = SDL_CreateTexture(_renderer, format, _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                      _outputW, _outputH);
        if (!_backdrop) return false;
        _backdropW = _outputW;
        _backdropH = _outputH;
        SDL_SetTextureScaleMode(_backdrop, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(_backdrop, SDL_BLENDMODE_NONE);
    }
    if (!_software && SDL_SetRenderTarget(_renderer, _backdrop) != 0) return false;
    _drawingBackdrop = true;
    forgetFrame();
    clearWhole(clear);
    return true;
}

bool SdlRenderer::beginBackdropMend(const Rect& area, Color4B clear) {
    flush();
    refreshOutputSize();
    if (!backdropFitsOutput()) return false;
    if (_window) _surface = SDL_GetWindowSurface(_window);
    if (_software && !_surface) return false;
    forgetFrame();
    SDL_Rect inside;
    if (_software) {
        // As in a frame in part: SDL's own copies that reach into the area are drawn whole (the
        // window's memory outside it is not the picture until drawn again), straight ones inside it.
        _reach = pastEdge(area);
        inside = pixelsInPicture(area);
    } else {
        // Through OpenGL the backdrop is drawn into, cleared and clipped to the same pixels (a
        // clip leaves what OpenGL draws inside it as it was).
        _reach = pastEdge(area);
        inside = pixelsInPicture(area);
        _scissor = inside;
        if (SDL_SetRenderTarget(_renderer, _backdrop) != 0) return false;
    }
    _partial = inside;
    _drawingBackdrop = true;
    _mending = true;
    clearPart(inside, clear);
    return true;
}

bool SdlRenderer::backdropFitsOutput() const {
    return _backdrop && keepsPicture() && _outputW == _shownW && _outputH == _shownH && _backdropW == _outputW &&
           _backdropH == _outputH && _targets.empty();
}

bool SdlRenderer::copyBackdrop(const SDL_Rect& rect) {
    // Over the software renderer the backdrop is a streaming texture in the surface's format:
    // its rows are copied as they are (SDL's own copy of it takes some 2 ns a pixel).
    void* pixels = nullptr;
    int pitch = 0;
    if (!_surface || SDL_LockTexture(_backdrop, &rect, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(_renderer);
    bool copied = false;
    if (const SurfaceAccess access(_surface); access) {
        auto* to = static_cast<uint8_t*>(_surface->pixels) + static_cast<size_t>(rect.y) * static_cast<size_t>(_surface->pitch) +
                   static_cast<size_t>(rect.x) * 4;
        const auto* from = static_cast<const uint8_t*>(pixels);
        for (int y = 0; y < rect.h; ++y)
            std::memcpy(to + static_cast<size_t>(y) * static_cast<size_t>(_surface->pitch),
                        from + static_cast<size_t>(y) * static_cast<size_t>(pitch), static_cast<size_t>(rect.w) * 4);
        copied = true;
    }
    SDL_UnlockTexture(_backdrop);
    return copied;
}

void SdlRenderer::endBackdrop() {
    if (!_drawingBackdrop) return;
    flush();
    if (_software) {
        SDL_RenderFlush(_renderer);
        if (const SurfaceAccess access(_surface); access) {
            if (!_mending) {
                SDL_UpdateTexture(_backdrop, nullptr, _surface->pixels, _surface->pitch);
            } else if (_partial->w > 0 && _partial->h > 0) {
                const auto* from = static_cast<const uint8_t*>(_surface->pixels) +
                                   static_cast<size_t>(_partial->y) * static_cast<size_t>(_surface->pitch) +
                                   static_cast<size_t>(_partial->x) * 4;
                SDL_UpdateTexture(_backdrop, &*_partial, from, _surface->pitch);
            }
        }
    } else {
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    // A backdrop just drawn whole in software is in the window's memory as well.
    const bool inSurface = _software && !_mending;
    forgetFrame();
    _backdropInSurface = inSurface;
    _drawingBackdrop = false;
    _mending = false;
    applyClip();
}

bool SdlRenderer::beginPartialFrameOnBackdrop(const Rect& damage) {
    flush();
    if (_partial && _partOnBackdrop) showPart(*_partial);
    refreshOutputSize();
    if (!backdropFitsOutput()) return false;
    const bool inSurface = _backdropInSurface;
    forgetFrame();
    _reach = pastEdge(damage);
    const SDL_Rect inside = pixelsInPicture(damage);
    _partial = inside;
    _partOnBackdrop = true;
    // Through OpenGL the calls that reach into the damage are drawn inside it alone.
    if (!_software) _scissor = inside;
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (inside.w > 0 && inside.h > 0 && !inSurface && !(_software && copyBackdrop(inside)))
        SDL_RenderCopy(_renderer, _backdrop, &inside, &inside);
    applyClip();
    return true;
}

void SdlRenderer::showPart(const SDL_Rect& part) {
    // Only the damaged rectangle goes to the window; the rest of it already shows the picture.
    SDL_RenderFlush(_renderer);
    if (_copier) {
        _copier->copy(part, _outputH);
    } else if (part.w > 0 && part.h > 0) {
        SDL_UpdateWindowSurfaceRects(_window, &part, 1);
    }
    SDL_Rect both = part;
    if (_shownThisFrame) SDL_UnionRect(&*_shownThisFrame, &part, &both);
    _shownThisFrame = both;
}

void SdlRenderer::endFrame() {
    flush();
    if (_partial) {
        showPart(*_partial);
    } else {
        // Just after the window changed size, OpenGL's back buffer may still be of the old one,
        // and copying a rectangle past it is an X error that ends the program: such a frame is
        // swapped, which any size survives, and the picture is kept by copying from the next
        // whole frame on, once the size has held.
        const bool sizeHeld = _outputW == _wholeW && _outputH == _wholeH;
        _wholeW = _outputW;
        _wholeH = _outputH;
        if (_copier && sizeHeld) {
            SDL_RenderFlush(_renderer);
            _copier->copy(SDL_Rect{0, 0, _outputW, _outputH}, _outputH);
        } else {
            SDL_RenderPresent(_renderer);
        }
        // A swap leaves the back buffer undefined: nothing is kept of it.
        const bool kept = !_copier || sizeHeld;
        _shownW = kept ? _outputW : 0;
        _shownH = kept ? _outputH : 0;
    }
    _shownInPart = _partial ? _shownThisFrame : std::nullopt;
    _shownThisFrame.reset();
    _partOnBackdrop = false;
    _damage.reset();
    _reach.reset();
    _partial.reset();
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (!vertices || vertexCount <= 0 || clippedAway()) return;
    if (_reach && _targets.empty() && outsideReach(vertices, vertexCount)) return;
    if (!indices) indexCount = vertexCount;
    if (indexCount <= 0) return;
    for (int i = 0; indices && i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // a broken mesh draws nothing
    SDL_Texture* sdl = nullptr;
    if (texture) {
        // A target cannot be drawn into itself.
        if (!_targets.empty() && _targets.back().texture == texture) return;
        sdl = textureFor(texture);
        if (!sdl) return;
        // A render target copied straight into the surface is read back once after each time it
        // is drawn into (and before this call's vertices are queued: reading back sends the queue).
        if (texture->isRenderTarget() && surfaceForCopies(texture) && !texture->hasPixelsInMemory()) texture->getPixels();
    }
    if (!_pendingVertices.empty() && (texture != _pendingTexture || blend != _pendingBlend)) flush();
    _pendingTexture = texture;
    _pendingSdl = sdl;
    _pendingBlend = blend;
    _pendingTexels = texture ? texture->getContentSize() : Size();
    _copySurface = surfaceForCopies(texture);

    const Vec2 s = scale();
    const Vec2 o = offset();
    const bool flipY = _targets.empty();
    const int base = static_cast<int>(_pendingVertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex out;
        out.position.x = o.x + v.pos.x * s.x;
        out.position.y = flipY ? o.y + (_designSize.height - v.pos.y) * s.y : v.pos.y;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
        _pendingVertices.push_back(out);
    }
    auto corners = [&](int i) {
        return std::array<int, 3>{base + (indices ? indices[i] : i), base + (indices ? indices[i + 1] : i + 1),
                                  base + (indices ? indices[i + 2] : i + 2)};
    };
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const std::array<int, 3> t = corners(i);
        if (_software && i + 5 < indexCount && queueRectangle(t, corners(i + 3))) {
            i += 3;
            continue;
        }
        queueTriangle(t[0], t[1], t[2], 0);
    }
}

void SdlRenderer::drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) {
    const bool direct = _software && _surface && _targets.empty() && texture && !texture->isRenderTarget() &&
                        SurfaceQuads::canDrawInto(_surface) &&
                        texture->getPixels().size() ==
                            static_cast<size_t>(texture->getPixelsWide()) * static_cast<size_t>(texture->getPixelsHigh()) * 4;
    if (!direct) {
        Renderer::drawQuads(texture, vertices, quadCount, blend);
        return;
    }
    if (!vertices || quadCount <= 0 || clippedAway()) return;
    // What SDL has queued lies under the quads.
    flush();
    SDL_RenderFlush(_renderer);
    const std::optional<SDL_Rect> clip = surfaceClip();
    const std::optional<SDL_Rect> drawn = clip ? shownPart(*clip) : std::nullopt;
    if (!drawn) return;
    SurfaceQuads::Picture picture{texture->getPixels().data(), texture->getPixelsWide(), texture->getPixelsHigh()};
    if (const QuadPictureFacts* facts = QuadPictureFacts::of(*texture, picture)) {
        picture.white = facts->white;
        if (facts->white) picture.reach = &facts->reach;
    }
    const Vec2 s = scale();
    const Vec2 o = offset();
    auto toPixel = [&](Vec2 p) { return Vec2(o.x + p.x * s.x, o.y + (_designSize.height - p.y) * s.y); };
    const SurfaceAccess access(_surface);
    if (!access) return;
    for (int q = 0; q < quadCount; ++q) {
        const Vertex* v = vertices + q * 4;
        const Vec2 corners[3] = {toPixel(v[0].pos), toPixel(v[1].pos), toPixel(v[2].pos)};
        const Vec2 uv[3] = {v[0].uv, v[1].uv, v[2].uv};
        SurfaceQuads::draw(_surface, *drawn, picture, corners, uv, v[0].color, blend);
    }
}

std::optional<SDL_Rect> SdlRenderer::surfaceClip() const {
    SDL_Rect clip{0, 0, _surface->w, _surface->h};
    if (isLetterboxed()) {
        const SDL_Rect picture = viewportPixels();
        if (!SDL_IntersectRect(&clip, &picture, &clip)) return std::nullopt;
    }
    if (const std::optional<Rect> inside = effectiveClip()) {
        const SDL_Rect r = toPixels(*inside);
        if (!SDL_IntersectRect(&clip, &r, &clip)) return std::nullopt;
    }
    return clip;
}

std::optional<SDL_Rect> SdlRenderer::shownPart(const SDL_Rect& clip) const {
    if (!_partial) return clip;
    SDL_Rect inside;
    if (!SDL_IntersectRect(&clip, &*_partial, &inside)) return std::nullopt;
    return inside;
}

SDL_Surface* SdlRenderer::surfaceForCopies(Texture* texture) const {
    if (!_software || !_surface || !_targets.empty() || !texture) return nullptr;
    return SurfaceCopy::canDrawInto(_surface) ? _surface : nullptr;
}

const uint8_t* SdlRenderer::pendingTexels(bool& locked) const {
    // Never decoded here: a picture whose pixels went with its upload is read from SDL's copy
    // of it (a streaming texture over the software renderer is the pixels themselves).
    const int w = _pendingTexture->getPixelsWide(), h = _pendingTexture->getPixelsHigh();
    locked = false;
    if (_pendingTexture->hasPixelsInMemory()) {
        const std::vector<uint8_t>& pixels = _pendingTexture->getPixels();
        return pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4 ? pixels.data() : nullptr;
    }
    void* texels = nullptr;
    int pitch = 0;
    if (_pendingTexture->isRenderTarget() || SDL_LockTexture(_pendingSdl, nullptr, &texels, &pitch) != 0) return nullptr;
    if (pitch != w * 4) {
        SDL_UnlockTexture(_pendingSdl);
        return nullptr;
    }
    locked = true;
    return static_cast<const uint8_t*>(texels);
}

bool SdlRenderer::copyIntoSurface(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight,
                                  const SDL_Vertex* const others[2]) {
    if (!_copySurface) return false;
    // Each corner shows exactly the texture coordinates of its sides, so that SDL reads the
    // same whichever corners it takes them from.
    for (int i = 0; i < 2; ++i) {
        const SDL_Vertex& o = *others[i];
        const SDL_Vertex& sameX = o.position.x == topLeft.position.x ? topLeft : bottomRight;
        const SDL_Vertex& sameY = o.position.y == topLeft.position.y ? topLeft : bottomRight;
        if (o.tex_coord.x != sameX.tex_coord.x || o.tex_coord.y != sameY.tex_coord.y) return false;
    }
    const int w = _pendingTexture->getPixelsWide(), h = _pendingTexture->getPixelsHigh();
    const std::optional<SurfaceCopy::Placement> placement =
        SurfaceCopy::straight(topLeft.position, bottomRight.position, topLeft.tex_coord, bottomRight.tex_coord, w, h);
    if (!placement) return false;
    // SDL stretches a texture in nearest scale mode otherwise.
    const bool scaled = placement->texels.x != placement->to.w || placement->texels.y != placement->to.h;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if (scaled && (SDL_GetTextureScaleMode(_pendingSdl, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear)) return false;
    bool textureLocked = false;
    const uint8_t* texels = pendingTexels(textureLocked);
    if (!texels) return false;
    // Cut by the clip alone, not by the part of a frame drawn: the pixels inside stay those of
    // a whole frame.
    const std::optional<SDL_Rect> clip = surfaceClip();
    const std::optional<SDL_Rect> drawnPart = clip ? shownPart(*clip) : std::nullopt;
    const std::optional<SurfaceCopy::Placement> cut =
        clip ? SurfaceCopy::cutBy(*placement, *clip, w, h, _copySurface->w, _copySurface->h) : std::nullopt;
    if (!drawnPart || !cut) {
        if (textureLocked) SDL_UnlockTexture(_pendingSdl);
        return true;
    }
    // What is queued so far lies under the copy.
    sendQueued();
    SDL_RenderFlush(_renderer);
    bool drawn = false;
    if (const SurfaceAccess access(_copySurface); access) {
        const SDL_Color& c = topLeft.color;
        SurfaceCopy::draw(_copySurface, *drawnPart, SurfaceCopy::Picture{texels, w, h}, *cut,
                          Color4B(c.r, c.g, c.b, c.a), _pendingBlend);
        drawn = true;
    }
    if (textureLocked) SDL_UnlockTexture(_pendingSdl);
    return drawn;
}

bool SdlRenderer::queueRectangle(const std::array<int, 3>& t, const std::array<int, 3>& u) {
    const std::optional<StraightRectangle> r = straightRectangle(_pendingVertices, t, u, _pendingSdl != nullptr);
    if (!r) return false;
    // SDL's software renderer copies a rectangle whole, texel for texel, when its two
    // triangles share the diagonal from the top-left to the bottom-right corner; split the
    // other way it goes to the triangle rasteriser, which samples up to a texel off and,
    // for big triangles, wrongly. Inside a render target y is not turned, so every sprite
    // arrives split the other way.
    const SDL_Vertex &p = _pendingVertices[static_cast<size_t>(r->diagonal[0])],
                     &q = _pendingVertices[static_cast<size_t>(r->diagonal[1])];
    const bool fallingDiagonal = (p.position.x - q.position.x) * (p.position.y - q.position.y) > 0;
    std::array<int, 3> first = t, second = u;
    if (!fallingDiagonal) {
        first = {r->others[0], r->others[1], r->diagonal[0]};
        second = {r->others[1], r->others[0], r->diagonal[1]};
    }
    // A copy is made only for one colour all over; other rectangles are rasterised.
    const SDL_Vertex &a = _pendingVertices[static_cast<size_t>(r->others[0])],
                     &b = _pendingVertices[static_cast<size_t>(r->others[1])];
    if (_pendingSdl && sameColor(p.color, q.color) && sameColor(p.color, a.color) && sameColor(p.color, b.color)) {
        // The falling diagonal runs from the top left corner to the bottom right one.
        const SDL_Vertex &from = fallingDiagonal ? p : a, &to = fallingDiagonal ? q : b;
        const bool leftFirst = from.position.x < to.position.x;
        const SDL_Vertex* const others[2] = {fallingDiagonal ? &a : &p, fallingDiagonal ? &b : &q};
        if (copyIntoSurface(leftFirst ? from : to, leftFirst ? to : from, others)) return true;
        _pendingIndices.insert(_pendingIndices.end(), first.begin(), first.end());
        _pendingIndices.insert(_pendingIndices.end(), second.begin(), second.end());
    } else {
        queueTriangle(first[0], first[1], first[2], 0);
        queueTriangle(second[0], second[1], second[2], 0);
    }
    return true;
}

void SdlRenderer::queueTriangle(int a, int b, int c, int depth) {
    if (!_pendingSdl || !_software) {
        _pendingIndices.insert(_pendingIndices.end(), {a, b, c});
        return;
    }
    const auto& pv = _pendingVertices;
    const SDL_Vertex &va = pv[static_cast<size_t>(a)], &vb = pv[static_cast<size_t>(b)],
                     &vc = pv[static_cast<size_t>(c)];
    if (depth == 0 && textureTurned(va, vb, vc)) {
        splitAtCentre(a, b, c, depth + 1);
        return;
    }
    // The corner with the smallest texel coordinates goes last (see kRasteriserRange); the
    // triangle is the same whichever corner comes first.
    const double ta = largestTexel(va, _pendingTexels), tb = largestTexel(vb, _pendingTexels),
                 tc = largestTexel(vc, _pendingTexels);
    const double third = std::min({ta, tb, tc});
    if (depth < kMaxSplits && doubledHalfPixelArea(va, vb, vc) * third > kRasteriserRange) {
        splitAtCentre(a, b, c, depth + 1);
        return;
    }
    if (third == ta) {
        _pendingIndices.insert(_pendingIndices.end(), {b, c, a});
    } else if (third == tb) {
        _pendingIndices.insert(_pendingIndices.end(), {c, a, b});
    } else {
        _pendingIndices.insert(_pendingIndices.end(), {a, b, c});
    }
}

void SdlRenderer::splitAtCentre(int a, int b, int c, int depth) {
    // Splitting around the centre keeps the triangle's edges, so it meets its neighbours as before.
    const SDL_Vertex va = _pendingVertices[static_cast<size_t>(a)], vb = _pendingVertices[static_cast<size_t>(b)],
                     vc = _pendingVertices[static_cast<size_t>(c)];
    auto mean = [](float x, float y, float z) { return (x + y + z) / 3; };
    auto meanChannel = [](uint8_t x, uint8_t y, uint8_t z) {
        return static_cast<uint8_t>((static_cast<int>(x) + y + z + 1) / 3);
    };
    SDL_Vertex m;
    m.position = {mean(va.position.x, vb.position.x, vc.position.x),
                  mean(va.position.y, vb.position.y, vc.position.y)};
    m.tex_coord = {mean(va.tex_coord.x, vb.tex_coord.x, vc.tex_coord.x),
                   mean(va.tex_coord.y, vb.tex_coord.y, vc.tex_coord.y)};
    m.color = {meanChannel(va.color.r, vb.color.r, vc.color.r), meanChannel(va.color.g, vb.color.g, vc.color.g),
               meanChannel(va.color.b, vb.color.b, vc.color.b), meanChannel(va.color.a, vb.color.a, vc.color.a)};
    const int mid = static_cast<int>(_pendingVertices.size());
    _pendingVertices.push_back(m);
    queueTriangle(a, b, mid, depth);
    queueTriangle(b, c, mid, depth);
    queueTriangle(c, a, mid, depth);
}

void SdlRenderer::flush() {
    sendQueued();
    _pendingVertices.clear();
    _pendingTexture = nullptr;
    _pendingSdl = nullptr;
    _copySurface = nullptr;
}

void SdlRenderer::sendQueued() {
    if (_pendingIndices.empty()) return;
    const SDL_BlendMode mode = sdlBlend(_pendingBlend);
    if (_pendingSdl) {
        SDL_SetTextureBlendMode(_pendingSdl, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
    SDL_RenderGeometry(_renderer, _pendingSdl, _pendingVertices.data(), static_cast<int>(_pendingVertices.size()),
                       _pendingIndices.data(), static_cast<int>(_pendingIndices.size()));
    ++_geometryCalls;
    _pendingIndices.clear();
}

bool SdlRenderer::outsideReach(const Vertex* vertices, int vertexCount) const {
    const auto [x0, y0, x1, y1] = boundsOf(vertices, vertexCount);
    return x1 < _reach->minX() || x0 > _reach->maxX() || y1 < _reach->minY() || y0 > _reach->maxY();
}

// The window shows the design screen scaled: design units and pixels meet on whole numbers
// of both only every few units (every 60 across for 720 shown in 708 pixels). A damage grown
// out to those lines is redrawn, pictures cut down to it included, on the pixels and texels a
// whole frame would use.
// Calls drawn whole and unclipped by the damage draw outside it too: those pixels are not shown
// and are drawn again (put back, cleared or redrawn whole) before they are. The calls are taken
// from a little past the damage, since a call just outside it in design units may still round
// onto its edge pixels.
Rect SdlRenderer::pastEdge(const Rect& damage) {
    constexpr float kPastEdge = 2.0f;
    return Rect(damage.minX() - kPastEdge, damage.minY() - kPastEdge, damage.size.width + 2 * kPastEdge,
                damage.size.height + 2 * kPastEdge);
}

Rect SdlRenderer::snapToPixelGrid(const Rect& damage) const {
    auto step = [](float design, float pixels) {
        const int d = roundToInt(design), p = roundToInt(pixels);
        if (d <= 0 || p <= 0 || std::fabs(pixels - static_cast<float>(p)) > 1e-3f) return std::max(1, d);
        return d / std::gcd(d, p);
    };
    const float sx = static_cast<float>(step(_designSize.width, _viewport.size.width));
    const float sy = static_cast<float>(step(_designSize.height, _viewport.size.height));
    const float x0 = std::max(0.0f, std::floor(damage.minX() / sx) * sx);
    const float x1 = std::min(_designSize.width, std::ceil(damage.maxX() / sx) * sx);
    const float y0 = std::max(0.0f, std::floor(damage.minY() / sy) * sy);
    const float y1 = std::min(_designSize.height, std::ceil(damage.maxY() / sy) * sy);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

std::optional<Rect> SdlRenderer::effectiveClip() const {
    std::optional<Rect> clip;
    if (!_clips.empty()) clip = _clips.back();
    if (_damage && _targets.empty()) clip = clip ? intersect(*clip, *_damage) : *_damage;
    return clip;
}

std::optional<SDL_Rect> SdlRenderer::clipPixels() const {
    std::optional<SDL_Rect> r;
    if (const std::optional<Rect> clip = effectiveClip()) r = toPixels(*clip);
    if (!_targets.empty()) return r;
    auto cut = [&r](const SDL_Rect& by) {
        SDL_Rect inside{0, 0, 0, 0};
        if (!r) {
            r = by;
        } else if (SDL_IntersectRect(&*r, &by, &inside)) {
            r = inside;
        } else {
            r = SDL_Rect{0, 0, 0, 0};
        }
    };
    // On the window, nothing is drawn into the letterbox bars (a dialog flying in from above
    // the design screen, a drag leaving it).
    if (isLetterboxed()) cut(viewportPixels());
    if (_scissor) cut(*_scissor);
    return r;
}

bool SdlRenderer::clippedAway() const {
    const std::optional<SDL_Rect> r = clipPixels();
    return r && (r->w <= 0 || r->h <= 0);
}

void SdlRenderer::applyClip() {
    const std::optional<SDL_Rect> r = clipPixels();
    if (!r) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    } else if (r->w > 0 && r->h > 0) {
        SDL_RenderSetClipRect(_renderer, &*r);  // SDL cannot be given an empty clip: clippedAway draws nothing
    }
}

void SdlRenderer::pushClipRect(const Rect& rect) {
    flush();
    _clips.push_back(_clips.empty() ? rect : intersect(_clips.back(), rect));
    applyClip();
}

void SdlRenderer::popClipRect() {
    if (_clips.empty()) return;
    flush();
    _clips.pop_back();
    applyClip();
}

bool SdlRenderer::beginTarget(Texture* target, Color4B clear, bool clearFirst) {
    if (!target || !target->isRenderTarget()) return false;
    flush();
    SDL_Texture* sdl = textureFor(target);
    if (!sdl) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, sdl) != 0) {
        log("SdlRenderer: cannot draw into a texture: %s", SDL_GetError());
        return false;
    }
    _targets.push_back({target, previous, std::move(_clips)});
    _clips.clear();
    applyClip();
    if (clearFirst) {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
    }
    return true;
}

void SdlRenderer::endTarget() {
    if (_targets.empty()) return;
    flush();
    TargetState state = std::move(_targets.back());
    _targets.pop_back();
    // The picture stays here; the texture reads it back when the CPU or another renderer needs it.
    state.texture->drawnByBackend(state.texture->backendFor(this));
    SDL_SetRenderTarget(_renderer, state.previous);
    _clips = std::move(state.clips);
    applyClip();
}

} // namespace loom
