#include "render/RedrawFilter.h"

#include "render/Texture.h"

#include <algorithm>
#include <cstring>

namespace loom {

namespace {

// The filter's mark on a texture: the number it goes by; tells the filter when it goes away.
class RedrawMark final : public BackendTexture {
public:
    RedrawMark(RedrawFilter* owner, Texture* texture, uint64_t id)
        : BackendTexture(owner), _owner(owner), _texture(texture), _id(id) {}
    ~RedrawMark() override { _owner->forgetTexture(_texture); }
    uint64_t id() const { return _id; }

private:
    RedrawFilter* _owner;
    Texture* _texture;
    uint64_t _id;
};

// Vertices are compared byte for byte: a float that differs in any way redraws.
static_assert(sizeof(Vertex) == sizeof(float) * 4 + sizeof(Color4B), "Vertex has padding");

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// A moved picture's edge pixels are smoothed into its neighbours: the part redrawn reaches a
// little past the calls' vertices.
constexpr float kDamageMargin = 2.0f;

template <typename T>
bool sameRange(const std::vector<T>& a, const std::vector<T>& b, int first, int count) {
    return count <= 0 || std::memcmp(a.data() + first, b.data() + first, static_cast<size_t>(count) * sizeof(T)) == 0;
}

// The box around the vertices of some calls.
class Bounds {
public:
    void grow(const std::vector<Vertex>& vertices, int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const Vec2 p = vertices[static_cast<size_t>(i)].pos;
            if (_empty) {
                _x0 = _x1 = p.x;
                _y0 = _y1 = p.y;
                _empty = false;
            }
            _x0 = std::min(_x0, p.x);
            _y0 = std::min(_y0, p.y);
            _x1 = std::max(_x1, p.x);
            _y1 = std::max(_y1, p.y);
        }
    }
    bool empty() const { return _empty; }
    float area() const { return _empty ? 0 : (_x1 - _x0) * (_y1 - _y0); }
    // The box grown by `margin` on every side.
    Rect rect(float margin) const {
        return Rect(_x0 - margin, _y0 - margin, _x1 - _x0 + 2 * margin, _y1 - _y0 + 2 * margin);
    }

private:
    bool _empty = true;
    float _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0;
};

// Whether two rectangles overlap or touch.
bool meet(const Rect& a, const Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

// Adds `r` to rectangles that do not meet, merging it with those it meets (and so on).
void addMerged(std::vector<Rect>& rects, Rect r) {
    for (size_t i = 0; i < rects.size();) {
        if (meet(rects[i], r)) {
            r = unionOf(rects[i], r);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}

float areaOf(const Rect& r) { return r.size.width * r.size.height; }

float overlapOf(const Rect& a, const Rect& b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 0 && h > 0 ? w * h : 0;
}

// What drawing two rectangles as one draws in vain: the area of their union that neither holds.
float wastedByJoining(const Rect& a, const Rect& b) {
    return areaOf(unionOf(a, b)) - areaOf(a) - areaOf(b) + overlapOf(a, b);
}

// A part of a frame costs about as much as redrawing this much more of the picture (design
// units; a board's cell): two rectangles that would draw less in vain are one part. A picture's
// place before and after a wiggle, and a column of falling pieces, are one part; diagonal
// neighbours, or pieces with one between, are two.
constexpr float kPartCost = 80.0f * 80.0f;
// Changes in more places than this are drawn in one rectangle around them all.
constexpr size_t kMostPartsLookedAt = 24;

// The rectangles gathered into at most `most` parts to draw one after another: the pair that
// wastes the least is joined while that is less than a part costs, or the parts are too many.
// Every pair is weighed for each join: meant for a few dozen rectangles at most.
std::vector<Rect> gathered(std::vector<Rect> rects, size_t most) {
    for (;;) {
        size_t a = 0, b = 0;
        float least = 0;
        bool found = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float wasted = wastedByJoining(rects[i], rects[j]);
                if (!found || wasted < least) {
                    a = i;
                    b = j;
                    least = wasted;
                    found = true;
                }
            }
        if (!found || (least >= kPartCost && rects.size() <= most)) return rects;
        rects[a] = unionOf(rects[a], rects[b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
    }
}

} // namespace

RedrawFilter::~RedrawFilter() {
    auto marked = std::move(_marked);
    _marked.clear();
    for (Texture* t : marked) t->dropBackend(this);
}

void RedrawFilter::Record::clearAll() {
    ops.clear();
    vertices.clear();
    indices.clear();
}

bool RedrawFilter::Op::sameCallAs(const Op& o) const {
    return kind == o.kind && blend == o.blend && textureId == o.textureId && vertexCount == o.vertexCount &&
           indexCount == o.indexCount && indexed == o.indexed && clip == o.clip;
}

bool RedrawFilter::Record::drawsTheSame(const Op& op, const Record& other, const Op& otherOp) const {
    return op.textureVersion == otherOp.textureVersion &&
           std::memcmp(vertices.data() + op.firstVertex, other.vertices.data() + otherOp.firstVertex,
                       static_cast<size_t>(op.vertexCount) * sizeof(Vertex)) == 0 &&
           (!op.indexed || std::memcmp(indices.data() + op.firstIndex, other.indices.data() + otherOp.firstIndex,
                                       static_cast<size_t>(op.indexCount) * sizeof(int)) == 0);
}

void RedrawFilter::followClips(std::vector<Rect>& clips, const Op& op) {
    if (op.kind == OpKind::Push) clips.push_back(op.clip);
    if (op.kind == OpKind::Pop && !clips.empty()) clips.pop_back();
}

void RedrawFilter::pairCalls(const Record& shown, const Record& current, const CallPairing& pairing) {
    const size_t n = shown.ops.size(), m = current.ops.size();
    size_t i = 0, j = 0;
    auto alike = [&](size_t a, size_t b) { return a < n && b < m && shown.ops[a].sameCallAs(current.ops[b]); };
    while (i < n || j < m) {
        if (alike(i, j)) {
            pairing.paired(i++, j++);
            continue;
        }
        // The nearest calls ahead that are alike again: what lies before them on either side
        // came, went or was replaced.
        size_t skipShown = 1, skipCurrent = 1;
        for (size_t d = 1; d <= kCallsLookedAhead; ++d) {
            size_t a = 0;
            while (a <= d && !alike(i + a, j + d - a)) ++a;
            if (a <= d) {
                skipShown = a;
                skipCurrent = d - a;
                break;
            }
        }
        for (size_t k = 0; k < skipShown && i < n; ++k) pairing.shownOnly(i++, j);
        for (size_t k = 0; k < skipCurrent && j < m; ++k) pairing.currentOnly(j++);
    }
}

std::optional<RedrawFilter::Damage> RedrawFilter::damageBetween(const Record& shown, const Record& current,
                                                                float smallArea) {
    if (!(shown.clear == current.clear)) return std::nullopt;
    // The calls of the two frames are paired; a call of either frame without a pair, and a pair
    // that draws differently, is damage. Outside the damage every pixel is then drawn by the
    // same calls in the same order as before, provided that every pair draws under the same
    // clips. The changes are taken in the order of the current record's calls.
    std::vector<Rect> shownClips, currentClips;
    bool sameClips = true;
    Bounds changed;
    std::vector<Rect> places;
    const size_t m = current.ops.size();
    size_t first = m, large = m;
    auto grow = [&](const Record& record, const Op& op, size_t at) {
        if (op.kind == OpKind::Push || op.kind == OpKind::Pop || op.vertexCount <= 0) return;
        changed.grow(record.vertices, op.firstVertex, op.vertexCount);
        if (places.size() <= kMostPartsLookedAt) {
            Bounds own;
            own.grow(record.vertices, op.firstVertex, op.vertexCount);
            places.push_back(own.rect(kDamageMargin));
        }
        first = std::min(first, at);
        if (large == m && changed.area() > smallArea) large = at;
    };
    CallPairing pairing;
    pairing.paired = [&](size_t was, size_t now) {
        const Op &a = shown.ops[was], &b = current.ops[now];
        followClips(shownClips, a);
        followClips(currentClips, b);
        if (a.kind == OpKind::Push || a.kind == OpKind::Pop) return;
        if (shownClips != currentClips) sameClips = false;
        if (shown.drawsTheSame(a, current, b)) return;
        grow(shown, a, now);
        grow(current, b, now);
    };
    pairing.shownOnly = [&](size_t was, size_t before) {
        followClips(shownClips, shown.ops[was]);
        grow(shown, shown.ops[was], before);
    };
    pairing.currentOnly = [&](size_t now) {
        followClips(currentClips, current.ops[now]);
        grow(current, current.ops[now], now);
    };
    pairCalls(shown, current, pairing);
    if (!sameClips || changed.empty()) return std::nullopt;
    const Rect area = changed.rect(kDamageMargin);
    std::vector<Rect> parts =
        places.size() > kMostPartsLookedAt ? std::vector<Rect>{area} : gathered(std::move(places), kMostParts);
    return Damage{area, first, large < m ? large : first, std::move(parts)};
}

bool RedrawFilter::Op::sameAs(const Op& o) const {
    return kind == o.kind && blend == o.blend && textureId == o.textureId && textureVersion == o.textureVersion &&
           firstVertex == o.firstVertex && vertexCount == o.vertexCount && firstIndex == o.firstIndex &&
           indexCount == o.indexCount && indexed == o.indexed && clip == o.clip;
}

bool RedrawFilter::Record::sameAs(const Record& other) const {
    if (!(clear == other.clear) || ops.size() != other.ops.size()) return false;
    for (size_t i = 0; i < ops.size(); ++i)
        if (!ops[i].sameAs(other.ops[i])) return false;
    return sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

void RedrawFilter::setHidden(bool hidden) {
    if (_hidden && !hidden) _redraw = true;
    _hidden = hidden;
}

uint64_t RedrawFilter::textureId(Texture* texture) {
    if (!texture) return 0;
    if (auto* mark = static_cast<RedrawMark*>(texture->backendFor(this))) return mark->id();
    const uint64_t id = _nextTextureId++;
    texture->setBackend(std::make_unique<RedrawMark>(this, texture, id));
    _marked.insert(texture);
    return id;
}

void RedrawFilter::beginFrame(Color4B clear) {
    _inFrame = true;
    _through = false;
    _current.clearAll();
    _current.clear = clear;
    _held.clear();
}

void RedrawFilter::endFrame() {
    if (!_inFrame) return;
    _inFrame = false;
    if (_through) {
        // Only part of this frame was recorded: the next one is drawn whatever it holds.
        _inner.endFrame();
        ++_drawn;
        _redraw = false;
        _shownValid = false;
        _held.clear();
        return;
    }
    if (_hidden || (!_redraw && _shownValid && _current.sameAs(_shown))) {
        ++_skipped;
        _held.clear();
        return;
    }
    std::optional<Damage> damage;
    if (!_redraw && _shownValid && _inner.keepsPicture())
        damage = damageBetween(_shown, _current, _pictureArea * kSmallShare);
    if (!damage) _recentBackdropCalls.clear();
    if (!damage || !drawOnBackdrop(*damage)) replay(_current, damage ? std::optional<Rect>(damage->area) : std::nullopt);
    _inner.endFrame();
    ++_drawn;
    if (damage) ++_drawnInPart;
    _redraw = false;
    std::swap(_current, _shown);
    _shownValid = true;
    _held.clear();
}

void RedrawFilter::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                 int indexCount, BlendMode blend) {
    if (!_inFrame || _through || _targetDepth > 0) {
        _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        return;
    }
    // Calls that draw nothing are left out of the record.
    if (!vertices || vertexCount <= 0 || (indices && indexCount <= 0)) return;
    Op& op = recordDraw(OpKind::Draw, texture, vertices, vertexCount, blend);
    op.firstIndex = static_cast<int>(_current.indices.size());
    op.indexCount = indexCount;
    op.indexed = indices != nullptr;
    if (indices) _current.indices.insert(_current.indices.end(), indices, indices + indexCount);
}

void RedrawFilter::drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) {
    if (!_inFrame || _through || _targetDepth > 0) {
        _inner.drawQuads(texture, vertices, quadCount, blend);
        return;
    }
    if (!vertices || quadCount <= 0) return;
    recordDraw(OpKind::Quads, texture, vertices, quadCount * 4, blend);
}

RedrawFilter::Op& RedrawFilter::recordDraw(OpKind kind, Texture* texture, const Vertex* vertices, int vertexCount,
                                           BlendMode blend) {
    Op op;
    op.kind = kind;
    op.blend = blend;
    op.texture = texture;
    op.textureId = textureId(texture);
    op.textureVersion = texture ? texture->getPixelsVersion() : 0;
    op.firstVertex = static_cast<int>(_current.vertices.size());
    op.vertexCount = vertexCount;
    _current.vertices.insert(_current.vertices.end(), vertices, vertices + vertexCount);
    if (texture) _held.emplace_back(texture);
    _current.ops.push_back(op);
    return _current.ops.back();
}

void RedrawFilter::pushClipRect(const Rect& rect) {
    if (!_inFrame || _through || _targetDepth > 0) {
        _inner.pushClipRect(rect);
        return;
    }
    Op op;
    op.kind = OpKind::Push;
    op.clip = rect;
    _current.ops.push_back(op);
}

void RedrawFilter::popClipRect() {
    if (!_inFrame || _through || _targetDepth > 0) {
        _inner.popClipRect();
        return;
    }
    Op op;
    op.kind = OpKind::Pop;
    _current.ops.push_back(op);
}

bool RedrawFilter::beginTarget(Texture* target, Color4B clear, bool clearFirst) {
    if (_inFrame && !_through) startDrawingThrough();
    const bool bound = _inner.beginTarget(target, clear, clearFirst);
    if (bound) ++_targetDepth;
    return bound;
}

void RedrawFilter::endTarget() {
    if (_targetDepth > 0) --_targetDepth;
    _inner.endTarget();
}

void RedrawFilter::startDrawingThrough() {
    replay(_current);
    _through = true;
    _current.clearAll();
}

void RedrawFilter::replay(const Record& record, const std::optional<Rect>& damage) {
    if (damage)
        _inner.beginPartialFrame(*damage, record.clear);
    else
        _inner.beginFrame(record.clear);
    play(record, 0, record.ops.size());
}

void RedrawFilter::play(const Record& record, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const Op& op = record.ops[i];
        switch (op.kind) {
        case OpKind::Push: _inner.pushClipRect(op.clip); break;
        case OpKind::Pop: _inner.popClipRect(); break;
        case OpKind::Draw:
            _inner.drawTriangles(op.texture, record.vertices.data() + op.firstVertex, op.vertexCount,
                                 op.indexed ? record.indices.data() + op.firstIndex : nullptr, op.indexCount, op.blend);
            break;
        case OpKind::Quads:
            _inner.drawQuads(op.texture, record.vertices.data() + op.firstVertex, op.vertexCount / 4, op.blend);
            break;
        }
    }
}

std::optional<size_t> RedrawFilter::steadyBackdropCalls() const {
    if (_recentBackdropCalls.size() < static_cast<size_t>(kSteadyFramesForBackdrop)) return std::nullopt;
    return *std::min_element(_recentBackdropCalls.begin(), _recentBackdropCalls.end());
}

size_t RedrawFilter::throughLastLargePicture(size_t calls) const {
    for (size_t i = calls; i-- > 0;) {
        const Op& op = _current.ops[i];
        if (op.kind != OpKind::Draw || op.vertexCount <= 0) continue;
        Bounds b;
        b.grow(_current.vertices, op.firstVertex, op.vertexCount);
        if (b.area() >= _pictureArea * kSmallShare) return i + 1;
    }
    return calls;
}

bool RedrawFilter::drawOnBackdrop(const Damage& damage) {
    if (!_inner.keepsBackdrop()) return false;
    _recentBackdropCalls.push_back(damage.backdropCalls);
    if (_recentBackdropCalls.size() > static_cast<size_t>(kSteadyFramesForBackdrop))
        _recentBackdropCalls.erase(_recentBackdropCalls.begin());
    const std::optional<size_t> steadyCalls = steadyBackdropCalls();
    const float damaged = damage.area.size.width * damage.area.size.height;

    std::optional<Mends> mends;
    bool fits = backdropFits();
    if (!fits) mends = backdropMends();
    bool drawNew = false;
    const size_t wanted = steadyCalls ? std::min(*steadyCalls, damage.backdropCalls) : damage.backdropCalls;
    const size_t calls = throughLastLargePicture(wanted);
    if (!fits && !mends) {
        // A backdrop costs a whole frame of its calls: drawn for changes that keep after the
        // same calls a while, or on the way when this frame draws most of the picture anyway.
        drawNew = steadyCalls || damaged >= _pictureArea * kLargeShare;
    } else if (steadyCalls && calls > (fits ? _backdrop.ops.size() : mends->calls)) {
        // Changes that keep after a large picture the backdrop does not hold (the board's grid,
        // once the score above it has settled) are worth a deeper one.
        drawNew = true;
    }
    if (drawNew && drawBackdrop(calls)) {
        fits = true;
        mends.reset();
    }
    // Refused (quads among the calls), the backdrop the renderer has serves if it still fits.
    if (!fits && !mends) return false;
    std::vector<Rect> parts = damage.parts;
    if (mends) {
        if (!mendBackdrop(*mends)) {
            _backdropValid = false;
            return false;
        }
        parts.insert(parts.end(), mends->areas.begin(), mends->areas.end());
        parts = gathered(std::move(parts), kMostParts);
    }
    const size_t from = _backdrop.ops.size();
    for (const Rect& part : parts) {
        if (!_inner.beginPartialFrameOnBackdrop(part)) {
            _backdropValid = false;
            return false;
        }
        // The clips still open after the backdrop's calls hold for the calls after them.
        for (const Op& op : _backdrop.ops) {
            if (op.kind == OpKind::Push) _inner.pushClipRect(op.clip);
            if (op.kind == OpKind::Pop) _inner.popClipRect();
        }
        play(_current, from, _current.ops.size());
    }
    ++_drawnOnBackdrop;
    return true;
}

bool RedrawFilter::backdropFits() const {
    const Record& b = _backdrop;
    if (!_backdropValid || !(b.clear == _current.clear) || b.ops.size() > _current.ops.size() ||
        b.vertices.size() > _current.vertices.size() || b.indices.size() > _current.indices.size())
        return false;
    for (size_t i = 0; i < b.ops.size(); ++i)
        if (!b.ops[i].sameAs(_current.ops[i])) return false;
    return sameRange(b.vertices, _current.vertices, 0, static_cast<int>(b.vertices.size())) &&
           sameRange(b.indices, _current.indices, 0, static_cast<int>(b.indices.size()));
}

std::optional<RedrawFilter::Mends> RedrawFilter::backdropMends() const {
    const Record& b = _backdrop;
    if (!_backdropValid || b.ops.empty() || !(b.clear == _current.clear)) return std::nullopt;
    // The backdrop's calls paired with the current record's: the backdrop becomes the current
    // calls up to the pair of its last one (a digit more in the score above the board moves
    // the board's grid one call on).
    Mends mends;
    std::vector<Rect> backdropClips, currentClips;
    bool sameClips = true, lastPaired = false;
    std::vector<Rect> laterOnly;  // calls of the current record without a pair, not yet known to be before the last
    auto add = [&](const Record& record, const Op& op, std::vector<Rect>& into) {
        if (op.kind == OpKind::Push || op.kind == OpKind::Pop || op.vertexCount <= 0) return;
        Bounds changed;
        changed.grow(record.vertices, op.firstVertex, op.vertexCount);
        into.push_back(changed.rect(kDamageMargin));
    };
    std::vector<Rect> areas;
    CallPairing pairing;
    pairing.paired = [&](size_t was, size_t now) {
        if (lastPaired) return;
        const Op &x = b.ops[was], &y = _current.ops[now];
        followClips(backdropClips, x);
        followClips(currentClips, y);
        areas.insert(areas.end(), laterOnly.begin(), laterOnly.end());
        laterOnly.clear();
        if (x.kind != OpKind::Push && x.kind != OpKind::Pop) {
            if (backdropClips != currentClips) sameClips = false;
            if (!b.drawsTheSame(x, _current, y)) {
                add(b, x, areas);
                add(_current, y, areas);
            }
        }
        if (was + 1 == b.ops.size()) {
            lastPaired = true;
            mends.calls = now + 1;
        }
    };
    pairing.shownOnly = [&](size_t was, size_t) {
        if (lastPaired) return;
        followClips(backdropClips, b.ops[was]);
        add(b, b.ops[was], areas);
        if (b.ops[was].kind == OpKind::Push || b.ops[was].kind == OpKind::Pop) sameClips = false;
    };
    pairing.currentOnly = [&](size_t now) {
        if (lastPaired) return;
        followClips(currentClips, _current.ops[now]);
        add(_current, _current.ops[now], laterOnly);
        if (_current.ops[now].kind == OpKind::Push || _current.ops[now].kind == OpKind::Pop) sameClips = false;
    };
    pairCalls(b, _current, pairing);
    if (!lastPaired || !sameClips) return std::nullopt;
    // A backdrop holds no quads (see drawBackdrop).
    for (size_t i = 0; i < mends.calls; ++i)
        if (_current.ops[i].kind == OpKind::Quads) return std::nullopt;
    float area = 0;
    for (const Rect& r : areas) addMerged(mends.areas, r);
    for (const Rect& r : mends.areas) area += r.size.width * r.size.height;
    if (area > _pictureArea * kSmallShare) return std::nullopt;
    return mends;
}

bool RedrawFilter::mendBackdrop(const Mends& mends) {
    for (const Rect& area : mends.areas) {
        if (!_inner.beginBackdropMend(area, _current.clear)) return false;
        play(_current, 0, mends.calls);
        closeClipsAfter(mends.calls);
        _inner.endBackdrop();
    }
    keepAsBackdrop(mends.calls);
    if (!mends.areas.empty()) ++_backdropsMended;
    return true;
}

void RedrawFilter::closeClipsAfter(size_t calls) {
    int open = 0;
    for (size_t i = 0; i < calls; ++i) {
        if (_current.ops[i].kind == OpKind::Push) ++open;
        if (_current.ops[i].kind == OpKind::Pop) --open;
    }
    for (; open > 0; --open) _inner.popClipRect();
}

bool RedrawFilter::drawBackdrop(size_t calls) {
    bool anyDraw = false;
    for (size_t i = 0; i < calls; ++i) {
        const OpKind kind = _current.ops[i].kind;
        // Quads may be drawn past the renderer's own calls (straight into the window's memory).
        if (kind == OpKind::Quads) return false;
        anyDraw = anyDraw || kind == OpKind::Draw;
    }
    // Refused, the backdrop the renderer has stays as it was.
    if (!anyDraw || !_inner.beginBackdrop(_current.clear)) return false;
    _backdropValid = false;
    play(_current, 0, calls);
    // Clips left open are closed here and opened again over the backdrop.
    closeClipsAfter(calls);
    _inner.endBackdrop();
    keepAsBackdrop(calls);
    ++_backdropsDrawn;
    return true;
}

void RedrawFilter::keepAsBackdrop(size_t calls) {
    _backdrop.clearAll();
    _backdrop.clear = _current.clear;
    _backdrop.ops.assign(_current.ops.begin(), _current.ops.begin() + static_cast<std::ptrdiff_t>(calls));
    size_t vertices = 0, indices = 0;
    for (const Op& op : _backdrop.ops) {
        if (op.kind != OpKind::Draw && op.kind != OpKind::Quads) continue;
        vertices = static_cast<size_t>(op.firstVertex + op.vertexCount);
        if (op.indexed) indices = static_cast<size_t>(op.firstIndex + op.indexCount);
    }
    _backdrop.vertices.assign(_current.vertices.begin(), _current.vertices.begin() + static_cast<std::ptrdiff_t>(vertices));
    _backdrop.indices.assign(_current.indices.begin(), _current.indices.begin() + static_cast<std::ptrdiff_t>(indices));
    // The backdrop's ops hold no textures: they are compared by id and version only.
    for (Op& op : _backdrop.ops) op.texture = nullptr;
    _backdropValid = true;
}

} // namespace loom
