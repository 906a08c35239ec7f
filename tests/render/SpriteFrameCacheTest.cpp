/*
 * Tests a sprite frame cache end to end: small plists and a PNG sheet are written to disk, loaded
 * through the singleton cache, and the resulting frames are read back by name. Two string builders
 * make the plist text, and the fixture makes the picture the frames point into. The load tests
 * check three outcomes together: the number of frames returned, the lines logged, and whether the
 * plist counts as loaded. Later tests cover dropping frames by sheet or by lack of use, and the
 * texture coordinates of a frame stored turned.
 */
#include "RenderTestSupport.h"

#include "render/Sprite.h"

using namespace loom;
using namespace loom::test;

namespace {

// Wraps frame entries in a complete plist. An empty texture name leaves the key out altogether
// instead of writing an empty string, which is what makes the cache fall back on the plist's own
// name.
std::string framePlist(const std::string& framesXml, const std::string& textureName) {
    std::string meta = textureName.empty() ? "" : "<key>textureFileName</key><string>" + textureName + "</string>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + framesXml +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" + meta +
           "</dict></dict></plist>";
}

// Builds one entry for framePlist's frames. An empty source is written as {0,0}, which the cache
// takes as no source size: a {{0,0},{4,4}} frame then reports 4 x 4.
std::string frameXml(const std::string& name, const std::string& rect, bool rotated = false,
                     const std::string& offset = "{0,0}", const std::string& source = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + (source.empty() ? "{0,0}" : source) + "</string></dict>";
}

class SpriteFrameCacheTest : public RenderTest {
protected:
    // An 8 x 4 sheet: red left half, blue right half.
    void writeSheet(const std::string& png) {
        // The size matters more than the colours: the bounds tests measure their rectangles
        // against 8 x 4, and the cache tests never read a pixel.
        Picture p(8, 4, Color4B(255, 0, 0, 255));
        p.fillRect(4, 0, 4, 4, Color4B(0, 0, 255, 255));
        writePicture(png, p);
    }
};

TEST_F(SpriteFrameCacheTest, ReadsFramesWithTheTextureNamedInMetadataBesideThePlist) {
    writeSheet("sheets/art.png");
    writeText("sheets/candy.plist",
              framePlist(frameXml("red.png", "{{0,0},{4,4}}") +
                             frameXml("blue.png", "{{4,1},{4,3}}", false, "{1,-2}", "{8,9}"),
                         "art.png"));
    auto& cache = SpriteFrameCache::getInstance();
    EXPECT_EQ(cache.addSpriteFramesWithFile("sheets/candy.plist"), 2);
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheets/candy.plist"));

    SpriteFrame* red = cache.getSpriteFrameByName("red.png");
    SpriteFrame* blue = cache.getSpriteFrameByName("blue.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // The plist says only art.png; the cache key carries the plist's folder, so the name is
    // resolved beside the plist and not from the root.
    EXPECT_EQ(red->getTexture(), TextureCache::getInstance().getTextureForKey("sheets/art.png"));
    EXPECT_EQ(red->getRect(), Rect(0, 0, 4, 4));
    EXPECT_EQ(red->getOriginalSize(), Size(4, 4));  // no source size: the rect's size
    EXPECT_EQ(blue->getRect(), Rect(4, 1, 4, 3));
    EXPECT_EQ(blue->getOffset(), Vec2(1, -2));
    EXPECT_EQ(blue->getOriginalSize(), Size(8, 9));
    // Two frames of one sheet must share one texture object, not load the picture twice.
    EXPECT_EQ(blue->getTexture(), red->getTexture());
    EXPECT_EQ(cache.getSpriteFrameByName("nothing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, WithoutMetadataNameTheTextureIsThePlistNameWithPng) {
    writeSheet("ui/icons.png");
    writeText("ui/icons.plist", framePlist(frameXml("a.png", "{{0,0},{2,2}}"), ""));
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/icons.plist"), 1);
    // Asserted, not expected, because the next check dereferences the frame.
    ASSERT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("a.png")->getTexture(),
              TextureCache::getInstance().getTextureForKey("ui/icons.png"));
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothingAndLogOneLine) {
    // The picture exists, so the case without frames can fail only for its lack of a frames
    // dictionary, not for its texture.
    writeSheet("s/art.png");
    struct Case {
        const char* what;
        std::string file;
        std::string text;  // empty: file not written
    } cases[] = {
        {"missing plist", "s/none.plist", ""},
        {"not xml", "s/garbage.plist", "<<<< not a plist"},
        {"no frames", "s/noframes.plist",
         "<plist><dict><key>metadata</key><dict><key>textureFileName</key><string>art.png</string></dict></dict></plist>"},
        {"missing texture", "s/lost.plist", framePlist(frameXml("x.png", "{{0,0},{1,1}}"), "lost.png")},
    };
    for (const Case& c : cases) {
        if (!c.text.empty()) writeText(c.file, c.text);
        // Made anew for each case and after the file is written, so the count covers that one
        // load.
        LogCounter logs;
        EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile(c.file), 0) << c.what;
        EXPECT_EQ(logs.count(), 1u) << c.what << "\n" << logs.all();
        EXPECT_FALSE(SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(c.file)) << c.what;
    }
    // Checked once after the four loads: a failed load must leave no partial frames behind. It
    // relies on the cache being empty when the test starts.
    EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u);
}

TEST_F(SpriteFrameCacheTest, UnreadableFrameIsSkippedWithOneLineTheRestLoads) {
    writeSheet("s/art.png");
    // {{zero}} cannot be read as a rectangle, while its neighbour is sound: one bad entry must not
    // cost the sheet its other frames.
    writeText("s/half.plist", framePlist(frameXml("good.png", "{{0,0},{2,2}}") + frameXml("bad.png", "{{zero}}"),
                                         "art.png"));
    LogCounter logs;
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("s/half.plist"), 1);
    EXPECT_EQ(logs.count(), 1u) << logs.all();
    EXPECT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("bad.png"), nullptr);
}

// A sheet may claim frames its picture does not hold, or untrimmed sizes no texture could have:
// those frames are left out with one line for the sheet, and the ones that fit still load. A
// turned frame is stored with its width running down the picture.
TEST_F(SpriteFrameCacheTest, FramesOutsideThePictureOrOfEnormousSizeAreLeftOutWithOneLine) {
    writeSheet("s/art.png");  // 8 x 4
    // The edges are exact: x 0 with width 8 fits, x 4 with width 5 ends at 9 and does not. Turned,
    // a 4 x 8 frame takes 8 x 4 pixels and fits, but an 8 x 4 one takes 4 x 8 and runs past the
    // height of 4.
    struct Frame {
        const char* name;
        const char* rect;
        bool rotated;
        const char* source;
        bool loads;
    } frames[] = {
        {"whole.png", "{{0,0},{8,4}}", false, "", true},
        {"turned-whole.png", "{{0,0},{4,8}}", true, "", true},
        {"one-past-the-edge.png", "{{4,0},{5,4}}", false, "", false},
        {"turned-too-high.png", "{{0,0},{8,4}}", true, "", false},
        {"enormous.png", "{{0,0},{1000000000,1000000000}}", false, "", false},
        {"before-the-origin.png", "{{-1,0},{2,2}}", false, "", false},
        {"not-a-number.png", "{{nan,0},{2,2}}", false, "", false},
        {"enormous-source.png", "{{0,0},{2,2}}", false, "{100000,100000}", false},
    };
    std::string xml;
    // The eight frames go into one plist, so that a single summary line can be told from a line
    // per frame.
    for (const Frame& f : frames) xml += frameXml(f.name, f.rect, f.rotated, "{0,0}", f.source);
    writeText("s/claims.plist", framePlist(xml, "art.png"));

    LogCounter logs;
    EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile("s/claims.plist"), 2);
    // Asserted because lines[0] is read next.
    ASSERT_EQ(logs.count(), 1u) << logs.all();
    EXPECT_NE(logs.lines[0].find("6 frames left out"), std::string::npos) << logs.lines[0];
    for (const Frame& f : frames)
        EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName(f.name) != nullptr, f.loads) << f.name;
}

TEST_F(SpriteFrameCacheTest, RemovingBySheetAndUnusedFrames) {
    writeSheet("s/art.png");
    writeText("s/one.plist", framePlist(frameXml("a.png", "{{0,0},{2,2}}") + frameXml("b.png", "{{2,0},{2,2}}"),
                                        "art.png"));
    // Shares the picture with the first sheet but not its frame names, so removing one sheet must
    // leave the other's frame and texture alone.
    writeText("s/two.plist", framePlist(frameXml("c.png", "{{4,0},{2,2}}"), "art.png"));
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("s/one.plist");
    cache.addSpriteFramesWithFile("s/two.plist");

    cache.removeSpriteFramesFromFile("s/one.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("b.png"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("c.png"), nullptr);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("s/one.plist"));

    // A sprite holds c.png; a fresh frame of one.plist is held by nothing.
    cache.addSpriteFramesWithFile("s/one.plist");
    RefPtr<Sprite> user = Sprite::createWithSpriteFrameName("c.png");
    // Lets go of references the autorelease pool still holds, which would make frames look used.
    // The sprite survives through its RefPtr.
    AutoreleasePool::getInstance().clear();
    cache.removeUnusedSpriteFrames();
    EXPECT_NE(cache.getSpriteFrameByName("c.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("a.png"), nullptr);
    // Once its frames are gone the plist must stop counting as loaded, or a later request for it
    // could be taken as already done.
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("s/one.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("s/two.plist"));
    // The texture is still held by the remaining frame.
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance().getTextureForKey("s/art.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TurnedFrameMapsCornersOfThePictureBack) {
    // A 4 x 2 picture stored turned clockwise in a 2 x 4 region at (6, 0) of a 10 x 4 sheet.
    Texture* t = Picture(10, 4).texture();
    // The rectangle gives the region's corner but the upright picture's size, 4 x 2; the turn
    // swaps the sides to cover 2 x 4 pixels.
    SpriteFrame* f = SpriteFrame::create(t, Rect(6, 0, 4, 2), true);
    // Picture's top-left is the region's top-right; its bottom-left the region's top-left.
    EXPECT_EQ(f->uvAt(0, 0), Vec2(8.0f / 10, 0));
    // With y down the picture, a point (x, y) lands at pixel (8 - y, x): (0, 2) gives (6, 0), so u
    // is 6 / 10.
    EXPECT_EQ(f->uvAt(0, 2), Vec2(6.0f / 10, 0));
    EXPECT_EQ(f->uvAt(4, 0), Vec2(8.0f / 10, 1));
    // The far corner (4, 2) lands at pixel (6, 4), and 4 of 4 rows makes v 1.
    EXPECT_EQ(f->uvAt(4, 2), Vec2(6.0f / 10, 1));
}

} // namespace
