#pragma once
// A check box: a background (another picture while pressed) and a cross shown when selected.
// A touch released inside flips the state and reports Selected or Unselected; setting the
// state from code reports nothing.
#include "ui/Picture.h"
#include "ui/Widget.h"

#include <functional>

namespace loom::ui {

enum class CheckBoxEventType { Selected, Unselected };

class CheckBox : public Widget {
public:
    using EventCallback = std::function<void(Ref* sender, CheckBoxEventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross);
    void loadTextureBackGround(const std::string& name);
    void loadTextureBackGroundSelected(const std::string& name);
    void loadTextureFrontCross(const std::string& name);

    void setSelectedState(bool selected);
    bool getSelectedState() const { return _selected; }
    bool isSelected() const { return _selected; }
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    bool isCrossShown() const { return _cross.hasPicture() && _cross.isVisible(); }

protected:
    void onPressStateChangedToNormal() override { showBackground(false); }
    void onPressStateChangedToPressed() override { showBackground(true); }
    void onPressStateChangedToDisabled() override { showBackground(false); }
    void onSizeChanged() override;
    void releaseUpEvent(bool inside) override;

private:
    void showBackground(bool pressed);

    Picture _background, _backgroundSelected, _cross;
    bool _selected = false;
    EventCallback _eventCallback;
};

} // namespace loom::ui
