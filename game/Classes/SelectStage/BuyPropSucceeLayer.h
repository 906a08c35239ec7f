#pragma once
// The "thank you" panel of a gift code the host accepted ("CandBuySuccee"). The shop makes it,
// hidden, in the current scene when it opens and takes it away when it closes (a panel whose
// shop went another way leaves at the next grant); each grant while the shop is open drops the
// panel in over a veil and lifts it away again a moment later. It has no buttons.
#include "core/RefPtr.h"
#include "render/LayerColor.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

class BuyPropSucceeLayer : public loom::ui::TouchGroup {
public:
    static constexpr const char* kLayout = "buyScucessUI_1.json";
    static constexpr const char* kPanel = "common/sign_bg.png";
    static constexpr const char* kGranted = "CandBuySuccee";
    static constexpr int kTouchPriority = -102;
    static constexpr float kDrop = 1000;
    static constexpr uint8_t kVeilOpacity = 128;
    static constexpr float kAppearTime = 0.5f;
    // From the panel's appearance to the start of its rise, and the rise itself.
    static constexpr float kShowTime = 0.7f;
    static constexpr float kLeaveTime = 0.7f;
    // Its tag in the scene, and z-orders in the title or map scene and in the play scene.
    static constexpr int kSceneTag = 7006;
    static constexpr int kSceneZ = 10;
    static constexpr int kPlaySceneZ = 20;

    static BuyPropSucceeLayer* create();
    bool init() override;
    // Swallows touches while it is shown (it takes none while hidden).
    bool onTouchBegan(const loom::Touch& touch) override;

    // Drops in over t, then after kShowTime rises away and hides.
    void layerAppear(float t);
    void layerDisappear(float t);

    loom::ui::Widget* getLayout() const { return _layout.get(); }
    loom::LayerColor* getGrayLayer() const { return _grayLayer.get(); }

protected:
    ~BuyPropSucceeLayer() override;

private:
    void onGranted();

    loom::RefPtr<loom::ui::Widget> _layout;
    loom::RefPtr<loom::LayerColor> _grayLayer;
    loom::Vec2 _home;  // the layout's place on screen while shown
};
