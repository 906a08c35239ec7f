#pragma once
// A progress bar: shows the part of its picture that the percentage covers, growing from the
// left or from the right.
#include "render/Sprite.h"
#include "ui/Widget.h"

namespace loom::ui {

enum class LoadingBarDirection { Left, Right };

class LoadingBar : public Widget {
public:
    static LoadingBar* create();
    static LoadingBar* create(const std::string& image, float percent = 0);
    bool init() override;

    void loadTexture(const std::string& name);
    const std::string& getTextureName() const { return _name; }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(LoadingBarDirection direction);
    LoadingBarDirection getDirection() const { return _direction; }

    // The sprite that draws the bar (its texture rectangle is the shown part).
    Sprite* getBarSprite() const { return _bar.get(); }

protected:
    void onSizeChanged() override { refresh(); }

private:
    void refresh();

    std::string _name;
    RefPtr<SpriteFrame> _frame;
    RefPtr<Sprite> _bar;
    float _percent = 100;
    LoadingBarDirection _direction = LoadingBarDirection::Left;
};

} // namespace loom::ui
