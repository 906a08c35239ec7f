// Pictures of the shop and the bag, drawn by the software renderer as a player would see them,
// compared with pictures in tests/data/play that were looked at when they were made. Only the
// dialog is drawn: whatever the stage map shows behind it is hidden, so the picture does not
// change with the map. They catch a row, a label or a panel that no longer shows, not pixel
// noise: each channel may differ by kTolerance and a few pixels more. LOOM_UPDATE_GOLDENS=1
// rewrites the pictures.
#include "playui/ShopFixture.h"

#include "platform/PngFile.h"
#include "platform/headless/FrameCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr int kTolerance = 16;
constexpr double kMaxOddPixels = 0.002;

bool near(loom::Color4B a, loom::Color4B b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

struct ShopPicture {
    const char* name;
    // Opens the dialog over the running scene.
    std::function<void()> open;
};

class ShopGolden : public ShopFixture, public ::testing::WithParamInterface<ShopPicture> {};

TEST_P(ShopGolden, LooksAsItDidWhenReviewed) {
    const ShopPicture& c = GetParam();
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    for (loom::Node* child : scene().getChildren()) child->setVisible(false);
    c.open();
    step(kAppearFrames + 1);

    TempFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string shot = folder.file("shot.png");
    ASSERT_TRUE(loom::FrameCapture::stepAndSave(kFrame, shot));
    const std::string golden = std::string(LOOM_TEST_DATA_DIR) + "/play/" + c.name + ".png";
    if (const char* env = std::getenv("LOOM_UPDATE_GOLDENS"); env && std::string(env) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto got = PngFile::read(shot);
    auto want = PngFile::read(golden);
    ASSERT_TRUE(got);
    ASSERT_TRUE(want) << "no golden picture " << golden << " (LOOM_UPDATE_GOLDENS=1 writes it)";
    ASSERT_EQ(got->width, want->width);
    ASSERT_EQ(got->height, want->height);
    int odd = 0;
    for (int y = 0; y < got->height; ++y)
        for (int x = 0; x < got->width; ++x) odd += !near(got->pixel(x, y), want->pixel(x, y));
    EXPECT_LE(odd, static_cast<int>(kMaxOddPixels * got->width * got->height)) << c.name << ": " << odd << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ShopGolden,
    ::testing::Values(
        // The booster tab of a player with 75 coins.
        ShopPicture{"shop_boosters",
                    [] {
                        UserInfo::getInstance()->changePropNum(UserInfo::PropCoin, 75);
                        PropMarketLayer::setSelectedItemType(PropMarketLayer::TabProps);
                        loom::Director::getInstance().getRunningScene()->addChild(PropMarketLayer::create(), 3);
                    }},
        // A bag with every kind of item (thirteen): the fourth row runs under the bottom edge.
        ShopPicture{"bag",
                    [] {
                        UserInfo* profile = UserInfo::getInstance();
                        for (int id = 0; id <= UserInfo::PropRestoreSpeed; ++id)
                            if (id != UserInfo::PropCoin) profile->changePropNum(id, id + 1 - profile->getPropNum(id));
                        loom::Director::getInstance().getRunningScene()->addChild(BagLayer::create(), 102);
                    }}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
