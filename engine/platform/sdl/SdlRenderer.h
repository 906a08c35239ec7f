#pragma once
// The Renderer over an SDL_Renderer (a window's or a software surface's). Triangles go
// through SDL_RenderGeometry; consecutive calls with the same texture and blend mode are
// merged into one. The design screen is shown at its own aspect, as large as the output
// allows and centred, with black bars around it (DesignMapping); nothing is drawn into the
// bars. y up becomes y down. Inside a render target one design unit is one pixel and y is not turned,
// so the target is stored bottom row first (see RenderTexture); what is drawn into a target
// stays in this renderer's copy until the texture reads it back (readTexture), so the texture
// is the same everywhere. Textures are uploaded the first time this renderer draws them, and
// again after their pixels change; after an upload a picture from a file lets its CPU pixels go
// (over SDL's software renderer its streaming texture keeps them). Over SDL's software renderer the triangles are
// handed over in forms it draws right: straight rectangles split so that SDL copies them texel
// for texel, other textured triangles small enough for its rasteriser (see SdlRenderer.cpp);
// the rectangles SDL would copy, unscaled or stretched, go straight into the surface when it is
// known (SurfaceCopy), with the same pixels.
#include "core/Renderer.h"
#include "platform/sdl/GlxSubBuffer.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace loom {

class SdlRenderer final : public Renderer {
public:
    // Does not own the SDL_Renderer; it must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, Size designSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setDesignSize(Size design) {
        _designSize = design;
        refreshOutputSize();
    }
    Size getDesignSize() const { return _designSize; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    // The surface a software renderer draws into, when its owner knows it (a software renderer
    // on a window finds its window's surface itself at every frame); quads and straight copies
    // of pictures with their pixels at hand go straight into it. Null draws them through SDL.
    void setSurface(SDL_Surface* surface) { _surface = surface; }
    // Over OpenGL: every frame is shown by copying from the back buffer instead of swapping,
    // so the back buffer keeps the picture and a frame in part draws and shows just its
    // rectangle (as over the software renderer).
    void presentByCopying(GlxSubBuffer copier) { _copier = copier; }

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    // Over SDL's software renderer with its surface known (setSurface) and no render target
    // bound, the quads are drawn straight into the surface (SurfaceQuads); else as triangles.
    void drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;
    bool beginTarget(Texture* target, Color4B clear, bool clearFirst) override;
    void endTarget() override;
    bool drawsPixels() const override { return true; }
    // Over SDL's software renderer on a window the picture is the window's own memory, and over
    // OpenGL presented by copying it is the back buffer: it is still there at the next frame,
    // and a frame in part presents just its rectangle (in software the calls SDL draws itself
    // are drawn whole, so outside that rectangle the memory is not the picture until it is
    // drawn again; straight copies and quads are drawn inside the rectangle alone).
    bool keepsPicture() const override { return ((_software && _window) || _copier) && _shownW > 0; }
    void beginPartialFrame(const Rect& damage, Color4B clear) override;
    // The backdrop is a texture of the output's size in the picture's own format, drawn and
    // put back pixel for pixel; mended in software by drawing the area in the window's memory
    // and copying it in, through OpenGL by drawing into it clipped to the area.
    bool keepsBackdrop() const override { return keepsPicture(); }
    bool beginBackdrop(Color4B clear) override;
    void endBackdrop() override;
    bool beginBackdropMend(const Rect& area, Color4B clear) override;
    bool beginPartialFrameOnBackdrop(const Rect& damage) override;
    // The window pixels (SDL, y down) the last frame showed when it was drawn in part (the
    // rectangle around its parts); none after a whole frame.
    std::optional<SDL_Rect> lastShownInPart() const { return _shownInPart; }
    void prepareTexture(Texture* texture) override;

    // Sends the merged triangles to SDL now (done before any state change and at endFrame).
    void flush();
    // The pixel rectangle (SDL, y down) a design rectangle covers on the current output.
    SDL_Rect toPixels(const Rect& rect) const;
    // SDL draw calls made since the last beginFrame (after merging).
    unsigned long geometryCalls() const { return _geometryCalls; }

    // Called by this renderer's texture copies when they go away.
    void forgetTexture(Texture* texture);
    // Reads one of this renderer's target textures into rgba (width * height * 4 bytes, row 0
    // first); false (one log line) when SDL cannot.
    bool readTexture(SDL_Texture* sdl, int width, int height, std::vector<uint8_t>& rgba);

private:
    struct TargetState {
        Texture* texture;
        SDL_Texture* previous;
        std::vector<Rect> clips;
    };
    SDL_Texture* textureFor(Texture* texture);
    // Queue the pending texture's triangles (indices into _pendingVertices) in the forms
    // SDL's software renderer draws right; see SdlRenderer.cpp.
    bool queueRectangle(const std::array<int, 3>& first, const std::array<int, 3>& second);
    // The surface the pending texture's copies may go straight into (see SurfaceCopy): over
    // SDL's software renderer with its surface known and no render target bound (a backdrop is
    // drawn in the surface too). Null otherwise.
    SDL_Surface* surfaceForCopies(Texture* texture) const;
    // Copies the straight rectangle from topLeft to bottomRight (its other corners are
    // others[0] and others[1]) straight into the surface when SDL would copy it, unscaled or
    // stretched, and the clip leaves it as SDL would; false leaves it to SDL.
    bool copyIntoSurface(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, const SDL_Vertex* const others[2]);
    // The pending texture's texels for a straight copy (rows top first, 4 bytes a texel): its CPU
    // pixels, or SDL's streaming copy of them, then `locked` until SDL_UnlockTexture. Null when
    // there are neither (a render target not read back).
    const uint8_t* pendingTexels(bool& locked) const;
    // What drawing straight into the surface may touch (pixels): the surface inside the
    // letterbox bars and the clip in force; nothing when that is empty.
    std::optional<SDL_Rect> surfaceClip() const;
    // The part of `clip` a straight draw into the surface fills: in a frame drawn in part only
    // the pixels it shows, since what SurfaceCopy and SurfaceQuads make inside a clip does not
    // depend on the part of it drawn (a scaled copy that the clip cuts is cut by the clip alone,
    // as SDL cuts it; SDL's own copies are drawn whole). Nothing when that is empty.
    std::optional<SDL_Rect> shownPart(const SDL_Rect& clip) const;
    // Sends SDL what is queued for the pending texture and keeps it pending, so that what
    // follows in the same draw may go straight into the surface over it.
    void sendQueued();
    void queueTriangle(int a, int b, int c, int depth);
    void splitAtCentre(int a, int b, int c, int depth);
    // Design units to output pixels: scale, then the picture's top left corner.
    Vec2 scale() const;
    Vec2 offset() const;
    // The output is wider or taller than the picture: there are bars.
    bool isLetterboxed() const;
    SDL_Rect viewportPixels() const;
    void applyClip();
    bool clippedAway() const;
    // The output pixels drawing may touch now: the clip in force, cut to the picture inside the
    // letterbox bars and to the frame's scissor; none when anything may be drawn (empty when
    // nothing may).
    std::optional<SDL_Rect> clipPixels() const;
    // The clip in force on the output: the innermost pushed one, inside the damage of a frame
    // drawn in part. Nothing when everything may be drawn.
    std::optional<Rect> effectiveClip() const;
    // The damage grown out to where design units and output pixels meet on whole numbers.
    Rect snapToPixelGrid(const Rect& damage) const;
    static Rect pastEdge(const Rect& damage);
    // In a frame drawn in part: the draw lies wholly outside what the frame redraws (nothing to send SDL).
    bool outsideReach(const Vertex* vertices, int vertexCount) const;
    void refreshOutputSize();
    // Clears the output for a whole picture: the bars black, the picture `clear`.
    void clearWhole(Color4B clear);
    // Clears these pixels of the output (inside the picture) to `clear`.
    void clearPart(const SDL_Rect& inside, Color4B clear);
    // Drops what the last frame drew in part and the clips it pushed.
    void forgetFrame();
    // The output pixels a design rectangle covers inside the picture (none in the bars).
    SDL_Rect pixelsInPicture(const Rect& rect) const;
    // There is a backdrop of the output as it is, and nothing bound over it.
    bool backdropFitsOutput() const;
    // Puts the rectangle of the window back from the backdrop (software); false if it cannot.
    bool copyBackdrop(const SDL_Rect& rect);
    // Shows a part of the frame drawn in part (the window's pixels there) on the window.
    void showPart(const SDL_Rect& part);

    SDL_Renderer* _renderer;
    Size _designSize;
    std::vector<Rect> _clips;  // design units, each the intersection with the one before
    std::vector<TargetState> _targets;
    std::unordered_set<Texture*> _uploaded;

    int _outputW = 0, _outputH = 0;
    Rect _viewport;  // the picture on the output, in pixels
    bool _software = false;
    SDL_Window* _window = nullptr;    // the software renderer's window, if it has one
    SDL_Surface* _surface = nullptr;  // where quads go straight in (see drawQuads)
    std::optional<GlxSubBuffer> _copier;  // shows OpenGL frames without swapping
    int _shownW = 0, _shownH = 0;   // output size of the last whole picture presented and kept
    int _wholeW = 0, _wholeH = 0;   // output size of the last whole picture presented
    std::optional<Rect> _damage;    // OpenGL: this frame redraws only this (design units), clipped to it
    std::optional<Rect> _reach;     // this frame draws only the calls that reach into this
    std::optional<SDL_Rect> _partial;  // and shows only these pixels
    std::optional<SDL_Rect> _scissor;  // OpenGL: and draws only into these
    std::optional<SDL_Rect> _shownInPart;  // what the last frame showed, when in part
    std::optional<SDL_Rect> _shownThisFrame;  // the parts of this frame shown so far, together
    bool _partOnBackdrop = false;  // a part of this frame is being drawn over the backdrop
    SDL_Texture* _backdrop = nullptr;  // see beginBackdrop
    int _backdropW = 0, _backdropH = 0;
    bool _drawingBackdrop = false;
    bool _mending = false;            // the backdrop is drawn again inside _partial alone
    bool _backdropInSurface = false;  // software: the window's memory holds the backdrop just drawn

    Texture* _pendingTexture = nullptr;
    SDL_Texture* _pendingSdl = nullptr;
    BlendMode _pendingBlend = BlendMode::Alpha;
    Size _pendingTexels;  // the pending texture's size in texels
    std::vector<SDL_Vertex> _pendingVertices;
    std::vector<int> _pendingIndices;
    SDL_Surface* _copySurface = nullptr;  // see surfaceForCopies, for the pending texture
    unsigned long _geometryCalls = 0;
};

} // namespace loom
