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

// Grows [x0, x1] x [y0, y1] over the vertices.
void growOver(const std::vector<Vertex>& vertices, int first, int count, float& x0, float& y0, float& x1, float& y1) {
    for (int i = first; i < first + count; ++i) {
        const Vec2 p = vertices[static_cast<size_t>(i)].pos;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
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

std::vector<Rect> RedrawFilter::clipsAfter(const std::vector<Op>& ops, size_t from, size_t to, std::vector<Rect> open) {
    for (size_t i = from; i < to; ++i) {
        if (ops[i].kind == OpKind::Push) open.push_back(ops[i].clip);
        if (ops[i].kind == OpKind::Pop && !open.empty()) open.pop_back();
    }
    return open;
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

std::optional<RedrawFilter::Damage> RedrawFilter::damageBetween(const Record& shown, const Record& current) {
    if (!(shown.clear == current.clear)) return std::nullopt;
    // The calls both frames make alike from the start (head) and from the end (tail); between
    // them, whatever either frame draws is damage. Outside the damage every pixel is then drawn
    // by the same calls in the same order as before.
    const size_t n = shown.ops.size(), m = current.ops.size();
    size_t head = 0;
    while (head < n && head < m && shown.ops[head].sameCallAs(current.ops[head])) ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head && shown.ops[n - 1 - tail].sameCallAs(current.ops[m - 1 - tail])) ++tail;
    // The calls after the middle must draw under the same clips in both frames.
    const std::vector<Rect> open = clipsAfter(current.ops, 0, head, {});
    if (clipsAfter(shown.ops, head, n - tail, open) != clipsAfter(current.ops, head, m - tail, open))
        return std::nullopt;

    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool any = false;
    size_t first = m;
    auto grow = [&](const Record& record, const Op& op) {
        if (op.kind == OpKind::Push || op.kind == OpKind::Pop || op.vertexCount <= 0) return false;
        if (!any) {
            x0 = x1 = record.vertices[static_cast<size_t>(op.firstVertex)].pos.x;
            y0 = y1 = record.vertices[static_cast<size_t>(op.firstVertex)].pos.y;
            any = true;
        }
        growOver(record.vertices, op.firstVertex, op.vertexCount, x0, y0, x1, y1);
        return true;
    };
    auto compare = [&](size_t was, size_t now) {
        const Op &a = shown.ops[was], &b = current.ops[now];
        if (a.kind == OpKind::Push || a.kind == OpKind::Pop || shown.drawsTheSame(a, current, b)) return;
        grow(shown, a);
        grow(current, b);
        first = std::min(first, now);
    };
    for (size_t i = 0; i < head; ++i) compare(i, i);
    for (size_t i = head; i < n - tail; ++i)
        if (grow(shown, shown.ops[i])) first = std::min(first, head);
    for (size_t i = head; i < m - tail; ++i)
        if (grow(current, current.ops[i])) first = std::min(first, head);
    for (size_t t = 0; t < tail; ++t) compare(n - 1 - t, m - 1 - t);
    if (!any) return std::nullopt;
    return Damage{Rect(x0 - kDamageMargin, y0 - kDamageMargin, x1 - x0 + 2 * kDamageMargin, y1 - y0 + 2 * kDamageMargin),
                  first};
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
    if (!_redraw && _shownValid && _inner.keepsPicture()) damage = damageBetween(_shown, _current);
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

bool RedrawFilter::drawOnBackdrop(const Damage& damage) {
    if (!_inner.keepsBackdrop()) return false;
    if (damage.firstChanged == _steadyFrom) {
        ++_steadyFrames;
    } else {
        _steadyFrom = damage.firstChanged;
        _steadyFrames = 1;
    }
    // A backdrop costs a whole frame of its calls: drawn only for changes that keep after the
    // same calls a while, and drawn again when they keep after more calls than it holds.
    const bool fits = backdropFits();
    const bool steady = _steadyFrames >= kSteadyFramesForBackdrop;
    if (steady && (!fits || _backdrop.ops.size() < damage.firstChanged)) {
        // Refused (quads among the calls), a shallower backdrop that still fits does.
        if (!drawBackdrop(damage.firstChanged) && !fits) return false;
    } else if (!fits) {
        return false;
    }
    const size_t from = _backdrop.ops.size();
    if (!_inner.beginPartialFrameOnBackdrop(damage.area)) {
        _backdropValid = false;
        return false;
    }
    // The clips still open after the backdrop's calls hold for the calls after them.
    for (const Op& op : _backdrop.ops) {
        if (op.kind == OpKind::Push) _inner.pushClipRect(op.clip);
        if (op.kind == OpKind::Pop) _inner.popClipRect();
    }
    play(_current, from, _current.ops.size());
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
    int open = 0;
    for (size_t i = 0; i < calls; ++i) {
        if (_current.ops[i].kind == OpKind::Push) ++open;
        if (_current.ops[i].kind == OpKind::Pop) --open;
    }
    for (; open > 0; --open) _inner.popClipRect();
    _inner.endBackdrop();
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
    ++_backdropsDrawn;
    return true;
}

} // namespace loom
