#pragma once
// A renderer that keeps every call, for tests that look at what nodes send.
#include "core/Renderer.h"

#include <vector>

namespace loom::test {

class RecordingRenderer final : public Renderer {
public:
    struct Call {
        Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendMode blend;
        std::vector<Rect> clips;  // the clip stack at the time
        bool intoBackdrop = false;
    };
    void beginFrame(Color4B) override { ++framesBegun; }
    void endFrame() override {
        ++framesEnded;
        inPartOnBackdrop = false;
    }
    void drawTriangles(Texture* texture, const Vertex* v, int n, const int* idx, int ni, BlendMode blend) override {
        calls.push_back(
            {texture, std::vector<Vertex>(v, v + n), std::vector<int>(idx, idx + ni), blend, clips, drawingBackdrop});
    }
    void pushClipRect(const Rect& r) override { clips.push_back(r); }
    void popClipRect() override { clips.pop_back(); }
    bool beginTarget(Texture*, Color4B, bool) override {
        ++targetsBegun;
        return false;
    }
    void endTarget() override {}
    bool drawsPixels() const override { return false; }
    bool skipsDraws() const override { return skips; }
    bool keepsPicture() const override { return keeps; }
    void beginPartialFrame(const Rect& damage, Color4B) override {
        ++framesBegun;
        damages.push_back(damage);
    }

    bool keepsBackdrop() const override { return backdrops; }
    bool beginBackdrop(Color4B) override {
        ++backdropsBegun;
        drawingBackdrop = true;
        return true;
    }
    void endBackdrop() override {
        drawingBackdrop = false;
        clipsLeftOpen += static_cast<int>(clips.size());
    }
    bool beginBackdropMend(const Rect& area, Color4B) override {
        mends.push_back(area);
        drawingBackdrop = true;
        return true;
    }
    // A frame's later parts are kept with its first.
    bool beginPartialFrameOnBackdrop(const Rect& damage) override {
        if (!inPartOnBackdrop) {
            ++framesBegun;
            ++framesOnBackdrop;
            damages.push_back(damage);
            parts.emplace_back();
        }
        inPartOnBackdrop = true;
        parts.back().push_back(damage);
        return true;
    }

    std::vector<Call> calls;
    std::vector<Rect> clips;
    int framesBegun = 0, framesEnded = 0, targetsBegun = 0;
    bool keeps = false;         // answers keepsPicture()
    bool skips = false;         // answers skipsDraws()
    std::vector<Rect> damages;  // of the frames begun in part
    bool backdrops = false;     // answers keepsBackdrop()
    bool drawingBackdrop = false;
    int backdropsBegun = 0, framesOnBackdrop = 0, clipsLeftOpen = 0;
    std::vector<Rect> mends;  // the areas of the backdrop drawn again
    std::vector<std::vector<Rect>> parts;  // of the frames begun on the backdrop, their parts
    bool inPartOnBackdrop = false;
};

} // namespace loom::test
