#pragma once
// One picture a widget draws (a button's normal look, a bar, a background): a sprite, or a
// nine-part sprite when scale-9 is on, kept as a child of the widget below everything else and
// stretched over a given size. Names are sprite-frame names when the frame cache knows them,
// else file paths; a picture that cannot be found leaves the slot empty (one log line).
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "render/SpriteFrame.h"

#include <string>

namespace loom {
class Node;
}

namespace loom::ui {

class Picture {
public:
    // The frame behind a name; null for "" (no log) or a missing picture (one log line).
    static SpriteFrame* frameFor(const std::string& name);

    // Where the picture lives: its owner and its z-order there.
    void attach(Node* owner, int z);
    // Shows the named picture; false when missing (the slot is then empty).
    bool load(const std::string& name);
    void setFrame(SpriteFrame* frame);
    void setScale9(bool on, const Rect& capInsets);
    bool isScale9() const { return _scale9; }
    // Stretches the picture over this rectangle of the owner (the owner's content area).
    void fit(const Size& size);
    void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    bool hasPicture() const { return _frame != nullptr; }
    const std::string& getName() const { return _name; }
    SpriteFrame* getFrame() const { return _frame.get(); }
    // The picture's own size (the untrimmed frame), zero when empty.
    Size getNaturalSize() const;
    Node* getNode() const { return _node.get(); }

private:
    void rebuild();

    Node* _owner = nullptr;  // not owned: the owner owns this slot
    int _z = 0;
    std::string _name;
    RefPtr<SpriteFrame> _frame;
    RefPtr<Node> _node;
    bool _scale9 = false;
    Rect _capInsets;
    Size _size;
    bool _visible = true;
};

} // namespace loom::ui
