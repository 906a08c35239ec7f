/*
 * Gives the render tests a common ground: a fixture that points the global singletons at a scratch
 * folder and puts them back afterwards, and helpers to make pictures and compare colours. A test
 * fills a picture, then either turns it into a texture directly or writes it as a PNG below the
 * resource root, from where the code under test loads it by name.
 */
#pragma once
// Shared helpers of the render tests: a scratch resource folder, pictures written by code,
// log-line counting and golden-picture comparison.
#include "core/AutoreleasePool.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/FontCache.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace loom::test {

// RGBA picture in memory, row 0 at the top.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    Picture(int width, int height, Color4B fill = Color4B(0, 0, 0, 0)) : w(width), h(height) {
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        fillRect(0, 0, w, h, fill);
    }
    void set(int x, int y, Color4B c) {
        // Four bytes a pixel, row by row: in a picture 4 wide, (1, 2) starts at byte (2 x 4 + 1) x
        // 4 = 36. x and y must lie inside the picture.
        uint8_t* p = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    void fillRect(int x0, int y0, int rw, int rh, Color4B c) {
        for (int y = y0; y < y0 + rh; ++y)
            for (int x = x0; x < x0 + rw; ++x) set(x, y, c);
    }
    Texture* texture() const { return Texture::createWithPixels(w, h, px); }
    bool savePng(const std::string& path) const {
        // The surface borrows px rather than copying it, so px must stay put until the surface is
        // freed; saving only reads it. The row length is w * 4 bytes, without padding.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
};

// Counts log lines while alive (and keeps them for failure messages).
class LogCounter {
public:
    // The sink is global and holds this object's address, so keep one counter alive at a time and
    // don't copy it.
    LogCounter() {
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCounter() { setLogSink(nullptr); }
    size_t count() const { return lines.size(); }
    std::string all() const {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
    std::vector<std::string> lines;
};

// Every test starts with empty caches and a scratch folder as the resource root.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        dir = folder.path().string() + "/";
        // Read before the new root is set, as TearDown puts it back.
        oldRoot = FileUtils::getInstance().getResourceRoot();
        FileUtils::getInstance().setResourceRoot(dir);
        Director::getInstance().setDesignResolutionSize(Size(180, 320));
    }
    // The singletons outlive the fixture, so what one test loaded must go before the next: two
    // label tests, for one, write a digits.png of different sizes.
    void TearDown() override {
        Director::getInstance().reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        FontCache::getInstance().purge();
        FileUtils::getInstance().setResourceRoot(oldRoot);
        Director::getInstance().setDesignResolutionSize(Size(720, 1280));
    }
    void writeText(const std::string& name, const std::string& text) const { folder.write(name, text); }
    void writePicture(const std::string& name, const Picture& p) const {
        // Saving doesn't create folders, so a name such as fonts/font.png needs its folder made
        // first.
        std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
        ASSERT_TRUE(p.savePng(dir + name));
    }

    TempFolder folder;
    std::string dir;  // the folder, with a trailing slash
    std::string oldRoot;
};

// The tolerance is inclusive and holds for each channel by itself: 97 is near 100 at the default
// 3, 96 is not.
inline bool near(Color4B a, Color4B b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

inline std::string str(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

} // namespace loom::test
