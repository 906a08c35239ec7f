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

// The first bytes of a PNG claiming a picture of `side` x `side` and holding no pixels at all.
std::string pngHeaderClaiming(uint32_t side) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int i = 0; i < 2; ++i)
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((side >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // 8-bit RGBA, then a CRC nobody checks
    return b;
}

// The start of a JPEG whose frame header claims `width` x `height`, and nothing to decode.
std::string jpegHeaderClaiming(uint16_t width, uint16_t height) {
    std::string b("\xff\xd8\xff\xe0\0\x04" "ab\xff\xc0\0\x11\x08", 13);  // a short APP0 segment first
    for (uint16_t v : {height, width}) {
        b += static_cast<char>(v >> 8);
        b += static_cast<char>(v & 0xff);
    }
    b += std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
    return b;
}

// A picture wider or higher than a texture may be is not loaded, with one line naming its size;
// a small file that only claims an enormous picture is refused from its header, before any
// decoder allocates the picture it claims.
TEST_F(TextureCacheTest, PicturesLargerThanTheLargestTextureAreRefusedWithOneLine) {
    const int side = Texture::kMaxSide;
    writePicture("wide.png", Picture(side + 1, 1, Color4B(9, 9, 9, 255)));
    writeText("claims.png", pngHeaderClaiming(1000000));
    writeText("claims.jpg", jpegHeaderClaiming(60000, 50000));
    struct Case {
        const char* file;
        const char* size;  // as the log line gives it
    } cases[] = {{"wide.png", "4097 x 1"}, {"claims.png", "1000000 x 1000000"}, {"claims.jpg", "60000 x 50000"}};
    for (const Case& c : cases) {
        LogCounter logs;
        EXPECT_EQ(TextureCache::getInstance().addImage(c.file), nullptr) << c.file;
        ASSERT_EQ(logs.count(), 1u) << c.file << "\n" << logs.all();
        EXPECT_NE(logs.lines[0].find(c.size), std::string::npos) << logs.lines[0];
    }
    writePicture("edge.png", Picture(side, 1, Color4B(9, 9, 9, 255)));
    Texture* edge = TextureCache::getInstance().addImage("edge.png");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getPixelsWide(), side);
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
