#include "Frame/LoadRes.h"

#include "Frame/SceneMgr.h"
#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyScoreLabel.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "core/Director.h"
#include "render/FontCache.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace {
constexpr const char* kStageMaps[] = {
    "main/game_map1.jpg",
    "main/game_map2.jpg",
    "main/game_map3.jpg",
    "main/game_map4.jpg",
};
} // namespace

// Call this after the loading screen's purge of unused textures (frame 2, with the preload in
// frame 3): what is loaded here has no user yet.
void LoadRes::initNewRes() {
    switch (SceneMgr::getInstance()->getNextSceneType()) {
    case SceneSelectStage: initStageRes(); break;
    case ScenePlayGame: initPlayGameRes(); break;
    default: break;
    }
}

void LoadRes::initStageRes() {
    for (const char* map : kStageMaps) loom::TextureCache::getInstance().addImage(map);
}

void LoadRes::initPlayGameRes() {
    ParticleMgr* particles = ParticleMgr::getInstance();
    // The emitters are read now, not when an effect first shows in the middle of a move;
    // headless without a picture nothing shows them, and each is read when first made.
    const loom::Renderer* renderer = loom::Director::getInstance().getRenderer();
    if (renderer && renderer->drawsPixels()) particles->readAllTemplates();
    loom::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kCandySheet);
    initPlayEffectRes();
}

void LoadRes::initPlayEffectRes() {
    auto& textures = loom::TextureCache::getInstance();
    for (const std::string& picture : CandyEffectLayer::preloadPictures()) textures.addImage(picture);
    for (const std::string& picture : CandyUiLayer::preloadPictures()) textures.addImage(picture);
    for (const std::string& font : CandyScoreLabel::fonts()) loom::FontCache::getInstance().preloadBMFont(font);
    // Decoded and handed to the renderer now, in the loading screen's frame, rather than on
    // their first draw in the middle of a move. Headless without a picture nothing draws, and
    // nothing is decoded.
    if (loom::Renderer* renderer = loom::Director::getInstance().getRenderer()) textures.prepareAll(*renderer);
}
