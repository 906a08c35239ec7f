#pragma once
// A picture as a widget, from a file or a sprite-frame name, plain or nine-part.
#include "ui/Picture.h"
#include "ui/Widget.h"

namespace loom::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image);
    bool init() override;

    // Takes the picture's size unless scale-9 is on and a size was given.
    void loadTexture(const std::string& name);
    const std::string& getTextureName() const { return _picture.getName(); }
    bool hasTexture() const { return _picture.hasPicture(); }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return _picture.isScale9(); }
    void setCapInsets(const Rect& insets);
    Node* getPictureNode() const { return _picture.getNode(); }

protected:
    void onSizeChanged() override { _picture.fit(_contentSize); }

private:
    Picture _picture;
    Rect _capInsets;
};

} // namespace loom::ui
