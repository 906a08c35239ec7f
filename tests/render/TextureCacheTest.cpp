/*
 * Checks that pictures are decoded once and shared by key, that failures yield null with one log
 * line, and that the cache lets go of textures nothing else holds. The cache keeps a reference of
 * its own, so a texture handed out lives on after removal if the caller holds it. Textures made
 * from raw bytes must have exactly four bytes a pixel.
 */
#include "RenderTestSupport.h"

using namespace loom;
using namespace loom::test;

namespace {

class TextureCacheTest : public RenderTest {};

TEST_F(TextureCacheTest, DecodesPngIntoRgbaPixelsOnce) {
    Picture p(3, 2, Color4B(0, 0, 0, 0));
    p.set(0, 0, Color4B(255, 0, 0, 255));
    p.set(2, 1, Color4B(0, 0, 255, 128));
    writePicture("pics/a.png", p);

    Texture* t = TextureCache::getInstance().addImage("pics/a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    EXPECT_EQ(t->pixelAt(0, 0), Color4B(255, 0, 0, 255));
    // Blue stays 255 beside an alpha of 128, so colours are not multiplied by alpha on loading.
    EXPECT_EQ(t->pixelAt(2, 1), Color4B(0, 0, 255, 128));
    EXPECT_EQ(t->pixelAt(1, 0).a, 0);
    EXPECT_EQ(TextureCache::getInstance().addImage("pics/a.png"), t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("pics/a.png"), t);
}

TEST_F(TextureCacheTest, MissingOrUndecodablePictureGivesNullAndOneLogLine) {
    // This file exists but cannot be decoded; nowhere.png does not exist at all.
    writeText("broken.png", "this is not a picture");
    for (const char* name : {"nowhere.png", "broken.png"}) {
        LogCounter logs;
        EXPECT_EQ(TextureCache::getInstance().addImage(name), nullptr) << name;
        EXPECT_EQ(logs.count(), 1u) << name << "\n" << logs.all();
    }
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyTexturesHeldElsewhere) {
    writePicture("a.png", Picture(2, 2, Color4B(1, 2, 3, 255)));
    writePicture("b.png", Picture(2, 2, Color4B(4, 5, 6, 255)));
    auto& cache = TextureCache::getInstance();
    RefPtr<Texture> held = cache.addImage("a.png");
    cache.addImage("b.png");
    AutoreleasePool::getInstance().clear();  // the created references are handed back

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("a.png"), held.get());
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);

    cache.removeTexture(held.get());
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    // The cache has given up its reference and the one in held remains.
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(TextureCacheTest, PixelsWithWrongSizeAreRefused) {
    // Needs 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_EQ(Texture::createWithPixels(2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_EQ(Texture::createRenderTarget(0, 5), nullptr);
    Texture* t = Texture::createWithPixels(1, 1, {1, 2, 3, 4});
    ASSERT_NE(t, nullptr);
    // The version changes when new pixels are accepted, so an unchanged number proves that the
    // five bytes for a one-pixel texture were dropped.
    unsigned v = t->getPixelsVersion();
    t->updatePixels({9, 9, 9, 9, 9});  // wrong size: ignored
    EXPECT_EQ(t->getPixelsVersion(), v);
    t->updatePixels({5, 6, 7, 8});
    EXPECT_NE(t->getPixelsVersion(), v);
    EXPECT_EQ(t->pixelAt(0, 0), Color4B(5, 6, 7, 8));
}

} // namespace
