#pragma once
#include "core/Renderer.h"

namespace loom {

// Accepts every call and draws nothing: headless runs that need no picture. It counts the
// draws it is given, unless it is told to skip them (then the scene walk makes none).
class NullRenderer final : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    void drawTriangles(Texture*, const Vertex*, int, const int*, int, BlendMode) override { ++_drawCalls; }
    void drawQuads(Texture*, const Vertex*, int, BlendMode) override { ++_drawCalls; }
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
    bool beginTarget(Texture*, Color4B, bool) override { return false; }
    void endTarget() override {}
    bool drawsPixels() const override { return false; }
    bool skipsDraws() const override { return _skipsDraws; }

    void setSkipsDraws(bool skips) { _skipsDraws = skips; }
    unsigned long drawCalls() const { return _drawCalls; }

private:
    unsigned long _drawCalls = 0;
    bool _skipsDraws = false;
};

} // namespace loom
