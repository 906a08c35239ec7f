#pragma once
// Stands between the director and a window's renderer and draws a frame only when its picture
// would differ from the one on show. Every frame the scene is still visited, but into a record:
// each draw with its texture (who it is and the version of its pixels), blend, vertices and
// indices, and the clips around it. At the frame's end the record is compared with the one of
// the frame last drawn; only when something differs, or a redraw was asked for (input, the
// window uncovered or resized), is it played into the renderer and presented. So any change
// that shows redraws (a node moved, faded, hidden, added; an action or a particle under way;
// a label's new text; new pixels in a texture) and a picture at rest costs the visit only.
// Drawing into a render target cannot wait for the frame's end: a frame that does so is drawn
// straight through from there on (as are calls outside a frame). While hidden, nothing is drawn.
// When a frame makes the calls of the one on show and only some of them moved or changed their
// pixels, or calls came or went between the same first and last ones, and the renderer keeps
// its picture between frames, only the part of the picture those calls cover, before and
// after, is drawn again (a hint wiggling two candies redraws two cells, not the screen; a
// sweep across the board redraws the board, not the background around it). When the renderer can keep a backdrop, and frame after frame the
// changes all come after the same first calls (the board behind a hint), those calls are drawn
// once into the backdrop; later frames put the damage back from it and draw only the calls
// after them that reach into it, in a few parts where the changes lie apart. Small changes
// among the backdrop's calls (a score's digits above the board) are mended into it where they
// lie, so that the board's backdrop keeps through a cascade that changes the score every frame.
#include "core/RefPtr.h"
#include "core/Renderer.h"
#include "render/Texture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace loom {

class RedrawFilter final : public Renderer {
public:
    // `picture`: the size of the picture in design units, against which changes are small or large.
    RedrawFilter(Renderer& inner, Size picture) : _inner(inner), _pictureArea(picture.width * picture.height) {}
    ~RedrawFilter() override;
    RedrawFilter(const RedrawFilter&) = delete;
    RedrawFilter& operator=(const RedrawFilter&) = delete;

    // The next frame is drawn whatever it holds.
    void requestRedraw() { _redraw = true; }
    // While hidden no frame is drawn; the first frame after is.
    void setHidden(bool hidden);
    bool isHidden() const { return _hidden; }
    // Frames drawn into the renderer, and frames left out because nothing changed (or hidden).
    unsigned long framesDrawn() const { return _drawn; }
    unsigned long framesSkipped() const { return _skipped; }
    // Of the frames drawn, those that redrew only part of the picture.
    unsigned long framesDrawnInPart() const { return _drawnInPart; }
    // Of those, the frames drawn over the backdrop; and the backdrops drawn.
    unsigned long framesDrawnOnBackdrop() const { return _drawnOnBackdrop; }
    unsigned long backdropsDrawn() const { return _backdropsDrawn; }
    // Frames whose small changes among the backdrop's calls were mended into it.
    unsigned long backdropsMended() const { return _backdropsMended; }
    // Frames in part in a row whose changes come after the same calls before a backdrop of those
    // is drawn (or one that holds more calls than the last).
    static constexpr int kSteadyFramesForBackdrop = 3;
    // Changes over at most this share of the picture are small: mended into a backdrop.
    static constexpr float kSmallShare = 1.0f / 8;
    // A frame that redraws at least this share of the picture, and has no backdrop that serves,
    // draws one on the way (it costs little more than the frame).
    static constexpr float kLargeShare = 0.5f;
    // Frames over a backdrop draw their changes in at most this many rectangles, one after
    // another (changes in places apart redraw those places, not the box around them all).
    static constexpr size_t kMostParts = 4;

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;
    bool beginTarget(Texture* target, Color4B clear, bool clearFirst) override;
    void endTarget() override;
    bool drawsPixels() const override { return _inner.drawsPixels(); }
    void prepareTexture(Texture* texture) override { _inner.prepareTexture(texture); }

    // Called by this filter's marks on textures when they go away.
    void forgetTexture(Texture* texture) { _marked.erase(texture); }

private:
    enum class OpKind : uint8_t { Draw, Quads, Push, Pop };
    // One call of a frame; vertices and indices are ranges of the record's arrays.
    struct Op {
        OpKind kind = OpKind::Draw;
        BlendMode blend = BlendMode::Alpha;
        Texture* texture = nullptr;  // held while the frame is recorded; compared by id
        uint64_t textureId = 0;      // 0: none
        unsigned textureVersion = 0;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        bool indexed = false;
        Rect clip;
        bool sameAs(const Op& o) const;
        // The same call wherever it comes in its frame: kind, texture, blend, counts and clip.
        bool sameCallAs(const Op& o) const;
    };
    struct Record {
        Color4B clear;
        std::vector<Op> ops;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        void clearAll();
        bool sameAs(const Record& other) const;
        // Two calls alike (sameCallAs), one of this record and one of `other`, draw the same:
        // the same pixels of their texture at the same vertices, with the same indices.
        bool drawsTheSame(const Op& op, const Record& other, const Op& otherOp) const;
    };

    // Who a texture is for this filter: a number no other texture had while the filter lived.
    uint64_t textureId(Texture* texture);
    // Plays the record into the renderer (the frame begun) and draws the rest of the frame straight.
    // Appends a draw of these vertices to the frame's record; the caller adds what else it needs.
    Op& recordDraw(OpKind kind, Texture* texture, const Vertex* vertices, int vertexCount, BlendMode blend);
    void startDrawingThrough();
    // The frame's picture from the one on show: the frame begun in full or in part.
    void replay(const Record& record, const std::optional<Rect>& damage = std::nullopt);
    // The calls of two records paired in order: alike ones (sameCallAs) with each other, and
    // between them the runs of calls that came, went or were replaced (the nearest alike calls
    // within kCallsLookedAhead are taken to pair again; past that one call of each is let go).
    struct CallPairing {
        std::function<void(size_t shown, size_t current)> paired;
        std::function<void(size_t shown, size_t currentAfter)> shownOnly;  // before current call currentAfter
        std::function<void(size_t current)> currentOnly;
    };
    static constexpr size_t kCallsLookedAhead = 12;
    static void pairCalls(const Record& shown, const Record& current, const CallPairing& pairing);
    // The clips open after `op`, given those open before it.
    static void followClips(std::vector<Rect>& clips, const Op& op);
    // What changes between two records: the bounds of every call that draws differently, before
    // and after, or that one of them makes and the other does not; and the first such call of
    // the current record. Nothing when nothing differs, or some pair of calls would draw under
    // other clips.
    struct Damage {
        Rect area;
        size_t firstChanged = 0;
        // The calls a backdrop for this frame would hold: those before the first change that
        // takes the bounds of the changes so far (in the order of the calls) past `smallArea`;
        // all before the first change when the changes are small.
        size_t backdropCalls = 0;
        // The area as a few rectangles that together hold every change, drawn one after
        // another over a backdrop (a hint wiggling three candies in an L draws two).
        std::vector<Rect> parts;
    };
    static std::optional<Damage> damageBetween(const Record& shown, const Record& current, float smallArea);
    // Plays the record's calls [from, to) into the renderer.
    void play(const Record& record, size_t from, size_t to);
    // The frame drawn in part over the backdrop (drawn first when the changes have kept after
    // the same calls long enough); false when there is none for it, nothing drawn.
    bool drawOnBackdrop(const Damage& damage);
    // The backdrop holds the current record's first calls.
    bool backdropFits() const;
    // Where the backdrop's calls and the current record's first ones draw differently, as a few
    // rectangles, and how many of the current calls the mended backdrop holds (those up to the
    // pair of its last call); nothing when its last call has no pair, some pair would draw
    // under other clips, or what differs is not small.
    struct Mends {
        std::vector<Rect> areas;
        size_t calls = 0;
    };
    std::optional<Mends> backdropMends() const;
    // Draws the backdrop's calls anew inside each rectangle; false when the renderer cannot.
    bool mendBackdrop(const Mends& mends);
    bool drawBackdrop(size_t calls);
    // The backdrop now shows the current record's first calls.
    void keepAsBackdrop(size_t calls);
    // The calls a new backdrop holds once frames in part have kept their changes after them
    // long enough: the fewest of the last few frames. Nothing before there have been enough.
    std::optional<size_t> steadyBackdropCalls() const;
    // How many of the current record's first `calls` a backdrop for them holds: those up to the
    // last that draws over a large part of the picture (a background, a board's grid), or all
    // of them when none does. Small pictures after the large ones are left out: they are cheap
    // to draw over it, and a backdrop that holds them would soon be out of date.
    size_t throughLastLargePicture(size_t calls) const;
    void closeClipsAfter(size_t calls);

    Renderer& _inner;
    bool _inFrame = false;
    bool _through = false;  // this frame goes straight to the renderer
    int _targetDepth = 0;   // draws into a target go straight to the renderer
    bool _redraw = true;    // the first frame is always drawn
    bool _hidden = false;
    bool _shownValid = false;
    Record _current, _shown;
    const float _pictureArea;
    // The calls the renderer's backdrop shows (valid while _backdropValid), and the calls a
    // backdrop would hold for each of the last frames in part in a row (at most
    // kSteadyFramesForBackdrop of them, the newest last).
    Record _backdrop;
    bool _backdropValid = false;
    std::vector<size_t> _recentBackdropCalls;
    // The textures the frame being recorded draws, kept until it has been played.
    std::vector<RefPtr<Texture>> _held;
    std::unordered_set<Texture*> _marked;
    uint64_t _nextTextureId = 1;
    unsigned long _drawn = 0, _skipped = 0, _drawnInPart = 0, _drawnOnBackdrop = 0, _backdropsDrawn = 0,
                  _backdropsMended = 0;
};

} // namespace loom
