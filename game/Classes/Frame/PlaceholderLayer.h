#pragma once
// PLACEHOLDER screen body, shared by the stand-in scenes (the social login screen and the
// title) until each gets its real layer; the play scene has its own. It shows a
// title in the middle of the screen, moves on along the scene flow when tapped, optionally
// answers the back key, and runs the scene manager's per-frame work first in its update as
// every scene must.
#include "core/Scene.h"
#include "render/Label.h"
#include "render/Layer.h"

#include <functional>
#include <string>

class PlaceholderLayer : public loom::Layer {
public:
    using Step = std::function<void()>;

    // onBack may be empty: the back key is then ignored.
    static PlaceholderLayer* create(const std::string& title, Step onTap, Step onBack = {});
    using Layer::init;
    bool init(const std::string& title, Step onTap, Step onBack);

    const std::string& getTitle() const { return _title; }
    loom::Label* getTitleLabel() const { return _label; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // A placeholder scene: a new scene holding one placeholder layer.
    static loom::Scene* scene(const std::string& title, Step onTap, Step onBack = {});

private:
    std::string _title;
    loom::Label* _label = nullptr;  // a child: the layer owns it
    Step _onTap;
    Step _onBack;
};
