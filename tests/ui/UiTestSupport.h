/*
 * Gives each widget test a running scene and undoes its changes to the process-wide singletons
 * afterwards. SetUp saves the FileUtils paths, points them at a temporary folder and starts the
 * scene; the test then adds pictures, widgets and touches through the helpers. TearDown clears the
 * dispatchers, the Director and the caches, then puts the saved paths back. A fixture that
 * overrides SetUp must call UiTest::SetUp before it uses the scene or the folder.
 */
#pragma once
// Shared set-up of the UI tests: a running scene, a scratch resource folder with the fixture
// folder tests/data/ui on the search path, pictures made in memory, and log-line counting.
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "render/FontCache.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "support/TempFolder.h"
#include "ui/TouchGroup.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace loom::uitest {

// Packs four bytes per pixel in r, g, b, a order with no row padding, so a 2 x 3 picture takes 24
// bytes. The sides are widened to size_t first so that the product is not computed in int.
inline Texture* solidTexture(int w, int h, Color4B c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return Texture::createWithPixels(w, h, std::move(px));
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        dir = folder.path().string() + "/";
        // Both values are read before the setters below overwrite them; TearDown needs them to
        // hand the next test the same paths.
        oldRoot = FileUtils::getInstance().getResourceRoot();
        oldPaths = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setResourceRoot(dir);
        FileUtils::getInstance().setSearchPaths({std::string(LOOM_TEST_DATA_DIR) + "/ui", ""});
        std::filesystem::create_directories(dir + "fonts");
        // The overload that takes an error_code does not throw when the link cannot be made, so
        // set-up goes on to the scene either way.
        std::error_code ec;
        std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir + "fonts/DejaVuSans.ttf",
                                        ec);
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    void TearDown() override {
        // The sink from captureLog holds a pointer to this fixture, so it has to be gone before
        // the fixture is destroyed.
        setLogSink(nullptr);
        TouchDispatcher::getInstance().reset();
        KeyboardDispatcher::getInstance().reset();
        Director::getInstance().reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        FontCache::getInstance().purge();
        FileUtils::getInstance().setResourceRoot(oldRoot);
        FileUtils::getInstance().setSearchPaths(oldPaths);
    }

    // A picture known under `name` without any file behind it.
    void picture(const std::string& name, int w, int h, Color4B c = Color4B(255, 255, 255, 255)) {
        TextureCache::getInstance().addTexture(name, solidTexture(w, h, c));
    }

    void writeText(const std::string& name, const std::string& text) const { folder.write(name, text); }

    // Writes an opaque white picture, every byte being 255. A name with a folder in it works too,
    // because the parent folder is made first. A failed ASSERT leaves only this helper, not the
    // calling test.
    void writePng(const std::string& name, int w, int h) const {
        std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
        // The surface uses the memory of px without copying it, so px must outlive it. The pitch
        // is in bytes: 320 for a width of 80.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, (dir + name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Starts collecting log lines instead of printing them.
    void captureLog() {
        // Clearing first lets a second call in the same test start counting from nothing.
        logLines.clear();
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    std::string loggedText() const {
        std::string s;
        for (const auto& l : logLines) s += l + "\n";
        return s;
    }

    void step(int frames = 1) {
        // The frame time is fixed, so step(60) advances about one second however long the test
        // really takes.
        for (int i = 0; i < frames; ++i) Director::getInstance().step(1.0f / 60);
    }

    // The finger as the hosts deliver it.
    static void press(Vec2 p) { TouchDispatcher::getInstance().handleTouchBegan(p); }
    static void move(Vec2 p) { TouchDispatcher::getInstance().handleTouchMoved(p); }
    static void release(Vec2 p) { TouchDispatcher::getInstance().handleTouchEnded(p); }

    // A touch group on the running scene.
    ui::TouchGroup* addGroup(int priority = 0) {
        ui::TouchGroup* g = ui::TouchGroup::create();
        // Lower numbers hear a touch first: a group at -10 is asked before one at the default 0.
        g->setTouchPriority(priority);
        scene->addChild(g);
        return g;
    }

    TempFolder folder;
    std::string dir;  // the folder, with a trailing slash
    std::string oldRoot;
    std::vector<std::string> oldPaths;
    Scene* scene = nullptr;
    std::vector<std::string> logLines;
};

} // namespace loom::uitest
