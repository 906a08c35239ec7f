#pragma once
// The small purchase dialog of one booster, and its "not enough coins" notice.
//
// Kind 2 (KindBuyProp) shows the booster, its name, a quantity with plus and minus, the total
// price and the coin balance; its buy button pays with coins (UserInfo::exchangeProp). Too few
// coins open the notice (kind 1, KindNoCoins) over it and the dialog leaves; a purchase shows a
// short "enjoy" picture and, in the play scene, closes the dialog, elsewhere it stays for more.
//
// Both kinds are laid out for a 720 x 960 design and kept centred on any screen height.
#include "Common/BaseLayer.h"
#include "core/RefPtr.h"
#include "ui/Widget.h"

#include <string>

class BuyPropLayer : public BaseLayer {
public:
    enum Kind : int { KindNoCoins = 1, KindBuyProp = 2 };

    static constexpr int kTouchPriority = -102;
    static constexpr float kAppearTime = 0.5f;
    // Too few coins: the dialog leaves slowly, under the notice it has opened.
    static constexpr float kRefusedLeaveTime = 2.0f;

    static constexpr const char* kBuyLayout = "buyPropInfoUI_1.json";
    static constexpr const char* kNoticeLayout = "buyScucessUI_1.json";
    static constexpr const char* kBuyPanel = "common/tck_9g2.png";
    static constexpr const char* kNoticePanel = "common/sign_bg.png";
    static constexpr float kBuyPanelWidth = 670, kBuyPanelHeight = 500;
    static constexpr float kNoticePanelWidth = 620, kNoticePanelHeight = 335;
    static constexpr const char* kNoCoinsTitle = "buyScucess/tsk_wz2.png";
    static constexpr const char* kBoughtPicture = "buyPropInfo/ExchangeScucess.png";
    static constexpr const char* kNameFont = "fonts/HanZi/BuyPropInfo/font.fnt";
    static constexpr float kBoughtHold = 0.8f, kBoughtFade = 0.5f;
    static constexpr int kBoughtZ = 100;
    // The design height the layouts are made for.
    static constexpr float kLayoutHeight = 960;

    static constexpr int kTagClose = 7001;
    static constexpr int kTagNoticeClose = 7002;
    static constexpr int kTagIncrease = 7003;
    static constexpr int kTagDecrease = 7004;
    static constexpr int kTagBuy = 7005;
    // The tag of the dialog in the scene (dispayBuyPropInfo) and z-order.
    static constexpr int kSceneTag = 7006;
    static constexpr int kSceneZ = 10;

    // The newest purchase dialog or notice, null while none is.
    static BuyPropLayer* buyPropLayer;

    static BuyPropLayer* create(int kind, int propId);
    // Opens a purchase dialog of the item over the current scene: the title scene itself, the
    // stage map's layer, or the play scene's root layer. Null in any other scene.
    static BuyPropLayer* dispayBuyPropInfo(int propId);
    // Where the shop's dialogs go in the current scene: the node, or null outside the title,
    // the stage map and the play scene.
    static loom::Node* currentSceneHost();

    BuyPropLayer();
    using BaseLayer::init;
    bool init(int kind, int propId);

    void layerAppear(float t);
    void buyPropTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    // The quantity, the total price and the coin balance as they are now.
    void updateLabels();

    // --- what tests look at ---
    int getKind() const { return _kind; }
    int getPropId() const { return _propId; }
    int getQuantity() const { return _quantity; }
    bool isLeaving() const { return _leaving; }
    loom::ui::Widget* getLayout() const { return _layout.get(); }

protected:
    ~BuyPropLayer() override;

private:
    bool buildBuyDialog();
    bool buildNotice();
    void wireButton(const std::string& name, int tag);
    void changeQuantity(int delta);
    void buy();
    void leave(float t);

    int _kind = KindBuyProp;
    int _propId = 0;
    int _quantity = 1;
    bool _leaving = false;
    loom::RefPtr<loom::ui::Widget> _layout;
};
