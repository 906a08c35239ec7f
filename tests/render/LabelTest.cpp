/*
 * Checks label layout by visiting a label with a renderer that records vertices, so positions,
 * texture coordinates and colours are compared as numbers. The bitmap font and atlas tests first
 * write their files into the fixture's scratch folder, then create the label, read its content
 * size and visit it with the identity transform. A visible glyph takes four vertices: the first is
 * its lower left corner, the third its upper left and the fourth its upper right. The last two
 * tests cover TrueType text and fonts that fail to load.
 */
#include "RecordingRenderer.h"
#include "RenderTestSupport.h"

#include "render/Label.h"

using namespace loom;
using namespace loom::test;

namespace {

// yoffset counts down from the top of the 12 unit line, so A spans y 12 - 2 = 10 down to 10 - 8 =
// 2. The space has no area but still advances 4, and the kerning pair applies to an A directly
// followed by a B.
const char* kFnt =
    "info face=\"Test\" size=10\n"
    "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
    "page id=0 file=\"font.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0 chnl=15\n"
    "char id=66 x=8 y=0 width=5 height=10 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
    "kerning first=65 second=66 amount=-2\n";

class LabelTest : public RenderTest {
protected:
    // The page line names font.png without a folder, so the picture must lie beside the .fnt in
    // fonts/. Its 32 x 16 size matches scaleW and scaleH, the divisors of the expected texture
    // coordinates.
    void writeFont() {
        writeText("fonts/test.fnt", kFnt);
        writePicture("fonts/font.png", Picture(32, 16, Color4B(255, 255, 255, 255)));
    }
};

TEST_F(LabelTest, BitmapFontPlacesGlyphsWithOffsetsAdvanceAndKerning) {
    writeFont();
    Label* label = Label::createWithBMFont("fonts/test.fnt", "AB A");
    ASSERT_TRUE(label->hasFont());
    // A: advance 7; kerning -2 before B; B: advance 6; space 4; A 7.
    EXPECT_EQ(label->getContentSize(), Size(7 - 2 + 6 + 4 + 7, 12));
    // With the anchor at the lower left corner and no position set, the recorded vertices are the
    // text's own coordinates.
    label->setAnchorPoint(Vec2(0, 0));
    RecordingRenderer r;
    label->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    const auto& v = r.calls[0].vertices;
    ASSERT_EQ(v.size(), 12u);  // three visible glyphs, the space draws nothing
    // A: x 1..7, top 2 below the line top (12 high line, y up): y 2..10.
    EXPECT_EQ(v[0].pos, Vec2(1, 2));
    EXPECT_EQ(v[3].pos, Vec2(7, 10));
    EXPECT_EQ(v[2].uv, Vec2(0, 0));
    EXPECT_EQ(v[3].uv, Vec2(6.0f / 32, 0));
    // B starts at 7 - 2.
    EXPECT_EQ(v[4].pos, Vec2(5, 2));
    // B has no offsets: 5 + 5 = 10 is its right edge, and its top touches the line top at 12.
    EXPECT_EQ(v[7].pos, Vec2(10, 12));
    // Second A after the space: 5 + 6 + 4 + 1.
    EXPECT_EQ(v[8].pos.x, 16);
}

// AAA is the widest line at 3 x 7 = 21, and two lines of 12 give the height 24.
TEST_F(LabelTest, LinesAreAlignedWithinTheWidestLine) {
    writeFont();
    Label* label = Label::createWithBMFont("fonts/test.fnt", "AAA\nA", TextHAlignment::Right);
    EXPECT_EQ(label->getContentSize(), Size(21, 24));
    label->setAnchorPoint(Vec2(0, 0));
    RecordingRenderer r;
    label->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    const auto& v = r.calls[0].vertices;
    ASSERT_EQ(v.size(), 16u);
    // Vertex 12 opens the fourth glyph. Its line is 7 wide, so right alignment shifts it by 21 - 7
    // = 14, and A's xoffset adds 1.
    EXPECT_EQ(v[12].pos, Vec2(14 + 1, 2));  // the lone A on the second (lower) line, pushed right
    EXPECT_EQ(v[0].pos, Vec2(1, 14));       // first line sits above it
    label->setHorizontalAlignment(TextHAlignment::Center);
    // Emptied so that calls[0] is the layout after the change. Centring takes half of the spare
    // room, 14 / 2 = 7.
    r.calls.clear();
    label->visit(r, AffineTransform::identity());
    EXPECT_EQ(r.calls[0].vertices[12].pos.x, 7 + 1);
}

// A character's glyph number is its distance from the start character: '4' - '0' = 4, and with
// three columns that is column 4 % 3 = 1, row 4 / 3 = 1.
TEST_F(LabelTest, CharacterAtlasPicksGlyphsRowByRow) {
    writePicture("digits.png", Picture(30, 20));  // 3 columns x 2 rows of 10 x 10
    Label* label = Label::createWithCharMap("digits.png", 10, 10, '0');
    ASSERT_TRUE(label->hasFont());
    label->setString("4x1");  // 'x' is outside the atlas: blank but takes its room
    EXPECT_EQ(label->getString(), "4x1");
    EXPECT_EQ(label->getContentSize(), Size(30, 10));
    RecordingRenderer r;
    label->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    const auto& v = r.calls[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    // '4' is glyph 4: column 1 of row 1.
    EXPECT_EQ(v[2].uv, Vec2(10.0f / 30, 10.0f / 20));
    // '1' is glyph 1: column 1 of row 0, drawn third.
    EXPECT_EQ(v[6].uv, Vec2(10.0f / 30, 0));
    // The blank 'x' has no vertices, so '1' is the second quad, yet it stands two cells of 10 to
    // the right of '4'.
    EXPECT_EQ(v[4].pos.x - v[0].pos.x, 20);
}

TEST_F(LabelTest, TextColourAndOpacityTintTheGlyphs) {
    writePicture("digits.png", Picture(10, 10));
    Label* label = Label::createWithCharMap("digits.png", 10, 10, '0');
    label->setString("0");
    // Text colour and node colour multiply per channel: 200 x 255 / 255 = 200, 100 x 0 / 255 = 0
    // and 50 x 255 / 255 = 50. The opacity 102 scales the alpha of 255 to 102.
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->setColor(Color3B{255, 0, 255});
    label->setOpacity(102);
    RecordingRenderer r;
    label->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].vertices[0].color, Color4B(200, 0, 50, 102));
}

TEST_F(LabelTest, TrueTypeTextIsRenderedIntoATextureOnSetString) {
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The font belongs to the system, not to the scratch folder, so a machine without it skips the
    // test instead of failing.
    if (!FileUtils::getInstance().isFileExist(font)) GTEST_SKIP() << "no DejaVu font installed";
    Label* label = Label::createWithTTF("Hi", font, 20);
    ASSERT_TRUE(label->hasFont());
    const Size small = label->getContentSize();
    EXPECT_GT(small.width, 10);
    EXPECT_GT(small.height, 15);
    label->setString("Hi there");
    EXPECT_GT(label->getContentSize().width, small.width);
    RecordingRenderer r;
    label->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    Texture* t = r.calls[0].texture;
    ASSERT_NE(t, nullptr);
    // Counts the clearly opaque texels, as a texture of the right size could still be blank.
    int ink = 0;
    for (int y = 0; y < t->getPixelsHigh(); ++y)
        for (int x = 0; x < t->getPixelsWide(); ++x) ink += t->pixelAt(x, y).a > 128;
    EXPECT_GT(ink, 50);
    // Two lines are taller than one; a fixed width wraps.
    label->setString("Hi\nthere");
    EXPECT_GT(label->getContentSize().height, small.height * 1.5f);
    label->setString("one two three four");
    // The width is fixed at 60 while a height of 0 leaves the height to the text, which must wrap
    // to more than two lines to pass 2.5 times the height of one.
    label->setDimensions(60, 0);
    EXPECT_EQ(label->getContentSize().width, 60);
    EXPECT_GT(label->getContentSize().height, small.height * 2.5f);
}

TEST_F(LabelTest, MissingOrBrokenFontGivesAnEmptyLabelAndOneLogLine) {
    writeText("fonts/bad.fnt", "this is not a font\n");
    writeText("fonts/nopage.fnt", "common lineHeight=12 base=10\npage id=0 file=\"gone.png\"\nchar id=65 x=0 y=0 width=1 height=1 xadvance=1\n");
    struct Case {
        const char* what;
        std::function<Label*()> make;
    } cases[] = {
        {"ttf", [] { return Label::createWithTTF("x", "fonts/none.ttf", 20); }},
        {"fnt", [] { return Label::createWithBMFont("fonts/none.fnt", "x"); }},
        {"malformed fnt", [] { return Label::createWithBMFont("fonts/bad.fnt", "x"); }},
        {"fnt page missing", [] { return Label::createWithBMFont("fonts/nopage.fnt", "A"); }},
        {"atlas", [] { return Label::createWithCharMap("none.png", 8, 8, '0'); }},
    };
    for (const Case& c : cases) {
        // Made anew for each case and before the label, so it counts just the lines logged while
        // that label is created.
        LogCounter logs;
        Label* label = c.make();
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(logs.count(), 1u) << c.what << "\n" << logs.all();
        EXPECT_FALSE(label->hasFont()) << c.what;
        label->setString("still fine");
        EXPECT_EQ(label->getString(), "still fine");
        RecordingRenderer r;
        label->visit(r, AffineTransform::identity());
        EXPECT_TRUE(r.calls.empty()) << c.what;
    }
}

} // namespace
