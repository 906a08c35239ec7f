// Copies of a layout's widgets built on demand from one reading of the file.
#include "UiTestSupport.h"

#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutTemplate.h"

using namespace loom;
using namespace loom::ui;
using loom::uitest::UiTest;

namespace {

// Both designs hold a button named levelBtn1, told apart by position in the first and by tag 7 in
// the second. That shows whether a copy was built from the right part of the file.
class LayoutTemplateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picture("t/page.png", 60, 90);
        picture("t/btn.png", 20, 20);
        // Two page designs; the second holds a button inside a holder.
        writeText("t/pages.json", R"({"format": "loom-layout", "root": {"kind": "Layout", "name": "root", "children": [
            {"kind": "ImageView", "name": "Image_1", "image": "t/page.png", "position": [30, 0],
             "children": [{"kind": "Button", "name": "levelBtn1", "normal": "t/btn.png", "position": [10, 20]}]},
            {"kind": "ImageView", "name": "Image_2", "image": "t/page.png",
             "children": [{"kind": "ImageView", "name": "holder",
                           "children": [{"kind": "Button", "name": "levelBtn1", "normal": "t/btn.png", "tag": 7}]}]}
        ]}})");
    }
};

TEST_F(LayoutTemplateTest, EachCopyIsANewTreeOfTheNamedWidget) {
    RefPtr<LayoutTemplate> pages = LayoutTemplate::create("t/pages.json");
    ASSERT_NE(pages, nullptr);
    // RefPtr keeps each copy alive for the whole test, since a copy is handed out without a parent
    // to hold it.
    RefPtr<Widget> first = pages->createWidget("Image_1");
    RefPtr<Widget> second = pages->createWidget("Image_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getPosition(), (Vec2{30, 0}));
    Widget* button = Helper::seekWidgetByName(first.get(), "levelBtn1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), (Vec2{10, 20}));
    // Changing one copy leaves the others and the next copy as the file has them.
    button->setPositionY(-30);
    // The first copy's button now stands at -30. Both the copy made before that change and one
    // made after it must still show the file's 20, so copies share no widgets with each other or
    // with the template.
    EXPECT_EQ(Helper::seekWidgetByName(second.get(), "levelBtn1")->getPositionY(), 20);
    EXPECT_EQ(Helper::seekWidgetByName(pages->createWidget("Image_1"), "levelBtn1")->getPositionY(), 20);
    // A widget deeper in the tree, the root too.
    RefPtr<Widget> other = pages->createWidget("Image_2");
    // Tag 7 belongs to the button two levels below Image_2, so the copy brought its whole subtree
    // along.
    EXPECT_EQ(Helper::seekWidgetByName(other.get(), "levelBtn1")->getTag(), 7);
    EXPECT_TRUE(pages->hasWidget("holder"));
    EXPECT_NE(pages->createWidget("root"), nullptr);
}

// A template that loaded can still lack a widget, so callers have two nulls to check: one from
// create and one from createWidget.
TEST_F(LayoutTemplateTest, AMissingWidgetOrFileGivesNull) {
    captureLog();
    RefPtr<LayoutTemplate> pages = LayoutTemplate::create("t/pages.json");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->createWidget("Image_3"), nullptr);
    EXPECT_FALSE(pages->hasWidget("Image_3"));
    EXPECT_EQ(LayoutTemplate::create("t/none.json"), nullptr);
    writeText("t/broken.json", "{\"root\": ");
    EXPECT_EQ(LayoutTemplate::create("t/broken.json"), nullptr);
    // Two lines, as many as there are files that could not be read, although Image_3 was asked for
    // twice as well.
    EXPECT_EQ(logLines.size(), 2u) << loggedText();
}

} // namespace
