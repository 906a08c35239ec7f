/*
 * Builds a closable dialog from a layout file: init reads and centres the layout, makes it the
 * main panel for the appear animation, and wires the close button.
 */
#include "Common/PlaceholderDialog.h"

#include "GameData/MusicMgr.h"
#include "core/Director.h"
#include "ui/Helper.h"
#include "ui/LayoutReader.h"

bool PlaceholderDialog::init() {
    if (!BaseLayer::init()) return false;
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(_layout);
    if (!layout) return false;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(win.width / 2, win.height / 2);
    addWidget(layout);
    setMainPanel(layout);
    if (loom::ui::Widget* close = loom::ui::Helper::seekWidgetByName(layout, _closeButton)) {
        close->setTouchEnabled(true);
        close->addTouchEventListener([this](loom::Ref*, loom::ui::TouchEventType type) {
            if (type == loom::ui::TouchEventType::Began) MusicMgr::getInstance()->playMusic(SoundTouchButton);
            if (type == loom::ui::TouchEventType::Ended) layerDisappear(0.5f);
        });
    }
    // Comes after setMainPanel, since the panel set there is what drops in.
    layerAppear(0.5f);
    return true;
}
