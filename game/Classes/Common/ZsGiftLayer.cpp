#include "Common/ZsGiftLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "core/Director.h"
#include "core/Log.h"
#include "ui/Helper.h"
#include "ui/LayoutReader.h"
#include "ui/TextAtlas.h"

#include <string>

ZsGiftLayer* ZsGiftLayer::create() {
    ZsGiftLayer* layer = loom::createAutoreleased<ZsGiftLayer>();
    if (!layer) LOOM_ASSERT_LOG("ZsGiftLayer::init failed");
    return layer;
}

bool ZsGiftLayer::init() {
    if (!BaseLayer::init()) return false;
    createLayout();
    layerAppear(0.5f);
    return true;
}

void ZsGiftLayer::createLayout() {
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!layout) return;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(win.width / 2, win.height / 2);
    addWidget(layout);
    setMainPanel(layout);

    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { giftTouchEvent(sender, type); };
    for (auto [name, tag] : {std::pair{"closeBtn", kTagClose}, std::pair{"addPower", kTagAddPower}}) {
        if (loom::ui::Widget* button = loom::ui::Helper::seekWidgetByName(layout, name)) {
            button->setTag(tag);
            button->setTouchEnabled(true);
            button->addTouchEventListener(handler);
        }
    }
    if (auto* count = dynamic_cast<loom::ui::TextAtlas*>(loom::ui::Helper::seekWidgetByName(layout, "powerNumLabel")))
        count->setStringValue(std::to_string(UserInfo::getInstance()->getRemainPowerNum()));
}

void ZsGiftLayer::giftTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) MusicMgr::getInstance()->playMusic(SoundTouchButton);
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (button && button->getTag() == kTagClose) layerDisappear(0.5f);
}
