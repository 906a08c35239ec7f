/*
 * Shows the sign-in streak and pays out the day's reward. Opening loads the stored record, lets
 * SignStreak bring it up to date, saves it if that changed it, and stamps the collected slots. The
 * collect button then goes back to the stored record, so the store, not a field, carries the
 * streak between the two steps. The slot pictures have to be looked up before stamping, which
 * reads them from _slots.
 */
#include "Common/SignLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"

namespace {

// A widget the layout should have; a missing one is logged and its part left out.
loom::ui::Widget* find(loom::ui::Widget* root, const std::string& name) {
    loom::ui::Widget* w = root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (root && !w) loom::log("SignLayer: %s has no widget \"%s\"", SignLayer::kLayout, name.c_str());
    return w;
}

} // namespace

std::time_t SignLayer::now() { return UserInfo::clockNow(); }

SignRecord SignLayer::loadRecord() {
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    // The values fill SignRecord in its declared order: last day, count, collected flag.
    return {store.getStringForKey(kKeyLastDay), store.getIntegerForKey(kKeyGetCount), store.getBoolForKey(kKeyHasGet)};
}

void SignLayer::saveRecord(const SignRecord& record) {
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    store.setStringForKey(kKeyLastDay, record.lastDay);
    store.setIntegerForKey(kKeyGetCount, record.getCount);
    store.setBoolForKey(kKeyHasGet, record.hasGet);
}

SignLayer* SignLayer::create() {
    SignLayer* layer = loom::createAutoreleased<SignLayer>();
    if (!layer) LOOM_ASSERT_LOG("SignLayer::init failed");
    return layer;
}

bool SignLayer::init() {
    if (!BaseLayer::init()) return false;
    createLayout();
    layerAppear(kAppearTime);
    return true;
}

void SignLayer::createLayout() {
    loom::ui::Widget* layout = addCentredLayout(kLayout);
    if (!layout) return;

    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { signTouchEvent(sender, type); };
    if (loom::ui::Widget* close = find(layout, "closeBtn")) {
        close->setTouchEnabled(true);
        close->setTag(kTagClose);
        close->addTouchEventListener(handler);
    }
    // The slots only show; each picture names the item of its day.
    for (int day = 1; day <= SignStreak::kSlotCount; ++day) {
        Slot& slot = _slots[static_cast<size_t>(day - 1)];
        slot.button = find(layout, "Button" + std::to_string(day));
        if (!slot.button) continue;
        slot.button->setTouchEnabled(false);
        slot.image = find(slot.button.get(), "showImage");
        // Slot 1 holds item 9, so its picture is common/game_dj_dj9.png. A widget that is not an
        // image view keeps the look the layout gave it.
        if (auto* image = dynamic_cast<loom::ui::ImageView*>(slot.image.get()))
            image->loadTexture("common/game_dj_dj" +
                               std::to_string(SignStreak::kSlotItems[static_cast<size_t>(day - 1)]) + ".png");
    }
    updateSignLayer();
    _okButton = find(layout, "okBtn");
    if (_okButton) {
        _okButton->setTouchEnabled(true);
        _okButton->setTag(kTagOk);
        _okButton->addTouchEventListener(handler);
    }
}

loom::ui::Widget* SignLayer::getSlot(int day) const {
    if (day < 1 || day > SignStreak::kSlotCount) return nullptr;
    return _slots[static_cast<size_t>(day - 1)].button.get();
}

loom::ui::Widget* SignLayer::slotImage(int day) const {
    if (day < 1 || day > SignStreak::kSlotCount) return nullptr;
    return _slots[static_cast<size_t>(day - 1)].image.get();
}

bool SignLayer::isSlotStamped(int day) const {
    loom::ui::Widget* image = slotImage(day);
    // The stamp is found by name on the picture itself, so no separate flag can disagree with what
    // is shown.
    return image && image->getChildByName(kStampName);
}

void SignLayer::updateSignLayer() {
    const SignRecord stored = loadRecord();
    const SignRecord current = SignStreak::update(stored, now());
    // Stored back only on a change, as when a new day clears the collected flag or a broken streak
    // resets the count.
    if (current != stored) saveRecord(current);

    // A count of 9 marks 9 % 7 = 2 slots; a count of 7 marks none, so completing the round takes
    // its stamps off again.
    const int marked = SignStreak::markedSlots(current);
    for (int day = 1; day <= SignStreak::kSlotCount; ++day) {
        loom::ui::Widget* image = slotImage(day);
        if (!image) continue;
        // An existing stamp is kept, so repeated calls do not stack stamps on one picture.
        loom::ui::Widget* stamp = image->getChildByName(kStampName);
        if (day > marked) {
            if (stamp) stamp->removeFromParent();
        } else if (!stamp) {
            loom::ui::ImageView* mark = loom::ui::ImageView::create(kStampPicture);
            if (!mark) continue;
            mark->setName(kStampName);
            mark->setPosition(kStampAt);
            image->addChild(mark);
        }
    }
}

void SignLayer::getSignReward() {
    SignRecord record = loadRecord();
    // collect looks at the collected flag and not at the calendar, so it relies on updateSignLayer
    // having refreshed the stored record when the dialog was built.
    if (std::optional<int> item = SignStreak::collect(record, now())) {
        saveRecord(record);
        // The collection is written out before the items are granted, so that a stop in between
        // does not leave the same reward due again.
        loom::KeyValueStore::getInstance().flush();
        UserInfo::getInstance()->changePropNum(*item, SignStreak::kRewardCount);
        updateSignLayer();
    }
    // Closes whether or not anything was due.
    layerDisappear(kAppearTime);
}

void SignLayer::signTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // Every button but the collect button clicks when pressed.
    if (type == loom::ui::TouchEventType::Began && tag != kTagOk)
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
    if (type != loom::ui::TouchEventType::Ended) return;
    if (tag == kTagClose) layerDisappear(kAppearTime);
    if (tag == kTagOk) getSignReward();
}
