/*
 * Turns parsed JSON into a widget tree by recursive descent. The public entries check the document
 * and hand one object to readWidget, which creates the widget by its kind, applies the keys of
 * that kind, then the common ones, and last builds and attaches the children. That order matters:
 * pictures set natural sizes that a common size key may override, and a container has its own
 * settings before its children go in. One Reading travels through the recursion with the source
 * name for log lines and the flag that limits the depth message to one.
 */
#include "ui/LayoutReader.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/JsonFields.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace loom::ui {

namespace {

using nlohmann::json;

// Kinds are matched exactly, case included. An unknown one still yields a widget, so its common
// keys and its children are not lost.
Widget* makeWidget(const std::string& kind, const std::string& what) {
    if (kind == "Widget") return Widget::create();
    if (kind == "Layout") return Layout::create();
    if (kind == "Button") return Button::create();
    if (kind == "ImageView") return ImageView::create();
    if (kind == "CheckBox") return CheckBox::create();
    if (kind == "Text") return Text::create();
    if (kind == "TextAtlas") return TextAtlas::create();
    if (kind == "TextBMFont") return TextBMFont::create();
    if (kind == "LoadingBar") return LoadingBar::create();
    if (kind == "ScrollView") return ScrollView::create();
    if (kind == "ListView") return ListView::create();
    if (kind == "PageView") return PageView::create();
    log("%s: unknown widget kind \"%s\"; read as a plain Widget", what.c_str(), kind.c_str());
    return Widget::create();
}

// Shared by plain panels and scroll views. A plain panel still has its initial size here, since
// readCommon applies the size key later; that resize then refits the picture and the colour.
void readBackground(Layout& layout, const JsonFields& f) {
    std::optional<Rect> insets = f.rect("capInsets");
    if (insets) layout.setBackGroundImageCapInsets(*insets);
    if (std::optional<bool> s9 = f.boolean("scale9")) layout.setBackGroundImageScale9Enabled(*s9);
    if (auto color = f.color4("backgroundColor")) layout.setBackGroundColor(*color);
    if (auto image = f.string("backgroundImage")) layout.setBackGroundImage(*image);
    if (auto clip = f.boolean("clipping")) layout.setClippingEnabled(*clip);
}

void readView(ScrollView& view, const JsonFields& f) {
    // The view's own size first: the inner size and the direction are measured against it.
    if (auto size = f.size("size")) view.setContentSize(*size);
    readBackground(view, f);
    if (auto dir = f.string("direction")) {
        if (*dir == "vertical") {
            // A PageView sets its pages out along x, so "vertical" is passed over for it without a
            // log line.
            if (!dynamic_cast<PageView*>(&view)) view.setDirection(ScrollDirection::Vertical);
        } else if (*dir == "horizontal") {
            view.setDirection(ScrollDirection::Horizontal);
        } else {
            log("%s: direction \"%s\" is neither vertical nor horizontal", f.what().c_str(), dir->c_str());
        }
    }
    if (auto bounce = f.boolean("bounce")) view.setBounceEnabled(*bounce);
    if (auto margin = f.number("itemMargin")) {
        if (auto* list = dynamic_cast<ListView*>(&view)) list->setItemsMargin(*margin);
    }
    // For a ListView or a PageView this lasts only until an item or page is attached, which works
    // the inner size out again from the contents.
    if (auto inner = f.size("innerSize")) view.setInnerContainerSize(*inner);
}

void readButton(Button& b, const JsonFields& f) {
    if (auto insets = f.rect("capInsets")) b.setCapInsets(*insets);
    // The flag has to be set before the size is looked at, because this early resize is for a
    // nine-part button alone. readCommon applies the size key later to both sorts.
    if (auto s9 = f.boolean("scale9")) b.setScale9Enabled(*s9);
    if (auto size = f.size("size"); size && b.isScale9Enabled()) b.setContentSize(*size);
    b.loadTextures(f.string("normal").value_or(""), f.string("pressed").value_or(""),
                   f.string("disabled").value_or(""));
    if (auto font = f.string("titleFont")) b.setTitleFontName(*font);
    if (auto size = f.number("titleSize")) b.setTitleFontSize(*size);
    if (auto color = f.color3("titleColor")) b.setTitleColor(*color);
    if (auto title = f.string("title")) b.setTitleText(*title);
}

void readImage(ImageView& v, const JsonFields& f) {
    if (auto insets = f.rect("capInsets")) v.setCapInsets(*insets);
    if (auto s9 = f.boolean("scale9")) v.setScale9Enabled(*s9);
    if (auto size = f.size("size"); size && v.isScale9Enabled()) v.setContentSize(*size);
    if (auto image = f.string("image")) v.loadTexture(*image);
}

void readCheckBox(CheckBox& c, const JsonFields& f) {
    c.loadTextures(f.string("background").value_or(""), f.string("backgroundSelected").value_or(""),
                   f.string("cross").value_or(""));
    if (auto selected = f.boolean("selected")) c.setSelectedState(*selected);
}

void readText(Text& t, const JsonFields& f) {
    if (auto size = f.number("fontSize")) t.setFontSize(*size);
    t.setFontName(f.string("font").value_or(Text::kDefaultFont));
    if (auto align = f.string("hAlign")) {
        if (*align == "left") t.setTextHorizontalAlignment(TextHAlignment::Left);
        else if (*align == "center") t.setTextHorizontalAlignment(TextHAlignment::Center);
        else if (*align == "right") t.setTextHorizontalAlignment(TextHAlignment::Right);
        else log("%s: hAlign \"%s\" is not left, center or right", f.what().c_str(), align->c_str());
    }
    // A size given to a text is the box it wraps in.
    if (auto size = f.size("size")) t.setTextAreaSize(*size);
    t.setText(f.string("text").value_or(""));
}

void readAtlas(TextAtlas& t, const JsonFields& f) {
    std::string first = f.string("firstChar").value_or("0");
    // size() counts bytes, so one accented letter in UTF-8 has size 2 and is replaced by "0" just
    // as a longer string is. An absent key gives "0" with no message.
    if (first.size() != 1) {
        log("%s: firstChar should be one character", f.what().c_str());
        first = "0";
    }
    t.setProperty(f.string("text").value_or(""), f.string("atlas").value_or(""), f.integer("glyphWidth").value_or(0),
                  f.integer("glyphHeight").value_or(0), first);
}

void readBMFont(TextBMFont& t, const JsonFields& f) {
    if (auto font = f.string("font")) t.setFntFile(*font);
    t.setText(f.string("text").value_or(""));
}

void readLoadingBar(LoadingBar& bar, const JsonFields& f) {
    if (auto dir = f.string("direction")) {
        if (*dir == "left") bar.setDirection(LoadingBarDirection::Left);
        else if (*dir == "right") bar.setDirection(LoadingBarDirection::Right);
        else log("%s: direction \"%s\" is neither left nor right", f.what().c_str(), dir->c_str());
    }
    if (auto image = f.string("image")) bar.loadTexture(*image);
    if (auto percent = f.number("percent")) bar.setPercent(*percent);
}

// Everything a widget of any kind may carry, after its own keys (pictures give natural sizes
// that an explicit size then overrides).
void readCommon(Widget& w, const JsonFields& f) {
    // These two have already used the size key in their own readers: a view as its frame, a text
    // as its wrapping box.
    const bool sizedByKind = dynamic_cast<ScrollView*>(&w) || dynamic_cast<Text*>(&w);
    if (!sizedByKind)
        if (auto size = f.size("size")) w.setContentSize(*size);
    if (auto anchor = f.vec2("anchor")) w.setAnchorPoint(*anchor);
    if (auto position = f.vec2("position")) w.setPosition(*position);
    if (auto scale = f.vec2("scale")) {
        w.setScaleX(scale->x);
        w.setScaleY(scale->y);
    }
    if (auto rotation = f.number("rotation")) w.setRotation(*rotation);
    // Clamped before the cast, since a uint8_t keeps just the low eight bits: 300 would turn into
    // 44 instead of 255.
    if (auto opacity = f.integer("opacity")) w.setOpacity(static_cast<uint8_t>(std::clamp(*opacity, 0, 255)));
    if (auto color = f.color3("color")) w.setColor(*color);
    if (auto visible = f.boolean("visible")) w.setVisible(*visible);
    // Buttons and check boxes take touches unless told otherwise; the rest only when asked.
    const bool touchByDefault = dynamic_cast<Button*>(&w) || dynamic_cast<CheckBox*>(&w);
    w.setTouchEnabled(f.boolean("touchEnabled").value_or(touchByDefault));
    // Stored while the widget has no parent yet; addChildWidget reads it back when attaching.
    if (auto z = f.integer("z")) w.setLocalZOrder(*z);
}

// Attaches a finished child in the way its parent expects. Pages and list items go through the
// container's own call, so that it records them and lays them out; their z value is not passed on
// there. A child of a PageView that is not a Layout falls through to the plain addChild, so it is
// in the tree but not among the pages.
void addChildWidget(Widget& parent, Widget* child, const std::string& what) {
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        if (auto* page = dynamic_cast<Layout*>(child)) {
            pages->addPage(page);
            return;
        }
        log("%s: a page of a PageView should be a Layout; added as a plain child", what.c_str());
    } else if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->pushBackCustomItem(child);
        return;
    }
    parent.addChild(child, child->getLocalZOrder());
}

// One file's read: its name for the log, and whether the nesting cap has been reported yet.
struct Reading {
    std::string where;
    bool toldTooDeep = false;
};

// Builds the widget for one object with what lies below it. A value that is not an object, or a
// kind that is missing or not a string, costs just that subtree: the result is null and the caller
// goes on with the siblings. Depth is 1 for the root and grows by one per level.
Widget* readWidget(const json& object, Reading& reading, int depth) {
    const std::string& where = reading.where;
    if (!object.is_object()) {
        log("%s: a widget should be an object; skipped", where.c_str());
        return nullptr;
    }
    auto kindIt = object.find("kind");
    if (kindIt == object.end() || !kindIt->is_string()) {
        log("%s: a widget without a \"kind\"; skipped", where.c_str());
        return nullptr;
    }
    const std::string kind = kindIt->get<std::string>();
    std::string name;
    if (auto it = object.find("name"); it != object.end() && it->is_string()) name = it->get<std::string>();
    const std::string what = where + ": " + kind + (name.empty() ? "" : " \"" + name + "\"");
    const JsonFields f(object, what);

    Widget* w = makeWidget(kind, what);
    w->setName(name);
    if (auto tag = f.integer("tag")) w->setTag(*tag);

    // ScrollView is tested before Layout because a scroll view, list or page view is also a
    // Layout; the other way round, its direction, inner size and margin would never be read. A
    // plain Widget matches no branch and gets the common keys alone.
    if (auto* view = dynamic_cast<ScrollView*>(w)) readView(*view, f);
    else if (auto* layout = dynamic_cast<Layout*>(w)) readBackground(*layout, f);
    else if (auto* button = dynamic_cast<Button*>(w)) readButton(*button, f);
    else if (auto* image = dynamic_cast<ImageView*>(w)) readImage(*image, f);
    else if (auto* box = dynamic_cast<CheckBox*>(w)) readCheckBox(*box, f);
    else if (auto* text = dynamic_cast<Text*>(w)) readText(*text, f);
    else if (auto* atlas = dynamic_cast<TextAtlas*>(w)) readAtlas(*atlas, f);
    else if (auto* bmfont = dynamic_cast<TextBMFont*>(w)) readBMFont(*bmfont, f);
    else if (auto* bar = dynamic_cast<LoadingBar*>(w)) readLoadingBar(*bar, f);
    readCommon(*w, f);

    if (auto it = object.find("children"); it != object.end()) {
        if (!it->is_array()) {
            log("%s: \"children\" should be an array; ignored", what.c_str());
        } else if (depth >= LayoutReader::kMaxDepth) {
            // Deeper trees would run the reader, and later every walk of the tree, out of stack.
            if (!it->empty() && !std::exchange(reading.toldTooDeep, true)) {
                // exchange returns the old flag while setting it, so only the first cut in a read
                // is logged. A widget on level 64 is still built; its children are not.
                log("%s: nested deeper than %d levels; the children below are skipped", what.c_str(),
                    LayoutReader::kMaxDepth);
            }
        } else {
            // A child is complete, its own subtree included, before it is attached, so a list
            // measures it at the size its keys gave it.
            for (const json& childObject : *it)
                if (Widget* child = readWidget(childObject, reading, depth + 1)) addChildWidget(*w, child, what);
        }
    }
    return w;
}

} // namespace

Widget* LayoutReader::widgetFromJsonFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        log("LayoutReader: layout file not found: %s", path.c_str());
        return nullptr;
    }
    return widgetFromJsonText(files.getStringFromFile(full), path);
}

Widget* LayoutReader::widgetFromJsonText(const std::string& text, const std::string& what) {
    // With exceptions turned off, bad text gives a discarded value in place of a throw, hence the
    // check that follows.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        log("LayoutReader: %s is not valid JSON", what.c_str());
        return nullptr;
    }
    if (!doc.is_object()) {
        log("LayoutReader: %s should hold an object", what.c_str());
        return nullptr;
    }
    // A file without a format key is accepted; one whose key holds another value, of whatever
    // type, is refused.
    if (auto it = doc.find("format"); it != doc.end() && *it != "loom-layout") {
        log("LayoutReader: %s is not a loom-layout file", what.c_str());
        return nullptr;
    }
    auto root = doc.find("root");
    if (root == doc.end() || !root->is_object() || !root->contains("kind")) {
        log("LayoutReader: %s has no root widget", what.c_str());
        return nullptr;
    }
    Reading reading{what};
    return readWidget(*root, reading, 1);
}

// Depth and its log message start afresh here, so an object taken from deep inside a file gets the
// full kMaxDepth levels of its own.
Widget* LayoutReader::widgetFromJson(const nlohmann::json& object, const std::string& what) {
    Reading reading{what};
    return readWidget(object, reading, 1);
}

} // namespace loom::ui
