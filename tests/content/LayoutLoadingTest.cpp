// Every layout and scene file in the generated tree loads through the engine's own readers,
// with every picture, font and atlas it names found: nothing logged, nothing empty.
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "ui/Component.h"
#include "ui/LayoutReader.h"
#include "ui/SceneReader.h"
#include "ui/Widget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LayoutLoading : public ::testing::Test {
protected:
    void SetUp() override {
        loom::FileUtils::getInstance().setResourceRoot(LOOM_RESOURCES_DIR);
        // Layouts may name frames of the candy sheet, which the loading scene preloads in play.
        loom::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/CandyGame/Candy/CandyElement.plist");
        loom::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        loom::setLogSink(nullptr);
        loom::Director::getInstance().reset();
        loom::SpriteFrameCache::getInstance().removeSpriteFrames();
        loom::TextureCache::getInstance().removeAllTextures();
    }
    static std::vector<std::string> jsonFiles() {
        std::vector<std::string> names;
        for (const auto& f : fs::recursive_directory_iterator(LOOM_RESOURCES_DIR))
            if (f.path().extension() == ".json") names.push_back(fs::relative(f.path(), LOOM_RESOURCES_DIR).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(LayoutLoading, EveryLayoutAndSceneLoadsWithoutALogLine) {
    std::vector<std::string> files = jsonFiles();
    ASSERT_FALSE(files.empty()) << "no layouts in " << LOOM_RESOURCES_DIR;
    for (const std::string& file : files) {
        lines.clear();
        bool isScene = file.find("Scene.json") != std::string::npos;
        loom::Node* root = isScene ? loom::ui::SceneReader::createNodeWithSceneFile(file)
                                   : static_cast<loom::Node*>(loom::ui::LayoutReader::widgetFromJsonFile(file));
        EXPECT_NE(root, nullptr) << file;
        for (const std::string& line : lines) ADD_FAILURE() << file << ": " << line;
    }
}

// The title scene's layout rides on node 10004 as its UI component.
TEST_F(LayoutLoading, TheTitleSceneCarriesItsLayoutAsAComponent) {
    loom::Node* root = loom::ui::SceneReader::createNodeWithSceneFile("cover/coverScene.json");
    ASSERT_NE(root, nullptr);
    loom::Node* holder = root->getChildByTag(10004);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(loom::ui::getComponent(holder, "GUIComponent"), nullptr);
}
