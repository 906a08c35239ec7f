#pragma once
// Everything an emitter is made of, read from a property list in the common emitter
// key set (maxParticles, emitterType, gravityx, startColorRed, ...). A plain value:
// copying it copies an effect without touching a file.
#include "core/Geometry.h"
#include "core/Value.h"

#include <string>

namespace loom {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where live particles belong once emitted:
//   Free     - the world: they stay put when the emitter or its parents move;
//   Relative - the emitter's parent: they follow the parent but not the emitter;
//   Grouped  - the emitter itself: they follow every move of it.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

struct EmitterDefinition {
    // More than this per emitter is a broken file, not an effect.
    static constexpr int kMaxParticles = 10000;
    // A faster rate than one that fills the largest pool within a frame (1/60 s) shows nothing
    // more; larger rates in a file are taken as this one.
    static constexpr float kMaxEmissionRate = kMaxParticles * 60.0f;
    // finishParticleSize -1: particles keep their start size.
    static constexpr float kEndSizeEqualsStart = -1;

    int totalParticles = 0;
    float duration = -1;     // seconds of emission; negative = forever
    float emissionRate = 0;  // particles per second

    EmitterMode mode = EmitterMode::Gravity;
    float angle = 0, angleVar = 0;  // degrees, 0 = right, 90 = up
    float life = 0, lifeVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = kEndSizeEqualsStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;  // degrees, clockwise
    float endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    Vec2 posVar;

    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;

    // Radius mode: particles circle the source while the radius goes from start to end.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    bool additive = false;  // blendFuncDestination 1
    PositionType positionType = PositionType::Free;
    std::string textureFileName;

    // Reads a definition; `what` names the source in the log. A definition that cannot
    // emit (no maxParticles) gets one log line and stays empty.
    static EmitterDefinition fromDictionary(const ValueMap& dict, const std::string& what);

    bool operator==(const EmitterDefinition&) const = default;
};

} // namespace loom
