#pragma once
// An emitter: a node that sends out particles and draws them as textured quads, one
// draw call (Renderer::drawQuads) per emitter. It simulates in update() while it is in the running scene.
// Its randomness is its own (ParticleRandom), never the board's lrand48.
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/Renderer.h"
#include "core/Value.h"
#include "particles/EmitterDefinition.h"
#include "particles/ParticleRandom.h"

#include <string>
#include <vector>

namespace loom {

class Texture;

class ParticleSystem : public Node {
public:
    // Reads an emitter property list through FileUtils. Its picture (textureFileName) is
    // looked up beside the list. A missing or malformed list gives an empty emitter
    // (no particles, inactive) and one log line.
    static ParticleSystem* create(const std::string& plistFile);
    // The same from a dictionary already in memory; the picture is looked up in baseDir.
    static ParticleSystem* createWithDictionary(const ValueMap& dict, const std::string& baseDir);
    // An emitter with room for n particles and every other setting at zero, for code to fill in.
    static ParticleSystem* createWithTotalParticles(int n);
    // From a definition and picture at hand (null picture: the soft dot); reads no file.
    static ParticleSystem* createWithDefinition(const EmitterDefinition& definition, Texture* texture);
    // A fresh emitter with this one's settings, picture and auto-remove flag; it starts
    // from the beginning with no particles and its own random sequence. Reads no file.
    ParticleSystem* clone() const;

    // --- running ---
    // Starts emitting again from time 0; particles alive now are dropped.
    void resetSystem();
    // Stops emitting; particles alive go on until their life ends.
    void stopSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return getParticleCount() >= _def.totalParticles; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    float getElapsed() const { return _elapsed; }
    // When on, the emitter leaves its parent once it has stopped and no particle is alive.
    void setAutoRemoveOnFinish(bool on) { _autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    // Restarts this emitter's random sequence (tests, replays).
    void setRandomSeed(uint32_t seed) { _random.setSeed(seed); }

    // --- settings ---
    const EmitterDefinition& getDefinition() const { return _def; }
    // Drops particles beyond the new size.
    void setTotalParticles(int n);
    int getTotalParticles() const { return _def.totalParticles; }
    void setDuration(float seconds) { _def.duration = seconds; }
    float getDuration() const { return _def.duration; }
    void setEmissionRate(float perSecond) { _def.emissionRate = perSecond; }
    float getEmissionRate() const { return _def.emissionRate; }
    void setEmitterMode(EmitterMode mode) { _def.mode = mode; }
    EmitterMode getEmitterMode() const { return _def.mode; }
    void setPositionType(PositionType type) { _def.positionType = type; }
    PositionType getPositionType() const { return _def.positionType; }
    void setBlendAdditive(bool on) { _def.additive = on; }
    bool isBlendAdditive() const { return _def.additive; }
    BlendMode getBlendMode() const { return _def.additive ? BlendMode::Additive : BlendMode::Alpha; }

    void setAngle(float degrees) { _def.angle = degrees; }
    float getAngle() const { return _def.angle; }
    void setAngleVar(float degrees) { _def.angleVar = degrees; }
    float getAngleVar() const { return _def.angleVar; }
    void setLife(float seconds) { _def.life = seconds; }
    float getLife() const { return _def.life; }
    void setLifeVar(float seconds) { _def.lifeVar = seconds; }
    float getLifeVar() const { return _def.lifeVar; }
    void setStartSize(float size) { _def.startSize = size; }
    float getStartSize() const { return _def.startSize; }
    void setStartSizeVar(float size) { _def.startSizeVar = size; }
    float getStartSizeVar() const { return _def.startSizeVar; }
    // EmitterDefinition::kEndSizeEqualsStart keeps the start size.
    void setEndSize(float size) { _def.endSize = size; }
    float getEndSize() const { return _def.endSize; }
    void setEndSizeVar(float size) { _def.endSizeVar = size; }
    float getEndSizeVar() const { return _def.endSizeVar; }
    void setStartSpin(float degrees) { _def.startSpin = degrees; }
    float getStartSpin() const { return _def.startSpin; }
    void setStartSpinVar(float degrees) { _def.startSpinVar = degrees; }
    void setEndSpin(float degrees) { _def.endSpin = degrees; }
    float getEndSpin() const { return _def.endSpin; }
    void setEndSpinVar(float degrees) { _def.endSpinVar = degrees; }
    void setStartColor(Color4F c) { _def.startColor = c; }
    Color4F getStartColor() const { return _def.startColor; }
    void setStartColorVar(Color4F c) { _def.startColorVar = c; }
    Color4F getStartColorVar() const { return _def.startColorVar; }
    void setEndColor(Color4F c) { _def.endColor = c; }
    Color4F getEndColor() const { return _def.endColor; }
    void setEndColorVar(Color4F c) { _def.endColorVar = c; }
    Color4F getEndColorVar() const { return _def.endColorVar; }
    void setPosVar(Vec2 v) { _def.posVar = v; }
    Vec2 getPosVar() const { return _def.posVar; }

    // Gravity mode
    void setGravity(Vec2 g) { _def.gravity = g; }
    Vec2 getGravity() const { return _def.gravity; }
    void setSpeed(float s) { _def.speed = s; }
    float getSpeed() const { return _def.speed; }
    void setSpeedVar(float s) { _def.speedVar = s; }
    void setRadialAccel(float a) { _def.radialAccel = a; }
    float getRadialAccel() const { return _def.radialAccel; }
    void setRadialAccelVar(float a) { _def.radialAccelVar = a; }
    void setTangentialAccel(float a) { _def.tangentialAccel = a; }
    float getTangentialAccel() const { return _def.tangentialAccel; }
    void setTangentialAccelVar(float a) { _def.tangentialAccelVar = a; }

    // Radius mode
    void setStartRadius(float r) { _def.startRadius = r; }
    float getStartRadius() const { return _def.startRadius; }
    void setStartRadiusVar(float r) { _def.startRadiusVar = r; }
    void setEndRadius(float r) { _def.endRadius = r; }
    float getEndRadius() const { return _def.endRadius; }
    void setEndRadiusVar(float r) { _def.endRadiusVar = r; }
    void setRotatePerSecond(float degrees) { _def.rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return _def.rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { _def.rotatePerSecondVar = degrees; }

    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture.get(); }

    // --- node ---
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ParticleSystem();
    ~ParticleSystem() override = default;
    void initWithDefinition(const EmitterDefinition& definition, Texture* texture);

private:
    struct Particle {
        Vec2 pos;       // offset from the source, in the emitter's axes
        Vec2 startPos;  // where the source was at emission, in the space of the position type
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode (radians)
        float angle = 0, angularSpeed = 0, radius = 0, deltaRadius = 0;
    };

    static ParticleSystem* createFrom(const ValueMap& dict, const std::string& baseDir, const std::string& what);
    void emit(int count);
    void initParticle(Particle& p);
    void advance(Particle& p, float dt) const;
    Vec2 sourcePosition() const;
    // Where a particle emitted with the source at startPos sits now, in this node's space.
    Vec2 drawnPosition(const Particle& p, const AffineTransform& toNode) const;
    float vary(float base, float variance) { return base + variance * _random.minus1To1(); }

    EmitterDefinition _def;
    RefPtr<Texture> _texture;
    ParticleRandom _random;
    std::vector<Particle> _particles;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    float _elapsed = 0;
    float _emitCounter = 0;

    std::vector<Vertex> _vertices;  // scratch for draw(): four a particle
};

} // namespace loom
