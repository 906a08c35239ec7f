#pragma once
// The base of the game's modal dialogs. While shown, a dialog dims the screen behind it with
// a dark veil and swallows every touch, so nothing below it reacts; its panels drop in from
// above and, on closing, rise away while the veil fades out and the dialog removes itself.
//
// A derived dialog calls BaseLayer::init, builds its layout, sets its main (and perhaps
// second) panel, and ends its own init with layerAppear(0.5); its close button calls
// layerDisappear(0.5).
#include "core/RefPtr.h"
#include "render/LayerColor.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <string>

class BaseLayer : public loom::ui::TouchGroup {
public:
    // Dialogs hear touches before the screens under them.
    static constexpr int kTouchPriority = -100;
    // How far above their place the panels start and where they leave to.
    static constexpr float kPanelDrop = 1000;
    static constexpr uint8_t kVeilOpacity = 128;

    bool init() override;
    // Hands the touch to the widgets, then claims it whatever they did.
    bool onTouchBegan(const loom::Touch& touch) override;

    // Veil fades in, panels drop in, both over t.
    void layerAppear(float t);
    // Panels rise away and the veil fades out over t; then the dialog leaves its parent.
    void layerDisappear(float t);
    // The veil: black, transparent at first, fading to half opacity over the appear time,
    // behind everything else of the dialog.
    void createGrayLayer();

    // Reads a dialog's layout, centres it on the screen and makes it the main panel; null (and
    // nothing added) when the file cannot be read.
    loom::ui::Widget* addCentredLayout(const std::string& file);

    void setMainPanel(loom::ui::Widget* panel) { _mainPanel = panel; }
    void setSecondPanel(loom::ui::Widget* panel) { _secondPanel = panel; }
    loom::ui::Widget* getMainPanel() const { return _mainPanel.get(); }
    loom::ui::Widget* getSecondPanel() const { return _secondPanel.get(); }
    loom::LayerColor* getGrayLayer() const { return _grayLayer.get(); }
    float getAppearTime() const { return _appearTime; }
    float getDisappearTime() const { return _disappearTime; }

protected:
    float _appearTime = 0;
    float _disappearTime = 0;
    loom::RefPtr<loom::ui::Widget> _mainPanel;
    loom::RefPtr<loom::ui::Widget> _secondPanel;
    loom::RefPtr<loom::LayerColor> _grayLayer;
};
