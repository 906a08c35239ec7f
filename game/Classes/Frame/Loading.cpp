#include "Frame/Loading.h"

#include "Frame/GameSeed.h"
#include "Frame/LoadRes.h"
#include "Frame/SceneMgr.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "ui/LayoutReader.h"

namespace {
constexpr loom::Color4B kBackground{238, 164, 36, 255};
constexpr const char* kLayout = "loadingUI_1.json";
} // namespace

loom::Scene* Loading::scene() {
    loom::log("Loading scene");
    loom::Scene* scene = loom::Scene::create();
    Loading* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

Loading* Loading::create() { return loom::createAutoreleased<Loading>(); }

bool Loading::init() {
    if (!initWithColor(kBackground)) return false;
    addLayout();
    GameSeed::getInstance().reseed();
    _frames = 0;
    return true;
}

void Loading::addLayout() {
    // A missing layout is logged by the reader; the colour alone still is a loading screen.
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (layout) addChild(layout);
}

void Loading::onEnter() {
    LayerColor::onEnter();
    scheduleUpdate();
}

void Loading::onExit() {
    unscheduleUpdate();
    LayerColor::onExit();
}

void Loading::update(float dt) {
    SceneMgr::getInstance()->update(dt);
    ++_frames;
    if (_frames == kPurgeFrame) {
        loom::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        loom::TextureCache::getInstance().removeUnusedTextures();
    } else if (_frames == kPreloadFrame) {
        LoadRes::initNewRes();
    } else if (_frames >= kSwitchFrame) {
        switchToNextScene();
    }
}

void Loading::switchToNextScene() {
    SceneMgr* mgr = SceneMgr::getInstance();
    // Once the switch is asked for, the manager's current scene is the new one while this
    // scene may still get a frame: the check makes the switch happen once.
    if (_switchFailed || loom::Director::getInstance().getRunningScene() != mgr->getCurrentScene()) return;
    if (!mgr->changeSceneType(mgr->getNextSceneType(), false)) {
        loom::log("Loading: the next scene (%d) could not be shown", static_cast<int>(mgr->getNextSceneType()));
        _switchFailed = true;
    }
}
