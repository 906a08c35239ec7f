#pragma once
// A line (or lines) of TrueType text. The widget is as large as its text unless a text area
// is set.
#include "render/Label.h"
#include "ui/Widget.h"

namespace loom::ui {

class Text : public Widget {
public:
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    bool init() override;

    void setText(const std::string& text);
    void setString(const std::string& text) { setText(text); }
    const std::string& getStringValue() const { return _label->getString(); }
    const std::string& getString() const { return getStringValue(); }
    void setFontName(const std::string& ttf);
    const std::string& getFontName() const { return _font; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextHorizontalAlignment(TextHAlignment align);
    void setTextVerticalAlignment(TextVAlignment align);
    // A fixed box the text wraps in; (0, 0) lets the widget follow the text.
    void setTextAreaSize(const Size& size);
    void setTextColor(Color4B color) { _label->setTextColor(color); }
    Label* getLabel() const { return _label.get(); }

private:
    void fitToLabel();

    RefPtr<Label> _label;
    std::string _font = kDefaultFont;
    float _fontSize = 20;
    Size _area;
};

} // namespace loom::ui
