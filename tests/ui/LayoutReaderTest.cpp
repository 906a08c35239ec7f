/*
 * Builds widget trees from layout JSON and node trees from scene JSON, then checks the objects,
 * their properties and the log. The fixture first writes the pictures and the bitmap font; a test
 * then reads a file or inline text, finds widgets by name or tag, and in some cases puts the tree
 * on screen and touches it. Tests that count log lines start capturing before the read, since a
 * problem inside a file should cost one line. Input that is unusable as a whole gives null, while
 * a bad detail leaves the rest of the tree standing. The scene tests add the component that ties a
 * widget layer to its node, and the lifetime of that component.
 */
#include "UiTestSupport.h"

#include "render/Sprite.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/SceneReader.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"

#include <climits>

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

// Fixture for the layout and scene tests. The picture sizes written here come back as expected
// values, so changing one means changing the assertions that rest on it: an 80 x 40 button, a 30 x
// 20 image, a 200 x 16 bar.
class LayoutReaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("w/btn_n.png", 80, 40);
        picture("w/btn_p.png", 80, 40);
        picture("w/btn_d.png", 80, 40);
        picture("w/img.png", 30, 20);
        picture("w/box.png", 50, 50);
        picture("w/box_p.png", 50, 50);
        picture("w/cross.png", 50, 50);
        // Ten digits side by side, each 210 / 10 = 21 wide. The atlas text "305" is therefore
        // expected to be 3 * 21 = 63 wide and 28 high.
        picture("w/digits.png", 210, 28);
        picture("w/bar.png", 200, 16);
        writePng("fnt/coins.png", 64, 32);
        // Holds just three glyphs, character codes 48, 51 and 52, which are '0', '3' and '4': what
        // the "340" of the coins widget needs. Another text there needs more glyphs here.
        writeText("fnt/coins.fnt",
                  "info face=\"coins\" size=20\n"
                  "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n"
                  "page id=0 file=\"coins.png\"\n"
                  "chars count=3\n"
                  "char id=48 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=15\n"
                  "char id=51 x=10 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=15\n"
                  "char id=52 x=20 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=15\n");
    }

    // Finds a widget by name and casts it to T; a subclass of T passes too. It uses EXPECT because
    // gtest's ASSERT macros work only in functions returning void. A missing name reports both
    // failures, as casting null gives null again, and null is returned.
    template <class T>
    T* seek(Widget* root, const std::string& name) {
        Widget* w = Helper::seekWidgetByName(root, name);
        EXPECT_NE(w, nullptr) << name;
        auto* typed = dynamic_cast<T*>(w);
        EXPECT_NE(typed, nullptr) << name << " has the wrong kind";
        return typed;
    }
};

TEST_F(LayoutReaderTest, ReadsAWidgetOfEveryKind) {
    captureLog();
    Widget* root = LayoutReader::widgetFromJsonFile("all_widgets.json");
    ASSERT_NE(root, nullptr) << loggedText();
    EXPECT_EQ(loggedText(), "");

    // The root of the file is the panel itself, with no wrapper widget around it.
    auto* panel = dynamic_cast<Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "Panel_14");
    EXPECT_EQ(panel->getSize(), Size(720, 1280));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->getBackGroundColor(), Color4B(10, 20, 30, 200));

    auto* start = seek<Button>(root, "startButton");
    EXPECT_EQ(start->getTag(), 701);
    EXPECT_EQ(start->getPosition(), Vec2(360, 640));
    EXPECT_EQ(start->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(start->getSize(), Size(80, 40));  // the picture's size
    EXPECT_EQ(start->getPressedTextureName(), "w/btn_p.png");
    EXPECT_EQ(start->getTitleText(), "Play");
    EXPECT_TRUE(start->isTouchEnabled());

    auto* wide = seek<Button>(root, "wideButton");
    // With scale-9 on, the button has a size of its own, 300 x 60, which none of the fixture's
    // pictures has; startButton above takes its picture's 80 x 40.
    EXPECT_TRUE(wide->isScale9Enabled());
    EXPECT_EQ(wide->getSize(), Size(300, 60));

    auto* image = seek<ImageView>(root, "Image_1");
    // The size stays at the unscaled 30 x 20 although the scale is 2 by 3; scaled, it would be 60
    // x 60.
    EXPECT_EQ(image->getSize(), Size(30, 20));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(image->getPosition(), Vec2(5, 1275));
    EXPECT_EQ(image->getScaleX(), 2);
    EXPECT_EQ(image->getScaleY(), 3);
    EXPECT_EQ(image->getRotation(), 90);
    EXPECT_EQ(image->getOpacity(), 128);
    EXPECT_EQ(image->getColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(image->getLocalZOrder(), 3);
    EXPECT_FALSE(image->isTouchEnabled());

    // A hidden widget is still found by name. It takes touches while Image_1 does not, so the flag
    // follows the file and not the kind of widget.
    auto* light = seek<ImageView>(root, "lightImage");
    EXPECT_FALSE(light->isVisible());
    EXPECT_TRUE(light->isTouchEnabled());

    auto* music = seek<CheckBox>(root, "musicCheckBox");
    EXPECT_EQ(music->getTag(), 601);
    EXPECT_TRUE(music->getSelectedState());
    EXPECT_TRUE(music->isTouchEnabled());
    auto* sound = seek<CheckBox>(root, "soundCheckBox");
    EXPECT_FALSE(sound->getSelectedState());
    EXPECT_FALSE(sound->isTouchEnabled());

    auto* title = seek<Text>(root, "title");
    EXPECT_EQ(title->getStringValue(), "Hello");
    EXPECT_EQ(title->getFontSize(), 28);
    // Glyph widths depend on the font, so this asks only that the text was laid out at all.
    EXPECT_GT(title->getSize().width, 0);

    auto* power = seek<TextAtlas>(root, "powerNum");
    EXPECT_EQ(power->getStringValue(), "305");
    EXPECT_EQ(power->getSize(), Size(63, 28));

    auto* coins = seek<TextBMFont>(root, "coins");
    EXPECT_EQ(coins->getStringValue(), "340");
    EXPECT_EQ(coins->getFntFile(), "fnt/coins.fnt");
    EXPECT_GT(coins->getSize().width, 0);

    auto* bar = seek<LoadingBar>(root, "ProgressBar");
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBarDirection::Right);
    EXPECT_EQ(bar->getSize(), Size(200, 16));

    auto* scroll = seek<ScrollView>(root, "bagScrollView");
    EXPECT_EQ(scroll->getSize(), Size(400, 300));
    // The inner container is 900 high in a view of 300, which leaves 600 to scroll.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 900));
    EXPECT_EQ(scroll->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_TRUE(scroll->isTouchEnabled());
    Widget* inScroll = Helper::seekWidgetByTag(root, 77);
    ASSERT_NE(inScroll, nullptr);
    // A child given to a scroll view in the file must land in its inner container; as a direct
    // child of the view it would not move with the content.
    EXPECT_EQ(inScroll->getParent(), scroll->getInnerContainer());

    auto* list = seek<ListView>(root, "list");
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItemsMargin(), 10);
    // Items count from 0, so index 1 is the second row; pages below do the same.
    EXPECT_EQ(list->getItem(1)->getName(), "row1");
    EXPECT_FALSE(list->isTouchEnabled());  // views take touches only when the file asks

    auto* pages = seek<PageView>(root, "pages");
    EXPECT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPage(1)->getName(), "page1");
    EXPECT_EQ(pages->getPage(1)->getSize(), Size(720, 800));
    EXPECT_EQ(Helper::seekWidgetByTag(root, 1150), Helper::seekWidgetByName(root, "deepButton"));

    Widget* plain = seek<Widget>(root, "plain");
    EXPECT_EQ(plain->getSize(), Size(10, 20));
}

TEST_F(LayoutReaderTest, ReadWidgetsWorkOnScreen) {
    Widget* root = LayoutReader::widgetFromJsonFile("all_widgets.json");
    ASSERT_NE(root, nullptr);
    addGroup()->addWidget(root);
    std::string events;
    auto* start = Helper::seekWidgetByName(root, "startButton");
    // Other touch events add an empty string, so "Ended " after a press and release means exactly
    // one Ended arrived.
    start->addTouchEventListener([&](Ref*, TouchEventType t) { events += t == TouchEventType::Ended ? "Ended " : ""; });
    press({360, 640});
    release({360, 640});
    EXPECT_EQ(events, "Ended ");
    auto* music = dynamic_cast<CheckBox*>(Helper::seekWidgetByName(root, "musicCheckBox"));
    ASSERT_NE(music, nullptr);
    // Clear of the scroll view that covers the corner it was placed in.
    music->setPosition(600, 1200);
    press({600, 1200});
    release({600, 1200});
    // The file has this box selected, as the test above checks, so one click must turn it off.
    EXPECT_FALSE(music->getSelectedState());
}

TEST_F(LayoutReaderTest, UnknownKindBecomesAPlainWidgetWithOneLogLine) {
    captureLog();
    Widget* root = LayoutReader::widgetFromJsonText(
        R"({"format": "loom-layout", "root": {"kind": "Layout", "children": [
             {"kind": "Slider", "name": "odd", "size": [5, 6], "children": [{"kind": "Widget", "name": "kid"}]}]}})",
        "odd.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logLines.size(), 1u) << loggedText();
    Widget* odd = Helper::seekWidgetByName(root, "odd");
    ASSERT_NE(odd, nullptr);
    // typeid asks for exactly Widget; a dynamic_cast would also accept any of its subclasses. The
    // size and the child must survive the unknown kind.
    EXPECT_EQ(typeid(*odd), typeid(Widget));
    EXPECT_EQ(odd->getSize(), Size(5, 6));
    EXPECT_NE(Helper::seekWidgetByName(root, "kid"), nullptr);
}

TEST_F(LayoutReaderTest, WrongTypedKeyKeepsItsDefaultWithOneLogLine) {
    captureLog();
    Widget* root = LayoutReader::widgetFromJsonText(
        R"({"root": {"kind": "Widget", "position": "here", "tag": 4}})", "typo.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logLines.size(), 1u) << loggedText();
    EXPECT_EQ(root->getPosition(), Vec2(0, 0));
    // The tag comes after the bad position in the text, so this shows that reading goes on past
    // the wrong type.
    EXPECT_EQ(root->getTag(), 4);
}

// JSON's whole numbers are 64 bits wide and its reals can pass a float's range: both are held
// to what the widget takes (a plain conversion gives 1 for 4294967297, and 0 for an infinity).
TEST_F(LayoutReaderTest, NumbersPastTheirRangeReadAsTheNearestEnd) {
    Widget* root = LayoutReader::widgetFromJsonText(
        R"({"root": {"kind": "Widget", "tag": 4294967297, "z": -4294967297, "opacity": 18446744073709551615,
                     "color": [1e39, -1e39, 300]}})",
        "wide.json");
    ASSERT_NE(root, nullptr);
    // 4294967297 is 2^32 + 1, so keeping the low 32 bits would give 1.
    EXPECT_EQ(root->getTag(), INT_MAX);
    EXPECT_EQ(root->getLocalZOrder(), INT_MIN);
    // 18446744073709551615 is 2^64 - 1. Taken as a signed 64-bit number it would be -1 and end at
    // 0, so 255 also shows that it is read as unsigned.
    EXPECT_EQ(root->getOpacity(), 255);
    // 1e39 is beyond the largest float, about 3.4e38, and ends at 255; -1e39 ends at 0, and 300 is
    // cut to 255.
    EXPECT_EQ(root->getColor(), (Color3B{255, 0, 255}));
}

TEST_F(LayoutReaderTest, MissingPictureLeavesTheWidgetEmptyWithOneLogLine) {
    captureLog();
    Widget* root = LayoutReader::widgetFromJsonText(R"({"root": {"kind": "ImageView", "image": "nowhere.png"}})",
                                                    "missing.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logLines.size(), 1u) << loggedText();
    // The widget is still built, so a layout keeps its structure when a picture is absent.
    EXPECT_FALSE(dynamic_cast<ImageView*>(root)->hasTexture());
}

// One unusable layout file. The title appears in failure messages, because gtest names these cases
// only by index, 0 to 8.
struct BadFile {
    const char* title;
    const char* text;  // null: no such file
};

// Each entry breaks one thing. "another format" has a perfectly good root, for instance, so its
// refusal rests on the format key alone. A missing format key is accepted, which is why the later
// entries can leave it out.
const BadFile kBadFiles[] = {
    {"no such file", nullptr},
    {"empty file", ""},
    {"not JSON", "{ \"root\": "},
    {"a list, not an object", "[1, 2, 3]"},
    {"another format", R"({"format": "loom-scene", "root": {"kind": "Widget"}})"},
    {"no root", R"({"format": "loom-layout"})"},
    {"root is not an object", R"({"root": 5})"},
    {"root without a kind", R"({"root": {"name": "x"}})"},
    {"kind is not a string", R"({"root": {"kind": 3}})"},
};

// A class of its own, so that TEST_P has a parameter while the plain TEST_F tests keep a fixture
// without one.
class MalformedLayout : public LayoutReaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedLayout, GivesNullAndOneLogLine) {
    const BadFile& c = GetParam();
    if (c.text) writeText("bad.json", c.text);
    captureLog();
    EXPECT_EQ(LayoutReader::widgetFromJsonFile("bad.json"), nullptr) << c.title;
    EXPECT_EQ(logLines.size(), 1u) << c.title << "\n" << loggedText();
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedLayout, ::testing::ValuesIn(kBadFiles));

// --- lookups ---

TEST_F(LayoutReaderTest, LookupsSearchTheWholeTreeRootIncluded) {
    Widget* root = Widget::create();
    root->setName("root");
    root->setTag(1);
    Widget* a = Widget::create();
    a->setName("a");
    Widget* deep = Widget::create();
    deep->setName("target");
    deep->setTag(42);
    // The tree is root > a > plainHolder > deep, with second directly under root and sharing
    // deep's name. A breadth-first search would meet second first, so the name lookups below tell
    // the two orders apart.
    Node* plainHolder = Node::create();  // widgets may sit under plain nodes
    root->addChild(a);
    a->addChild(plainHolder);
    plainHolder->addChild(deep);
    Widget* second = Widget::create();
    second->setName("target");
    root->addChild(second);

    EXPECT_EQ(Helper::seekWidgetByName(root, "root"), root);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 1), root);
    EXPECT_EQ(Helper::seekWidgetByName(root, "target"), deep);  // depth first, in child order
    EXPECT_EQ(Helper::seekWidgetByTag(root, 42), deep);
    EXPECT_EQ(Helper::seekWidgetByName(root, "none"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 7), nullptr);
    // A null root is a valid question with a null answer.
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "root"), nullptr);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(root->getChildByName("target"), second);  // direct children only

    TouchGroup* group = addGroup();
    group->addWidget(root);
    EXPECT_EQ(group->getWidgetByName("target"), deep);
    EXPECT_EQ(group->getWidgetByTag(42), deep);
}

// --- scene files ---

TEST_F(LayoutReaderTest, SceneFileBuildsNodesAndTheirWidgetLayer) {
    captureLog();
    Node* root = SceneReader::createNodeWithSceneFile("cover_scene.json");
    ASSERT_NE(root, nullptr) << loggedText();
    EXPECT_EQ(loggedText(), "");
    auto* bg = dynamic_cast<Sprite*>(root->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), Size(30, 20));
    EXPECT_EQ(bg->getLocalZOrder(), -1);

    // The component belongs to this child node, not to the scene's root, so asking the root for it
    // below must give null.
    Node* holder = root->getChildByTag(10004);
    ASSERT_NE(holder, nullptr);
    Component* gui = SceneReader::getComponent(holder, "GUIComponent");
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(getComponent(holder, "Other"), nullptr);
    EXPECT_EQ(getComponent(root, "GUIComponent"), nullptr);
    TouchGroup* group = gui->getTouchGroup();
    ASSERT_NE(group, nullptr);
    // As a child of the holder, the widget layer enters the scene and leaves it together with that
    // node.
    EXPECT_EQ(group->getParent(), holder);
    Widget* panel = group->getWidgetByName("Panel_14");
    ASSERT_NE(panel, nullptr);

    // The scene's button answers touches once the scene is shown.
    scene->addChild(root);
    std::string events;
    // Tag 701 is startButton in the layout. It answers at the same point as when the layout is
    // shown alone, so the scene's nodes add no offset.
    group->getWidgetByTag(701)->addTouchEventListener(
        [&](Ref*, TouchEventType t) { events += t == TouchEventType::Ended ? "Ended " : ""; });
    press({360, 640});
    release({360, 640});
    EXPECT_EQ(events, "Ended ");
}

TEST_F(LayoutReaderTest, ComponentGoesAwayWithItsNode) {
    Node* root = SceneReader::createNodeWithSceneFile("cover_scene.json");
    ASSERT_NE(root, nullptr);
    // The root is not retained, so after step() this reference is what keeps the node alive, and
    // the reset() below destroys it.
    RefPtr<Node> holder = root->getChildByTag(10004);
    step();  // the reader's nodes now live only through their parents and `holder`
    // Taken before reset(), which clears the holder. Afterwards it points at no live node, so it
    // serves as a key to look up and must not be followed.
    const Node* address = holder.get();
    holder.reset();
    EXPECT_EQ(getComponent(address, "GUIComponent"), nullptr) << "the component outlived its node";
}

TEST_F(LayoutReaderTest, MissingOrMalformedSceneGivesNullAndOneLogLine) {
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile here.
    for (const char* text : {static_cast<const char*>(nullptr), "nonsense", R"({"format": "loom-layout", "root": {}})",
                             R"({"root": []})"}) {
        // Clears the file of an earlier round, so that the null case really finds none. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(dir + "scene.json");
        if (text) writeText("scene.json", text);
        // Called in each round, since the count below expects one line per file and not a running
        // total.
        captureLog();
        EXPECT_EQ(SceneReader::createNodeWithSceneFile("scene.json"), nullptr) << (text ? text : "(no file)");
        EXPECT_EQ(logLines.size(), 1u) << (text ? text : "(no file)") << "\n" << loggedText();
    }
}

TEST_F(LayoutReaderTest, SceneWithAMissingLayoutKeepsAnEmptyWidgetLayer) {
    captureLog();
    Node* root = SceneReader::createNodeWithSceneText(
        R"({"root": {"kind": "Node", "components": [{"kind": "GUIComponent", "name": "GUIComponent",
            "layout": "gone.json"}]}})",
        "inline");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logLines.size(), 1u) << loggedText();
    Component* gui = getComponent(root, "GUIComponent");
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->getTouchGroup(), nullptr);
    // The layer exists but holds no widgets, so code that asks the component for its group still
    // gets one when the layout is missing.
    EXPECT_EQ(gui->getTouchGroup()->getRootWidget()->getChildrenCount(), 0u);
}

} // namespace
