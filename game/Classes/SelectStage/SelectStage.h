#pragma once
// The stage map scene, between the title and a level. Over the scrolling map of stage buttons
// (SelectStageLayer) it shows the player's power with the time to the next unit, the coins,
// and floating buttons for the settings, the bag, the shop, the daily sign-in, a rewarded
// video and, after a social login, sharing. It ticks the profile's power regeneration once a
// second. Starting a level from a stage's info dialog flies a power unit from the counter to
// the dialog's start button before the level loads.
//
// Dialogs that open over the map reach it through selectStageLayer and add themselves to it.
#include "core/Geometry.h"
#include "core/Scene.h"
#include "ui/Button.h"
#include "ui/TextAtlas.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

class SelectStageLayer;

class SelectStage : public loom::ui::TouchGroup {
public:
    static constexpr const char* kLayout = "main/mainUI_1.json";
    static constexpr const char* kSceneName = "SelectStage";
    static constexpr int kUiZ = 1;
    static constexpr int kUiTouchPriority = -1;

    // Button tags, and the z-order of the dialog each opens.
    static constexpr int kTagSetting = 999;
    static constexpr int kTagBag = 1004;
    static constexpr int kTagShop = 910;
    static constexpr int kTagSign = 1003;
    static constexpr int kTagVideo = 121822;
    static constexpr int kTagShare = 121823;
    static constexpr int kTagPower = 1006;
    static constexpr int kTagCoins = 1008;
    static constexpr int kSettingZ = 101;
    static constexpr int kBagZ = 102;
    static constexpr int kSignZ = 103;
    static constexpr int kMarketZ = 3;
    static constexpr int kPowerZ = 3;

    static constexpr const char* kShareButtonImage = "main/btnshart.png";
    static constexpr float kShareBelowSign = 200;
    static constexpr const char* kVideoShine = "main/AImg/shine1.png";

    // The time to the next power unit: "mm/ss", the atlas's first glyph being the separator.
    static constexpr const char* kTimerAtlas = "Image/NumLabel/PowerTimeLabel.png";
    static constexpr int kTimerGlyphWidth = 21;
    static constexpr int kTimerGlyphHeight = 28;
    static constexpr loom::Vec2 kTimerPlace{118, 1220};
    static constexpr float kTickInterval = 1.0f;

    // The power unit's flight to the start button.
    static constexpr const char* kPowerIcon = "main/xg_lich.png";
    static constexpr const char* kLifeIcon = "main/xg_life.png";
    static constexpr loom::Vec2 kPowerIconStart{120, 1200};
    static constexpr loom::Vec2 kLifeIconStart{360, 1230};
    static constexpr int kFlightZ = 1000;
    static constexpr float kFlightTime = 0.8f;
    static constexpr float kAfterFlightDelay = 0.8f;
    static constexpr int kFlightTrail = 3;  // particle effects
    static constexpr int kFlightBurst = 2;

    // The key-value store's flag that the sign-in dialog opened by itself on a day.
    static std::string signKey(int year, int month, int day);

    // A new scene holding one stage map; null (with one assertion log line) when it cannot be built.
    static loom::Scene* scene();
    static SelectStage* create();
    bool init() override;
    ~SelectStage() override;

    // The live stage map, null while none exists.
    static SelectStage* selectStageLayer;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Observers of "CandyUpdatePower" and "CandyChangeProp".
    void updatePowerMsg(loom::Ref* obj);
    void updatePropMsg(loom::Ref* obj);
    // Once a second: the full-power mark, and the time to the next unit (hidden when full).
    void updatePowerLable(float dt);
    void updateTimingLable(float dt);

    // The power unit's flight to `target` (coordinates of the stage info dialog, which covers
    // the screen), then `done`.
    void displayConsumeAction(loom::Vec2 target, std::function<void()> done);
    void consumeImgReachTarget(loom::Node* node);

    // Tells the host once per program run that the player is on the map.
    static void sendOnlineCheck();
    // Today's local date and time, from the profile's clock.
    void getLocationTime();
    void keyBackClicked();
    void selectStageTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);

    // What the tests look at.
    loom::ui::TouchGroup* getUiLayer() const { return _uiLayer; }
    loom::ui::Widget* getLayout() const { return _layout; }
    SelectStageLayer* getStageLayer() const { return _stageLayer; }
    loom::ui::TextAtlas* getTimingLabel() const { return _timingLabel; }
    loom::ui::Button* getShareButton() const { return _shareButton; }
    loom::ui::Widget* getWidget(const std::string& name) const;

private:
    bool initStageScene();
    void wireButtons();
    void createShareButton(loom::ui::Widget* signButton);
    void createTimingLable();
    void initStageLevel();
    void openSignInOncePerDay();
    void addDialog(loom::Node* dialog, int z);

    // All children: the layer owns them.
    loom::ui::TouchGroup* _uiLayer = nullptr;
    loom::ui::Widget* _layout = nullptr;
    loom::ui::TextAtlas* _powerNum = nullptr;
    loom::ui::Widget* _powerOver = nullptr;
    loom::ui::TextAtlas* _coinNum = nullptr;
    loom::ui::TextAtlas* _timingLabel = nullptr;
    loom::ui::Button* _shareButton = nullptr;
    SelectStageLayer* _stageLayer = nullptr;

    int _year = 0, _month = 0, _day = 0, _hour = 0, _minute = 0, _second = 0;
};
