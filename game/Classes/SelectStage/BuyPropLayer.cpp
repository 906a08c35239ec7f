/*
 * Builds one of two dialogs from a layout file, depending on the kind, and runs the purchase.
 * Button taps arrive in buyPropTouchEvent, which tells the buttons apart by the tags wireButton
 * gave them; plus and minus go through changeQuantity to updateLabels, and the buy button ends in
 * exchangeProp. A refused purchase opens the second kind as a child of the first. The static
 * buyPropLayer follows the newest instance, and _leaving shuts off input once the exit has begun.
 */
#include "SelectStage/BuyPropLayer.h"

#include "Common/CommonAction.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyManager.h"
#include "SelectStage/SelectStage.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "render/Scale9Sprite.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"

#include <algorithm>
#include <string>

BuyPropLayer* BuyPropLayer::buyPropLayer = nullptr;

namespace {

// Where the prop name sits, from the centre of the prop picture's frame.
constexpr loom::Vec2 kNameOffset{-5, -67};
// The notice's line under its title (the layout's own line thanks for a gift).
constexpr const char* kNoCoinsMessage = "Collect or buy more coins, then try again.";

// Accepts a null root, so lookups can be nested and a missing parent simply gives null.
loom::ui::Widget* find(loom::ui::Widget* root, const std::string& name) {
    return root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

// A label the layout lacks, or one of another widget type, is passed over silently.
void setAtlas(loom::ui::Widget* root, const std::string& name, int value) {
    if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(find(root, name))) label->setStringValue(std::to_string(value));
}

// Puts a nine-part panel of the given size behind the layout's widgets, around the middle of
// the 720 x 960 design, a little above it, where the widgets are.
void addPanel(loom::ui::Widget* layout, const char* picture, float width, float height, float centreY) {
    loom::Scale9Sprite* panel = loom::Scale9Sprite::create(picture);
    if (!panel) return;
    panel->setContentSize({width, height});
    panel->setPosition(360, centreY);
    layout->addChild(panel, -1);
}

} // namespace

BuyPropLayer* BuyPropLayer::create(int kind, int propId) {
    BuyPropLayer* layer = loom::createAutoreleased<BuyPropLayer>(kind, propId);
    if (!layer) LOOM_ASSERT_LOG("BuyPropLayer::create failed");
    return layer;
}

loom::Node* BuyPropLayer::currentSceneHost() {
    switch (SceneMgr::getInstance()->getCurrentSceneType()) {
    case SceneCover: return loom::Director::getInstance().getRunningScene();
    case SceneSelectStage:
        // Until the map's own layer is up, its scene holds the dialogs.
        if (SelectStage::selectStageLayer) return SelectStage::selectStageLayer;
        return loom::Director::getInstance().getRunningScene();
    case ScenePlayGame: return CandyManager::currentLayer;
    default: return nullptr;
    }
}

BuyPropLayer* BuyPropLayer::dispayBuyPropInfo(int propId) {
    loom::Node* host = currentSceneHost();
    if (!host) return nullptr;
    BuyPropLayer* dialog = create(KindBuyProp, propId);
    if (!dialog) return nullptr;
    host->addChild(dialog, kSceneZ, kSceneTag);
    return dialog;
}

// Registers in the constructor, before init has run, so a notice opened by a dialog takes the
// pointer over from it.
BuyPropLayer::BuyPropLayer() { buyPropLayer = this; }

BuyPropLayer::~BuyPropLayer() {
    // An older dialog must not wipe the pointer of a newer one. When a refused dialog goes, the
    // pointer names its notice, which clears it in its own destructor.
    if (buyPropLayer == this) buyPropLayer = nullptr;
    loom::NotificationCenter::getInstance().removeAllObservers(this);
}

bool BuyPropLayer::init(int kind, int propId) {
    if (!BaseLayer::init()) return false;
    // Both are stored before building, because buildBuyDialog and layerAppear read them.
    _kind = kind;
    _propId = propId;
    setTouchPriority(kTouchPriority);
    // Any kind other than KindBuyProp becomes the notice.
    const bool built = _kind == KindBuyProp ? buildBuyDialog() : buildNotice();
    if (!built) return false;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    // A 720 x 960 design, kept in the middle of a taller (or shorter) screen.
    const float shift = (win.height / win.width * 720 - kLayoutHeight) / 2;
    _layout->setAnchorPoint({0.5f, 0.5f});
    // On a 720 x 1280 window shift is (1280 - 960) / 2 = 160 and the centre goes to y = 480 + 160
    // = 640, the middle of the screen. A window shorter than the design gives a negative shift,
    // which moves the layout down.
    _layout->setPosition(win.width / 2, kLayoutHeight / 2 + shift);
    addWidget(_layout.get());
    setMainPanel(_layout.get());
    layerAppear(kAppearTime);
    return true;
}

// The base dialog's entrance with this dialog's own sound: a fall for the purchase, the tips
// sound for the notice.
void BuyPropLayer::layerAppear(float t) {
    _appearTime = t;
    createGrayLayer();
    CommonAction::runFallDownAction(_layout.get(), t, loom::Vec2(0, kPanelDrop));
    MusicMgr::getInstance()->playMusic(_kind == KindBuyProp ? SoundFallIn : SoundTipsEffect);
}

bool BuyPropLayer::buildBuyDialog() {
    _layout = loom::ui::LayoutReader::widgetFromJsonFile(kBuyLayout);
    if (!_layout) return false;
    addPanel(_layout.get(), kBuyPanel, kBuyPanelWidth, kBuyPanelHeight, 510);

    // Picture and name are children of the frame, so their positions count from its lower left
    // corner. Without the frame both are left out and the dialog still opens.
    if (loom::ui::Widget* frame = find(_layout.get(), "propImageBg")) {
        const loom::Size size = frame->getContentSize();
        const loom::Vec2 centre(size.width / 2, size.height / 2);
        if (auto* image = loom::ui::ImageView::create("common/game_dj_dj" + std::to_string(_propId) + ".png")) {
            image->setPosition(centre);
            frame->addChild(image);
        }
        if (auto* name = loom::ui::TextBMFont::create(XmlDataMgr::getInstance()->getPropName(_propId), kNameFont)) {
            name->setName("propName");
            name->setPosition(centre + kNameOffset);
            frame->addChild(name);
        }
    }
    wireButton("increaseButton", kTagIncrease);
    wireButton("decreaseButton", kTagDecrease);
    wireButton("BuyButton", kTagBuy);
    wireButton("closeButton", kTagClose);
    updateLabels();
    // Refreshes the labels whenever kChangeProp is posted; buy does not do so itself. The callback
    // holds a bare this, so the destructor has to take the observer out again.
    loom::NotificationCenter::getInstance().addObserver(
        this, [this](loom::Ref*) { updateLabels(); }, UserInfo::kChangeProp);
    return true;
}

bool BuyPropLayer::buildNotice() {
    _layout = loom::ui::LayoutReader::widgetFromJsonFile(kNoticeLayout);
    if (!_layout) return false;
    addPanel(_layout.get(), kNoticePanel, kNoticePanelWidth, kNoticePanelHeight, 490);
    // The inner find may give null and the outer one passes it on, so a layout without these
    // widgets just keeps its own title.
    if (auto* title = dynamic_cast<loom::ui::ImageView*>(find(find(_layout.get(), "bgImage"), "titleImage")))
        title->loadTexture(kNoCoinsTitle);
    if (auto* message = dynamic_cast<loom::ui::Text*>(find(_layout.get(), "message"))) message->setText(kNoCoinsMessage);
    wireButton("CloseButton", kTagNoticeClose);
    return true;
}

void BuyPropLayer::wireButton(const std::string& name, int tag) {
    loom::ui::Widget* button = find(_layout.get(), name);
    if (!button) {
        loom::log("BuyPropLayer: the layout has no widget %s", name.c_str());
        return;
    }
    // The tag is what buyPropTouchEvent switches on, so it has to be unique among the dialog's
    // buttons.
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this](loom::Ref* sender, loom::ui::TouchEventType type) { buyPropTouchEvent(sender, type); });
}

void BuyPropLayer::updateLabels() {
    setAtlas(_layout.get(), "totalLabel", _quantity);
    setAtlas(_layout.get(), "priceLabel", _quantity * UserInfo::getPropPrice(_propId));
    setAtlas(_layout.get(), "diamonLabel", UserInfo::getInstance()->getPropNum(UserInfo::PropCoin));
}

void BuyPropLayer::buyPropTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    // A dialog on its way out takes no more orders.
    if (type != loom::ui::TouchEventType::Ended || !button || _leaving) return;
    switch (button->getTag()) {
    case kTagIncrease: changeQuantity(1); break;
    case kTagDecrease: changeQuantity(-1); break;
    case kTagBuy: buy(); break;
    case kTagClose:
    case kTagNoticeClose: leave(kAppearTime); break;
    default: break;
    }
}

// Never below one; the faster regeneration is bought once.
void BuyPropLayer::changeQuantity(int delta) {
    if (_propId == UserInfo::PropRestoreSpeed) return;
    // Minus at a quantity of one gives max(1, 0) = 1, so an order cannot fall to zero.
    _quantity = std::max(1, _quantity + delta);
    updateLabels();
}

void BuyPropLayer::buy() {
    if (!UserInfo::getInstance()->exchangeProp(_propId, _quantity)) {
        // The notice is a child of the leaving dialog and goes when it goes, so the slower
        // kRefusedLeaveTime is what gives the player time to read it.
        if (BuyPropLayer* notice = create(KindNoCoins, _propId)) addChild(notice);
        leave(kRefusedLeaveTime);
        return;
    }
    if (loom::Scene* scene = loom::Director::getInstance().getRunningScene()) {
        if (auto* bought = loom::ui::ImageView::create(kBoughtPicture)) {
            // Hung on the scene rather than on the dialog, so the picture can play to its end even
            // when the dialog closes first.
            scene->addChild(bought, kBoughtZ);
            CommonAction::showTipsAction(bought, kBoughtHold, kBoughtFade);
        }
    }
    MusicMgr::getInstance()->playMusic(SoundTipsEffect);
    // In a level the player goes back to the board; on the menus they may buy more.
    if (SceneMgr::getInstance()->getCurrentSceneType() == ScenePlayGame) leave(kAppearTime);
}

void BuyPropLayer::leave(float t) {
    // Set before the exit starts, so a second tap on close or buy during the exit animation is
    // ignored.
    _leaving = true;
    layerDisappear(t);
}
