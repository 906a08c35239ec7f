#pragma once
// Text drawn with a bitmap font (.fnt). The widget is as large as its text.
#include "render/Label.h"
#include "ui/Widget.h"

namespace loom::ui {

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _fntFile; }
    void setText(const std::string& text);
    void setString(const std::string& text) { setText(text); }
    const std::string& getStringValue() const { return _label->getString(); }
    const std::string& getString() const { return getStringValue(); }
    Label* getLabel() const { return _label.get(); }

private:
    void fitToLabel();
    RefPtr<Label> _label;
    std::string _fntFile;
};

} // namespace loom::ui
