/*
 * Draws a progress bar with one sprite whose texture rectangle is cut to the covered share of the
 * picture. The setters store their value and end in refresh, which works the sprite's state out
 * anew from the frame, percentage, direction and content size. init has to come first, as it makes
 * the sprite that refresh uses.
 */
#include "ui/LoadingBar.h"

#include "ui/Picture.h"

#include <algorithm>

namespace loom::ui {

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(image);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    Widget::init();
    _bar = Sprite::create();
    addChild(_bar, kDecorZ);
    return true;
}

void LoadingBar::loadTexture(const std::string& name) {
    _name = name;
    _frame = Picture::frameFor(name);
    if (_frame) {
        _bar->setSpriteFrame(_frame);
        setContentSize(_frame->getRect().size);  // calls refresh
    } else {
        // Without a frame, refresh hides the sprite; the widget keeps its former size.
        _bar->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        refresh();
    }
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
    refresh();
}

void LoadingBar::setDirection(LoadingBarDirection direction) {
    _direction = direction;
    refresh();
}

void LoadingBar::refresh() {
    if (!_frame || _percent <= 0) {
        _bar->setVisible(false);
        return;
    }
    const Rect full = _frame->getRect();
    const float shown = full.size.width * _percent / 100.0f;
    const bool fromLeft = _direction == LoadingBarDirection::Left;
    // Growing from the right shows the picture's right end: with origin 10, width 200 and 25
    // percent, shown is 50 and x is 160.
    const float x = fromLeft ? full.origin.x : full.origin.x + full.size.width - shown;
    _bar->setSpriteFrame(_frame);
    _bar->setTextureRect(Rect(x, full.origin.y, shown, full.size.height));
    _bar->setVisible(true);
    _bar->setAnchorPoint({fromLeft ? 0.0f : 1.0f, 0.5f});
    // The sprite is pinned to the edge it grows from, so that edge stays put as the width changes.
    _bar->setPosition(fromLeft ? 0.0f : _contentSize.width, _contentSize.height / 2);
    // A bar given another size than its picture's is stretched to it.
    _bar->setScaleX(full.size.width > 0 ? _contentSize.width / full.size.width : 1.0f);
    _bar->setScaleY(full.size.height > 0 ? _contentSize.height / full.size.height : 1.0f);
}

} // namespace loom::ui
