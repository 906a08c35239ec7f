#pragma once
// The settings dialog, opened from the stage map: two check boxes bound to the profile's sound
// switches (background music, sound effects) and a close button. Like the other dialogs it
// drops in over a dark veil and takes every touch while it is shown.
//
// A switch reaches the profile (which saves it) at once; the music box also starts or stops
// the music of the screen behind the dialog.
#include "core/RefPtr.h"
#include "render/LayerColor.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

class SettingLayer : public loom::ui::TouchGroup {
public:
    static constexpr const char* kLayout = "setUI_1.json";
    static constexpr int kTouchPriority = -2;
    static constexpr float kAppearTime = 0.5f;
    static constexpr float kDialogDrop = 1000;
    static constexpr uint8_t kVeilOpacity = 128;

    static constexpr int kTagClose = 608;
    static constexpr int kTagMusic = 601;
    static constexpr int kTagEffect = 602;

    // The open dialog, null while none is.
    static SettingLayer* settingLayer;

    static SettingLayer* create();
    SettingLayer();
    bool init() override;
    // A modal dialog: every touch stops here, whether a widget took it or not.
    bool onTouchBegan(const loom::Touch& touch) override;

    // The veil fades in and the layout drops in, over t.
    void layerAppear(float t);
    // The layout rises away and the veil fades out over t; then the dialog leaves its parent.
    void layerDisappear(float t);
    void createGrayLayer();
    void createSettingLayout();

    void settingTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    void setCheckBoxEvent(loom::Ref* sender, loom::ui::CheckBoxEventType type);
    // With `music`, starts or stops the music of the screen behind by the music switch; then
    // the boxes show both switches.
    void updateSoundState(bool music);

    // --- what tests look at ---
    loom::ui::Widget* getLayout() const { return _layout.get(); }
    loom::LayerColor* getGrayLayer() const { return _grayLayer.get(); }
    loom::ui::CheckBox* getMusicCheckBox() const { return _musicBox.get(); }
    loom::ui::CheckBox* getEffectCheckBox() const { return _effectBox.get(); }
    float getAppearTime() const { return _appearTime; }
    float getDisappearTime() const { return _disappearTime; }

protected:
    ~SettingLayer() override;

private:
    float _appearTime = 0;
    float _disappearTime = 0;
    loom::RefPtr<loom::LayerColor> _grayLayer;
    loom::RefPtr<loom::ui::Widget> _layout;
    loom::RefPtr<loom::ui::CheckBox> _musicBox;
    loom::RefPtr<loom::ui::CheckBox> _effectBox;
    loom::RefPtr<loom::ui::ImageView> _background;
};
