/*
 * Runs an emitter's particles from birth to drawing. The create functions and clone() all pass
 * through createWithDefinition, so limits and the default picture are applied in one place. Each
 * update() emits what the elapsed time has earned, then ages and moves the whole pool, and last
 * may take the node off its parent. initParticle() rolls a particle's random values once and
 * advance() applies them without further dice. Positions are kept as an offset plus the source's
 * place at birth, and draw() joins the two in node space.
 */
#include "particles/ParticleSystem.h"

#include "core/FileUtils.h"
#include "particles/ParticleTexture.h"
#include "render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace loom {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamping comes first so an out-of-range channel cannot wrap around; 0.5 gives 127.5, rounded to
// 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255)); }

// These do not clamp, because a colour change per second may well be negative.
Color4F operator-(Color4F a, Color4F b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color4F operator*(Color4F c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
Color4F operator+(Color4F a, Color4F b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// The folder part of a file name, with its trailing slash; "" when there is none.
std::string folderOf(const std::string& file) {
    // "fx/spark.plist" gives "fx/", ready to be put before a picture's name.
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

} // namespace

// --- creation ---

ParticleSystem::ParticleSystem() : _random(ParticleRandom::nextSeed()) {}

void ParticleSystem::initWithDefinition(const EmitterDefinition& definition, Texture* texture) {
    _def = definition;
    // Clamped here as well, since a definition filled in by code has not been through
    // fromDictionary().
    _def.totalParticles = std::clamp(_def.totalParticles, 0, EmitterDefinition::kMaxParticles);
    setTexture(texture);
    // Room for the full pool is taken now, so emitting does not reallocate in the middle of a
    // frame.
    _particles.reserve(static_cast<size_t>(_def.totalParticles));
    _active = _def.totalParticles > 0;
}

ParticleSystem* ParticleSystem::createWithDefinition(const EmitterDefinition& definition, Texture* texture) {
    auto* system = new ParticleSystem();
    system->initWithDefinition(definition, texture);
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int n) {
    EmitterDefinition definition;
    definition.totalParticles = n;
    return createWithDefinition(definition, nullptr);
}

ParticleSystem* ParticleSystem::createFrom(const ValueMap& dict, const std::string& baseDir, const std::string& what) {
    EmitterDefinition definition = EmitterDefinition::fromDictionary(dict, what);
    // An emitter that cannot emit does not look for its picture.
    Texture* texture =
        definition.totalParticles > 0 ? ParticleTexture::forEmitter(baseDir, definition.textureFileName) : nullptr;
    return createWithDefinition(definition, texture);
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ValueMap dict = FileUtils::getInstance().getValueMapFromFile(plistFile);
    // A missing or unreadable list has been reported by the reader already.
    if (dict.empty()) return createWithDefinition(EmitterDefinition{}, nullptr);
    return createFrom(dict, folderOf(plistFile), plistFile);
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dict, const std::string& baseDir) {
    return createFrom(dict, baseDir, "an emitter dictionary for " + (baseDir.empty() ? "./" : baseDir));
}

ParticleSystem* ParticleSystem::clone() const {
    ParticleSystem* copy = createWithDefinition(_def, _texture.get());
    copy->_autoRemoveOnFinish = _autoRemoveOnFinish;
    return copy;
}

void ParticleSystem::setTexture(Texture* texture) { _texture = texture ? texture : ParticleTexture::softDot(); }

void ParticleSystem::setTotalParticles(int n) {
    // This does not touch _active: an emitter created with no room stays stopped until
    // resetSystem(), even once it is given some.
    _def.totalParticles = std::clamp(n, 0, EmitterDefinition::kMaxParticles);
    // The tail is cut off, which is not always the newest particles, because removal in update()
    // reorders the pool.
    if (_particles.size() > static_cast<size_t>(_def.totalParticles))
        _particles.resize(static_cast<size_t>(_def.totalParticles));
    _particles.reserve(static_cast<size_t>(_def.totalParticles));
}

// --- running ---

void ParticleSystem::resetSystem() {
    _active = _def.totalParticles > 0;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleSystem::stopSystem() {
    // The elapsed time is kept; resetSystem() is what sets it back to 0.
    _active = false;
    _emitCounter = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // Written as a negated test so that NaN is refused along with negative steps.
    if (!(dt >= 0)) return;  // a broken clock must not corrupt the particles
    if (_active) {
        if (_def.emissionRate > 0) {
            const float interval = 1 / _def.emissionRate;
            // No time is saved up while the pool is full, or a burst would follow as soon as
            // places came free.
            if (!isFull()) _emitCounter += dt;
            int count = 0;
            // At 50 a second the interval is 0.02, so a step of 0.05 emits 2 and carries 0.01 over
            // to the next update.
            while (getParticleCount() + count < _def.totalParticles && _emitCounter >= interval) {
                ++count;
                _emitCounter -= interval;
            }
            emit(count);
        }
        _elapsed += dt;
        // Checked after emitting, so a duration of 0 still gets one update's worth of particles,
        // while a negative one never ends.
        if (_def.duration >= 0 && _elapsed >= _def.duration) stopSystem();
    }

    // Particles emitted above are aged by this same step, so one whose life is no longer than dt
    // goes before it is drawn.
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // because the one moved in has not been advanced yet.
            p = _particles.back();
            _particles.pop_back();
        }
    }

    // An emitter with no room for particles meets this test on its first update.
    if (_autoRemoveOnFinish && !_active && _particles.empty() && getParent()) {
        // Keep this object alive to the end of the frame: we are inside our own update.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        _particles.emplace_back();
        initParticle(_particles.back());
    }
}

// Free gives a world point and Relative a point in the parent's space. Grouped needs none, as its
// particles are already in the node's own space.
Vec2 ParticleSystem::sourcePosition() const {
    switch (_def.positionType) {
    case PositionType::Free: return getNodeToWorldTransform().apply(Vec2());
    case PositionType::Relative: return getNodeToParentTransform().apply(Vec2());
    case PositionType::Grouped: break;
    }
    return {};
}

// Each vary() takes one number from the sequence even when the variance is 0, so reordering these
// steps changes what a given seed shows.
void ParticleSystem::initParticle(Particle& p) {
    const EmitterDefinition& d = _def;
    p.timeToLive = std::max(0.0f, vary(d.life, d.lifeVar));
    // Turns a total change into a change per second. A life of 0 gives 0 rather than a division by
    // zero.
    const float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

    // A variance of 10 spreads particles from -10 up to 10 on that axis.
    p.pos = {d.posVar.x * _random.minus1To1(), d.posVar.y * _random.minus1To1()};
    p.startPos = sourcePosition();

    // Both ends are clamped before the difference is taken, so the fade runs between colours that
    // can be shown.
    Color4F start{clamp01(vary(d.startColor.r, d.startColorVar.r)), clamp01(vary(d.startColor.g, d.startColorVar.g)),
                  clamp01(vary(d.startColor.b, d.startColorVar.b)), clamp01(vary(d.startColor.a, d.startColorVar.a))};
    Color4F end{clamp01(vary(d.endColor.r, d.endColorVar.r)), clamp01(vary(d.endColor.g, d.endColorVar.g)),
                clamp01(vary(d.endColor.b, d.endColorVar.b)), clamp01(vary(d.endColor.a, d.endColorVar.a))};
    p.color = start;
    // Red going from 1 to 0 over 2 seconds changes by -0.5 a second.
    p.deltaColor = (end - start) * perSecond;

    p.size = std::max(0.0f, vary(d.startSize, d.startSizeVar));
    if (d.endSize == EmitterDefinition::kEndSizeEqualsStart) {
        p.deltaSize = 0;
    } else {
        p.deltaSize = (std::max(0.0f, vary(d.endSize, d.endSizeVar)) - p.size) * perSecond;
    }

    p.rotation = vary(d.startSpin, d.startSpinVar);
    p.deltaRotation = (vary(d.endSpin, d.endSpinVar) - p.rotation) * perSecond;

    const float angle = vary(d.angle, d.angleVar) * kRadiansPerDegree;
    if (d.mode == EmitterMode::Gravity) {
        const float speed = vary(d.speed, d.speedVar);
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(d.radialAccel, d.radialAccelVar);
        p.tangentialAccel = vary(d.tangentialAccel, d.tangentialAccelVar);
    } else {
        p.radius = std::max(0.0f, vary(d.startRadius, d.startRadiusVar));
        p.deltaRadius = (std::max(0.0f, vary(d.endRadius, d.endRadiusVar)) - p.radius) * perSecond;
        p.angle = angle;
        p.angularSpeed = vary(d.rotatePerSecond, d.rotatePerSecondVar) * kRadiansPerDegree;
        // Replaces the offset rolled above, so the position variance has no effect in radius mode.
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (_def.mode == EmitterMode::Gravity) {
        Vec2 radial;
        // A particle exactly on the source has no outward direction; the zero vector then leaves
        // gravity as the only pull.
        if (float length = p.pos.length(); length > 0) radial = p.pos / length;
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _def.gravity;
        // Velocity changes before position, so this step's acceleration already counts in the
        // move.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        // The radius stops at 0 instead of passing through to the other side.
        p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = p.color + p.deltaColor * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// --- drawing ---

Vec2 ParticleSystem::drawnPosition(const Particle& p, const AffineTransform& toNode) const {
    // In the other modes only the source point is converted. The offset stays in the emitter's
    // axes, so turning the emitter also turns the spread of particles already out.
    if (_def.positionType == PositionType::Grouped) return p.pos;
    // The source has moved since emission; the particle stayed with the world or the parent.
    return p.pos + toNode.apply(p.startPos);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (_particles.empty() || !_texture || _displayedOpacity == 0) return;
    // Worked out once per draw, not per particle; Grouped leaves it unused.
    AffineTransform toNode;
    if (_def.positionType == PositionType::Free) toNode = getWorldToNodeTransform();
    if (_def.positionType == PositionType::Relative) toNode = getNodeToParentTransform().inverse();
    const float opacity = _displayedOpacity / 255.0f;

    // Clearing keeps the memory, so later frames can reuse the buffer.
    _vertices.clear();
    _vertices.reserve(_particles.size() * 4);
    for (const Particle& p : _particles) {
        // A particle too small or too faint to leave a mark is not drawn at all.
        const uint8_t alpha = toByte(p.color.a * opacity);
        if (p.size <= 0 || alpha == 0) continue;
        const Vec2 centre = drawnPosition(p, toNode);
        const float half = p.size / 2;
        // Spin is clockwise, as for every node.
        const float c = std::cos(p.rotation * kRadiansPerDegree), s = std::sin(p.rotation * kRadiansPerDegree);
        // Turns a corner about the centre, then applies the node's transform. At 90 degrees the
        // point (0, 1) goes to (1, 0), which is clockwise with y up.
        auto corner = [&](float x, float y) {
            return transform.apply(centre + Vec2(x * c + y * s, -x * s + y * c));
        };
        const Color4B color(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), alpha);
        // Corners go bottom left, bottom right, top left, top right. The texture's v is 1 at the
        // bottom, opposite to y.
        _vertices.push_back({corner(-half, -half), color, Vec2(0, 1)});
        _vertices.push_back({corner(half, -half), color, Vec2(1, 1)});
        _vertices.push_back({corner(-half, half), color, Vec2(0, 0)});
        _vertices.push_back({corner(half, half), color, Vec2(1, 0)});
    }
    // Every particle may have been skipped as too small or faint, and then no draw call is spent.
    if (_vertices.empty()) return;
    // The count is in quads, so 40 vertices are passed as 10.
    renderer.drawQuads(_texture.get(), _vertices.data(), static_cast<int>(_vertices.size() / 4), getBlendMode());
}

} // namespace loom
