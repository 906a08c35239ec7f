/*
 * Builds a plain EmitterDefinition from a property-list dictionary. Each number passes through a
 * small reader that swaps a missing or non-finite value for a fallback, so a NaN in the list is
 * not copied into the result. The particle count is settled first, because without one nothing
 * else is read and the defaults go back to the caller. The emission rate is settled last, since
 * its default is worked out from the count and lifespan stored earlier.
 */
#include "particles/EmitterDefinition.h"

#include "core/Log.h"
#include "core/NumberCast.h"

#include <algorithm>
#include <cmath>

namespace loom {

namespace {

class Reader {
public:
    explicit Reader(const ValueMap& dict) : _dict(dict) {}

    bool has(const char* key) const { return !valueAt(_dict, key).isNull(); }

    // A missing key or a number that is not finite reads as the fallback.
    float number(const char* key, float fallback = 0) const {
        const Value& v = valueAt(_dict, key);
        if (v.isNull()) return fallback;
        float f = v.asFloat();
        return std::isfinite(f) ? f : fallback;
    }

    // An absent channel reads as 0, alpha included, so a list without startColorAlpha starts
    // transparent unless the variance raises it.
    Color4F color(const char* prefix) const {
        std::string p(prefix);
        return {number((p + "Red").c_str()), number((p + "Green").c_str()), number((p + "Blue").c_str()),
                number((p + "Alpha").c_str())};
    }

    // The word Variance goes between prefix and channel, as in startColorVarianceRed.
    Color4F colorVariance(const char* prefix) const {
        std::string p(prefix);
        return {number((p + "VarianceRed").c_str()), number((p + "VarianceGreen").c_str()),
                number((p + "VarianceBlue").c_str()), number((p + "VarianceAlpha").c_str())};
    }

    std::string text(const char* key) const { return valueAt(_dict, key).asString(); }

private:
    // A reference, not a copy, so a Reader must not outlive its dictionary.
    const ValueMap& _dict;
};

} // namespace

EmitterDefinition EmitterDefinition::fromDictionary(const ValueMap& dict, const std::string& what) {
    EmitterDefinition d;
    Reader r(dict);

    float maxParticles = r.number("maxParticles");
    // A fraction such as 0.5 is turned away too, as it makes no whole particle.
    if (maxParticles < 1) {
        log("ParticleSystem: %s defines no particles (maxParticles); the emitter stays empty", what.c_str());
        return d;
    }
    // Capped while still a float, so a huge count never reaches the conversion to int.
    if (maxParticles > kMaxParticles) {
        log("ParticleSystem: %s asks for %.0f particles; kept to %d", what.c_str(), static_cast<double>(maxParticles),
            kMaxParticles);
        maxParticles = kMaxParticles;
    }
    d.totalParticles = truncToInt(maxParticles);

    d.duration = r.number("duration", -1);
    // Only exactly 1 selects radius mode; a missing or unknown type means gravity.
    d.mode = r.number("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    d.angle = r.number("angle");
    d.angleVar = r.number("angleVariance");
    // A negative lifespan becomes 0, which the rate calculation below relies on.
    d.life = std::max(0.0f, r.number("particleLifespan"));
    d.lifeVar = r.number("particleLifespanVariance");
    d.startSize = r.number("startParticleSize");
    d.startSizeVar = r.number("startParticleSizeVariance");
    // The fallback is the marker, not 0, or particles without a finish size would shrink away.
    d.endSize = r.number("finishParticleSize", kEndSizeEqualsStart);
    d.endSizeVar = r.number("finishParticleSizeVariance");
    d.startSpin = r.number("rotationStart");
    d.startSpinVar = r.number("rotationStartVariance");
    d.endSpin = r.number("rotationEnd");
    d.endSpinVar = r.number("rotationEndVariance");
    d.startColor = r.color("startColor");
    d.startColorVar = r.colorVariance("startColor");
    d.endColor = r.color("finishColor");
    d.endColorVar = r.colorVariance("finishColor");
    d.posVar = {r.number("sourcePositionVariancex"), r.number("sourcePositionVariancey")};

    // Both modes' settings are read whatever the mode, so code can switch it later.
    d.gravity = {r.number("gravityx"), r.number("gravityy")};
    d.speed = r.number("speed");
    d.speedVar = r.number("speedVariance");
    d.radialAccel = r.number("radialAcceleration");
    d.radialAccelVar = r.number("radialAccelVariance");
    d.tangentialAccel = r.number("tangentialAcceleration");
    d.tangentialAccelVar = r.number("tangentialAccelVariance");

    // Particles start at maxRadius and end at minRadius, so they normally spiral inwards.
    d.startRadius = r.number("maxRadius");
    d.startRadiusVar = r.number("maxRadiusVariance");
    d.endRadius = r.number("minRadius");
    d.endRadiusVar = r.number("minRadiusVariance");
    d.rotatePerSecond = r.number("rotatePerSecond");
    d.rotatePerSecondVar = r.number("rotatePerSecondVariance");

    d.additive = r.number("blendFuncDestination") == 1;
    const int type = truncToInt(r.number("positionType"));
    d.positionType = (type == 1) ? PositionType::Relative : (type == 2) ? PositionType::Grouped : PositionType::Free;
    d.textureFileName = r.text("textureFileName");

    // Files may give the rate outright; otherwise the pool refills once per lifespan.
    float rate = r.number("emissionRate");
    if (rate > kMaxEmissionRate) {
        log("ParticleSystem: %s asks for %g particles a second; kept to %.0f", what.c_str(), static_cast<double>(rate),
            static_cast<double>(kMaxEmissionRate));
        rate = kMaxEmissionRate;
    }
    if (rate > 0) {
        d.emissionRate = rate;
    } else if (d.life > 0) {
        // For example, 200 particles living 4 seconds give 50 a second. With neither rate nor
        // lifespan, the rate stays 0 and update() emits nothing.
        d.emissionRate = static_cast<float>(d.totalParticles) / d.life;
    }
    return d;
}

} // namespace loom
