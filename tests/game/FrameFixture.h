#pragma once
// Common ground for the application-frame tests: a clean director, scene manager, touch and
// key dispatchers and caches for every test; a temporary folder in front of the search paths
// for the pictures, sheets and layouts a test writes; log lines captured; frames stepped at
// 1/60 s.
#include "Frame/GameSeed.h"
#include "Frame/SceneMgr.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FrameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        ASSERT_TRUE(_temp.valid());
        auto& files = loom::FileUtils::getInstance();
        _oldRoot = files.getResourceRoot();
        _oldPaths = files.getSearchPaths();
        files.setResourceRoot(LOOM_RESOURCES_DIR);
        files.addSearchPath(_temp.path().string(), true);

        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        cleanEngine();
        loom::Director::getInstance().setDesignResolutionSize({720, 1280});
    }

    void TearDown() override {
        cleanEngine();
        loom::setLogSink(nullptr);
        auto& files = loom::FileUtils::getInstance();
        files.setResourceRoot(_oldRoot);
        files.setSearchPaths(_oldPaths);
    }

    static void cleanEngine() {
        loom::Director::getInstance().reset();
        loom::TouchDispatcher::getInstance().reset();
        loom::KeyboardDispatcher::getInstance().reset();
        SceneMgr::getInstance()->resetForTests();
        GameSeed::getInstance().clearForced();
        loom::SpriteFrameCache::getInstance().removeSpriteFrames();
        loom::TextureCache::getInstance().removeAllTextures();
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loom::Director::getInstance().step(kFrame);
    }

    // Frames in `seconds` at 1/60 s each.
    static int framesIn(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    // A scene that runs at once, for tests that only need somewhere to put nodes.
    static loom::Scene* runEmptyScene() {
        loom::Scene* scene = loom::Scene::create();
        loom::Director::getInstance().runWithScene(scene);
        return scene;
    }

    static void tap(loom::Vec2 at = {360, 640}) {
        loom::TouchDispatcher::getInstance().handleTouchBegan(at);
        loom::TouchDispatcher::getInstance().handleTouchEnded(at);
    }

    // A small PNG (whatever the name's extension says: the decoder reads the content) at
    // `name` below the temporary folder.
    void writePicture(const std::string& name, int width = 4, int height = 4) {
        std::filesystem::path path = _temp.path() / name;
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    void writeText(const std::string& name, const std::string& text) { _temp.write(name, text); }

    // A sprite sheet `plist` with one 4 x 4 frame per name, its picture beside it.
    void writeSheet(const std::string& plist, const std::vector<std::string>& frames) {
        std::string picture = std::filesystem::path(plist).filename().replace_extension(".png").string();
        std::string dir = std::filesystem::path(plist).parent_path().string();
        writePicture((dir.empty() ? "" : dir + "/") + picture, 4 * static_cast<int>(frames.size()), 4);
        std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (size_t i = 0; i < frames.size(); ++i) {
            text += "<key>" + frames[i] + "</key><dict><key>frame</key><string>{{" + std::to_string(4 * i) +
                    ",0},{4,4}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                    "<key>sourceSize</key><string>{4,4}</string></dict>";
        }
        text += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
                "<string>" + picture + "</string></dict></dict></plist>";
        writeText(plist, text);
    }

    int countLogLines(const std::string& part) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::vector<std::string> logLines;

private:
    TempFolder _temp;
    std::string _oldRoot;
    std::vector<std::string> _oldPaths;
};
