#pragma once
// A button: a normal, a pressed and a disabled picture (plain or nine-part), and a title.
// The pressed picture shows while the finger is down inside; a missing pressed or disabled
// picture falls back to the normal one.
#include "render/Label.h"
#include "ui/Picture.h"
#include "ui/Widget.h"

namespace loom::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const std::string& getNormalTextureName() const { return _normal.getName(); }
    const std::string& getPressedTextureName() const { return _pressed.getName(); }
    const std::string& getDisabledTextureName() const { return _disabled.getName(); }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& ttf);
    void setTitleFontSize(float size);
    void setTitleColor(Color3B color);
    Label* getTitleLabel() const { return _title.get(); }

    // Which picture is on show: 0 normal, 1 pressed, 2 disabled (for tests and tools).
    int getShownPicture() const { return _shown; }

protected:
    void onPressStateChangedToNormal() override { show(0); }
    void onPressStateChangedToPressed() override { show(1); }
    void onPressStateChangedToDisabled() override { show(2); }
    void onSizeChanged() override;

private:
    void show(int which);
    void adoptNaturalSize();
    void ensureTitle();

    Picture _normal, _pressed, _disabled;
    bool _scale9 = false;
    Rect _capInsets;
    int _shown = 0;
    RefPtr<Label> _title;
    std::string _titleFont = "fonts/DejaVuSans.ttf";
    float _titleSize = 24;
    Color3B _titleColor;
};

} // namespace loom::ui
