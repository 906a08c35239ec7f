#pragma once
// The title scene: a full-screen picture with one pulsing start button that leads to the stage
// map. It starts the menu music and, on the very first run of the game, switches both sound
// switches of the profile on. The back key asks the host to end the game, unless a dialog
// (a child with tag kTagDialog) is open over it.
//
// The screen comes from the scene file "cover/coverScene.json": its node kSceneNodeTag carries
// the "GUIComponent" whose layout holds the panel "Panel_14" with the widgets. The check boxes,
// the gift and the shop buttons are there but hidden; the boxes only mirror the switches.
#include "core/Action.h"
#include "core/RefPtr.h"
#include "core/Scene.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/TouchGroup.h"

class Cover : public loom::ui::TouchGroup {
public:
    static constexpr const char* kSceneFile = "cover/coverScene.json";
    static constexpr int kSceneNodeTag = 10004;
    static constexpr const char* kPanel = "Panel_14";
    static constexpr const char* kStartPicture = "cover/coverUI_1/StartButton.png";
    static constexpr const char* kBackground = "cover/coverUI_1/cover_bg.jpg";
    // The key-value store's flag of a game that has not shown its title yet.
    static constexpr const char* kFirstPlayKey = "FirstPlayGame";

    static constexpr int kTagStart = 701;
    static constexpr int kTagMusic = 601;
    static constexpr int kTagSound = 602;
    static constexpr int kTagGift = 1005;
    static constexpr int kTagShop = 910;
    // A child of the title with this tag is a dialog that the back key must not close the game under.
    static constexpr int kTagDialog = 101;

    static loom::Scene* scene();
    static Cover* create();
    // False ("Cover::init failed") when the scene file cannot be loaded.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void CoverTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    // The slower pulse of a start button that was pressed and let go outside; it is the one
    // stopButtonAction stops (the pulse the title starts with keeps running).
    void runButtonAction();
    void stopButtonAction();
    // With `music`, starts or stops the menu music by the music switch; then the boxes show
    // both switches.
    void updateSoundState(bool music);
    void keyBackClicked();

    // --- what tests look at ---
    loom::ui::Button* getStartButton() const { return _startButton.get(); }
    loom::Action* getButtonAction() const { return _buttonAction.get(); }
    loom::ui::CheckBox* getMusicCheckBox() const { return _musicBox.get(); }
    loom::ui::CheckBox* getSoundCheckBox() const { return _soundBox.get(); }

private:
    bool initCoverScene();
    // Sets up the widgets of the panel; false when the panel is missing.
    bool setUpPanel(loom::ui::Widget* panel);
    static void switchSoundOnAtFirstRun();

    loom::RefPtr<loom::ui::Button> _startButton;
    loom::RefPtr<loom::Action> _buttonAction;
    loom::RefPtr<loom::ui::CheckBox> _musicBox;
    loom::RefPtr<loom::ui::CheckBox> _soundBox;
};
