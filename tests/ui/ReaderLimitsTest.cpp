// Layout and scene files that ask for too much: nesting that would run the readers out of
// stack, and boxes and font sizes that would take gigabytes of memory. Each is read with what
// fits, and one log line.
#include "UiTestSupport.h"

#include "render/Label.h"
#include "ui/LayoutReader.h"
#include "ui/SceneReader.h"
#include "ui/Text.h"

#include <string>

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

class ReaderLimits : public UiTest {};

// {"kind": K, "children": [ ... ]} nested `depth` levels deep, built without recursion.
std::string nested(const std::string& head, int depth) {
    std::string text;
    text.reserve(static_cast<size_t>(depth) * (head.size() + 20));
    for (int i = 0; i < depth; ++i) text += "{" + head + ", \"children\": [";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

int depthOf(const Node* node) {
    int depth = 0;
    for (; node; node = node->getChildren().empty() ? nullptr : node->getChildren().front()) ++depth;
    return depth;
}

TEST_F(ReaderLimits, ALayoutNestedTwentyThousandDeepKeepsItsFirstLevels) {
    captureLog();
    Widget* root = LayoutReader::widgetFromJsonText(
        "{\"format\": \"loom-layout\", \"root\": " + nested("\"kind\": \"Layout\"", 20000) + "}", "deep.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(depthOf(root), LayoutReader::kMaxDepth);
    ASSERT_EQ(logLines.size(), 1u) << loggedText();
    EXPECT_NE(logLines[0].find("deep.json"), std::string::npos) << logLines[0];
    step();  // the tree is walked each frame
}

TEST_F(ReaderLimits, ASceneNestedTwentyThousandDeepKeepsItsFirstLevels) {
    captureLog();
    Node* root = SceneReader::createNodeWithSceneText(
        "{\"format\": \"loom-scene\", \"root\": " + nested("\"kind\": \"Node\"", 20000) + "}", "deep_scene.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(depthOf(root), SceneReader::kMaxDepth);
    EXPECT_EQ(logLines.size(), 1u) << loggedText();
}

// Just within the limit nothing is lost and nothing is said.
TEST_F(ReaderLimits, ALayoutAsDeepAsTheLimitIsReadWhole) {
    captureLog();
    Widget* root =
        LayoutReader::widgetFromJsonText("{\"root\": " + nested("\"kind\": \"Widget\"", LayoutReader::kMaxDepth) + "}",
                                         "edge.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(depthOf(root), LayoutReader::kMaxDepth);
    EXPECT_TRUE(logLines.empty()) << loggedText();
}

// The 144-byte layout that once asked for a 30000 x 30000 picture (3.5 GB), and the one a size
// past 46341 made overflow, and a font size of 5000 (1.3 GB of glyphs).
TEST_F(ReaderLimits, HugeTextBoxesAndFontSizesAreCutToTheLimit) {
    struct Case {
        const char* what;
        const char* layout;
        Size box;
        float fontSize;
    };
    const Case cases[] = {
        {"a 30000 x 30000 box",
         R"({"format":"loom-layout","root":{"kind":"Text","name":"t","fontSize":20,"size":[30000,30000],"text":"hi"}})",
         {4096, 4096}, 20},
        {"a 46341 x 46341 box", R"({"root":{"kind":"Text","size":[46341,46341],"text":"hi"}})", {4096, 4096}, 0},
        {"a font size of 5000", R"({"root":{"kind":"Text","fontSize":5000,"text":"hi"}})", {0, 0}, Label::kMaxFontSize},
        {"a widget of 1e30", R"({"root":{"kind":"Widget","size":[1e30,10]}})", {4096, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        captureLog();
        Widget* root = LayoutReader::widgetFromJsonText(c.layout, "huge.json");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(logLines.size(), 1u) << loggedText();
        const Size size = root->getContentSize();
        EXPECT_LE(size.width, 4096.0f);
        EXPECT_LE(size.height, 4096.0f);
        if (auto* text = dynamic_cast<Text*>(root)) {
            if (c.box.width > 0) {
                EXPECT_EQ(size, c.box);
            }
            if (c.fontSize > 0) {
                EXPECT_EQ(text->getFontSize(), c.fontSize);
            }
        } else {
            EXPECT_EQ(size, c.box);
        }
    }
}

// Sizes given in code meet the same limits as those from files.
TEST_F(ReaderLimits, ALabelKeepsItsBoxAndFontWithinTheLimits) {
    captureLog();
    Label* label = Label::createWithTTF("hi", Text::kDefaultFont, 1e9f, Size(-5, 1e9f));
    EXPECT_EQ(label->getTTFFontSize(), Label::kMaxFontSize);
    EXPECT_EQ(label->getDimensions(), Size(0, static_cast<float>(Label::kMaxTextureSide)));
    EXPECT_EQ(logLines.size(), 3u) << loggedText();
}

} // namespace
