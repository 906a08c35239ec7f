#pragma once
// Common ground for the particle tests: fixtures from tests/data/particles, a running
// scene, a renderer that keeps what it was asked to draw, and captured log lines.
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "particles/ParticleSystem.h"
#include "render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps the draw calls of the last frame.
class RecordingRenderer final : public loom::Renderer {
public:
    struct Call {
        loom::Texture* texture = nullptr;
        std::vector<loom::Vertex> vertices;
        std::vector<int> indices;
        loom::BlendMode blend = loom::BlendMode::Alpha;
    };

    void beginFrame(loom::Color4B) override { calls.clear(); }
    void endFrame() override {}
    void drawTriangles(loom::Texture* texture, const loom::Vertex* v, int vertexCount, const int* indices,
                       int indexCount, loom::BlendMode blend) override {
        calls.push_back({texture, std::vector<loom::Vertex>(v, v + vertexCount),
                         std::vector<int>(indices, indices + indexCount), blend});
    }
    void pushClipRect(const loom::Rect&) override {}
    void popClipRect() override {}
    bool beginTarget(loom::Texture*, loom::Color4B, bool) override { return false; }
    void endTarget() override {}
    bool drawsPixels() const override { return false; }

    std::vector<Call> calls;
};

// One drawn particle, read back from its quad.
struct DrawnParticle {
    loom::Vec2 centre;
    float size = 0;       // edge length
    float rotation = 0;   // degrees, clockwise
    loom::Color4B color;
};

class ParticleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        auto& files = loom::FileUtils::getInstance();
        _oldRoot = files.getResourceRoot();
        files.setResourceRoot(std::string(LOOM_TEST_DATA_DIR) + "/particles");
        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = loom::Scene::create();
        loom::Director::getInstance().runWithScene(scene);
        loom::Director::getInstance().setRenderer(&renderer);
    }

    void TearDown() override {
        loom::Director::getInstance().reset();
        loom::Director::getInstance().setRenderer(nullptr);
        loom::TextureCache::getInstance().removeAllTextures();
        loom::setLogSink(nullptr);
        loom::FileUtils::getInstance().setResourceRoot(_oldRoot);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loom::Director::getInstance().step(kFrame);
    }

    // The particles of the frame's draw call number `call`.
    std::vector<DrawnParticle> drawn(size_t call = 0) const;

    // An emitter with every setting zero but these: one particle at a time that lives long.
    static loom::ParticleSystem* quietEmitter(int total = 1);

    RecordingRenderer renderer;
    loom::Scene* scene = nullptr;
    std::vector<std::string> logLines;

private:
    std::string _oldRoot;
};

inline std::vector<DrawnParticle> ParticleFixture::drawn(size_t call) const {
    std::vector<DrawnParticle> out;
    if (call >= renderer.calls.size()) return out;
    const auto& v = renderer.calls[call].vertices;
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
        DrawnParticle p;
        p.centre = (v[i].pos + v[i + 1].pos + v[i + 2].pos + v[i + 3].pos) / 4;
        loom::Vec2 bottom = v[i + 1].pos - v[i].pos;  // bottom-left to bottom-right
        p.size = bottom.length();
        p.rotation = -std::atan2(bottom.y, bottom.x) * 180 / 3.14159265f;
        p.color = v[i].color;
        out.push_back(p);
    }
    return out;
}

inline loom::ParticleSystem* ParticleFixture::quietEmitter(int total) {
    loom::ParticleSystem* ps = loom::ParticleSystem::createWithTotalParticles(total);
    ps->setLife(100);
    ps->setEmissionRate(60);
    ps->setStartSize(10);
    ps->setEndSize(10);
    ps->setStartColor({1, 1, 1, 1});
    ps->setEndColor({1, 1, 1, 1});
    return ps;
}
