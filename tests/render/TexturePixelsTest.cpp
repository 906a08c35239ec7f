// When a texture's pixels are on the CPU: a picture file is sized from its header and decoded on
// first use, an uploaded picture lets its CPU copy go and decodes again when asked, and a render
// target's picture survives the renderer that drew it.
#include "RenderTestSupport.h"

#include "platform/headless/SoftwareCanvas.h"
#include "render/LayerColor.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"

#include <filesystem>

using namespace loom;
using namespace loom::test;

namespace {

class TexturePixelsTest : public RenderTest {
protected:
    // Draws one frame of `node` on the canvas.
    static void drawOn(SoftwareCanvas& canvas, Node* node) {
        canvas.renderer().beginFrame(Color4B(0, 0, 0, 255));
        node->visit(canvas.renderer(), AffineTransform::identity());
        canvas.renderer().endFrame();
    }
};

const Color4B kOrange(240, 120, 20, 255);

TEST_F(TexturePixelsTest, APictureIsSizedFromItsFileAndDecodedOnFirstUse) {
    writePicture("a.png", Picture(5, 3, kOrange));
    // A JPEG of the same size and colour, saved through SDL_image.
    {
        Picture p(5, 3, kOrange);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.px.data(), p.w, p.h, 32, p.w * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SaveJPG(s, (dir + "a.jpg").c_str(), 100), 0);
        SDL_FreeSurface(s);
    }
    for (const char* name : {"a.png", "a.jpg"}) {
        Texture* t = TextureCache::getInstance().addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getPixelsWide(), 5) << name;
        EXPECT_EQ(t->getPixelsHigh(), 3) << name;
        EXPECT_FALSE(t->hasPixelsInMemory()) << name << ": decoded before anything asked";
        EXPECT_TRUE(near(t->pixelAt(4, 2), kOrange, 6)) << name << ": " << str(t->pixelAt(4, 2));
        EXPECT_TRUE(t->hasPixelsInMemory()) << name;
    }
}

TEST_F(TexturePixelsTest, APictureBrokenAfterItsHeaderIsTransparentWithOneLogLine) {
    writePicture("cut.png", Picture(6, 4, kOrange));
    std::filesystem::resize_file(dir + "cut.png", 40);  // the size chunk stays, the pixels go
    Texture* t = TextureCache::getInstance().addImage("cut.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 6);
    LogCounter logs;
    EXPECT_EQ(t->pixelAt(2, 2), Color4B(0, 0, 0, 0));
    EXPECT_EQ(t->getPixels().size(), 6u * 4u * 4u);
    EXPECT_EQ(t->pixelAt(3, 1), Color4B(0, 0, 0, 0));  // not decoded again
    EXPECT_EQ(logs.count(), 1u) << logs.all();
}

TEST_F(TexturePixelsTest, OnlyAPictureItsFileGivesAgainLetsItsPixelsGoOnceUploaded) {
    writePicture("file.png", Picture(4, 4, kOrange));
    writePicture("small.png", Picture(4, 4, kOrange));
    writePicture("large.png", Picture(600, 120, kOrange));
    const struct {
        const char* what;
        Texture* texture;
        bool surfaceKnown;  // copies go straight into the surface, from SDL's copy of the picture
        bool keeps;
    } cases[] = {
        {"from a file", TextureCache::getInstance().addImage("file.png"), false, false},
        {"given pixels", Picture(4, 4, kOrange).texture(), false, true},
        {"a small one from a file, copied straight in", TextureCache::getInstance().addImage("small.png"), true, false},
        {"a large one from a file, copied straight in", TextureCache::getInstance().addImage("large.png"), true, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.texture, nullptr) << c.what;
        SoftwareCanvas canvas(180, 320, Size(180, 320));
        if (!c.surfaceKnown) canvas.renderer().setSurface(nullptr);
        RefPtr<Sprite> sprite = Sprite::createWithTexture(c.texture);
        sprite->setPosition(20, 20);
        drawOn(canvas, sprite.get());
        EXPECT_TRUE(near(canvas.pixel(20, 300), kOrange)) << c.what << ": " << str(canvas.pixel(20, 300));
        EXPECT_EQ(c.texture->hasPixelsInMemory(), c.keeps) << c.what;
        EXPECT_EQ(c.texture->pixelAt(1, 1), kOrange) << c.what << ": the pixels come back";
    }
}

TEST_F(TexturePixelsTest, ARenderTargetKeepsItsPictureWhenTheRendererThatDrewItGoes) {
    RefPtr<RenderTexture> rt;
    {
        SoftwareCanvas canvas(180, 320, Size(180, 320));
        Director::getInstance().setRenderer(&canvas.renderer());
        rt = RenderTexture::create(8, 8);
        ASSERT_NE(rt, nullptr);
        rt->beginWithClear(0, 0, 1, 1);
        LayerColor::create(Color4B(255, 0, 0, 255), 8, 2)->visit(rt->getRenderer(), AffineTransform::identity());
        rt->end();
        Director::getInstance().setRenderer(nullptr);
    }
    EXPECT_EQ(rt->getTexture()->pixelAt(3, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(rt->getTexture()->pixelAt(3, 7), Color4B(0, 0, 255, 255));
}

} // namespace
