/*
 * Ties the life of the board manager to the play layer's time on stage and drives the board from
 * the layer's frame update. The level is passed through a static of CandyManager, so setLevel has
 * to come before the scene is entered, when onEnter starts the game. addBg may be called again: it
 * replaces the earlier background.
 */
#include "PlayGame/PlayGame.h"

#include "Platform/UmengSdk.h"

#include "Frame/SceneMgr.h"
#include "PlayGame/CandyBgGrid.h"
#include "PlayGame/CandyLayer/CandyKeyLayer.h"
#include "PlayGame/CandyManager.h"
#include "core/Ref.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"

void PlayGame::setLevel(int level) { CandyManager::currentLevel = level; }

int PlayGame::getLevel() { return CandyManager::currentLevel; }

loom::Scene* PlayGame::scene() {
    loom::Scene* scene = loom::Scene::create();
    PlayGame* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

PlayGame* PlayGame::create() { return loom::createAutoreleased<PlayGame>(); }

bool PlayGame::init() {
    if (!loom::Layer::init()) return false;
    gridInBackground = false;
    // The keyboard's way into the board, the HUD and the dialogs, over all of them.
    if (CandyKeyLayer* keys = CandyKeyLayer::create()) addChild(keys, CandyKeyLayer::kZ, kKeyLayerTag);
    return true;
}

void PlayGame::onEnter() {
    loom::Layer::onEnter();
    scheduleUpdate();
    UmengSdk::beginScene("PlayGame");
    // Set before startCandyGame, so that code run by the start can already find its layer here.
    CandyManager::currentLayer = this;
    CandyManager::getInstance()->startCandyGame();
}

void PlayGame::onExit() {
    unscheduleUpdate();
    UmengSdk::endScene("PlayGame");
    CandyManager::purgeInstance();
    // Cleared after the purge, and only if it still names this layer: another play layer that has
    // entered meanwhile keeps its pointer.
    if (CandyManager::currentLayer == this) CandyManager::currentLayer = nullptr;
    loom::Layer::onExit();
}

void PlayGame::update(float dt) {
    SceneMgr::getInstance()->update(dt);
    // getInstance makes a manager when there is none, so the check keeps a frame without a board
    // from creating one.
    if (CandyManager::hasInstance()) CandyManager::getInstance()->updateStates(dt);
}

void PlayGame::addBg(bool gridInBg) {
    gridInBackground = gridInBg;
    removeChildByTag(kBackgroundTag);

    loom::Sprite* picture = loom::Sprite::create(kBackgroundPicture);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);

    CandyBgGrid* grid = CandyManager::hasInstance() ? CandyManager::getInstance()->candyBgGrid.get() : nullptr;
    loom::RenderTexture* target = loom::RenderTexture::create(720, 1280);
    target->begin();
    picture->visit(target->getRenderer(), loom::AffineTransform::identity());
    if (gridInBackground && grid) grid->createGridsVisit(0, 0);
    target->end();
    // A grid baked into the texture must not stand in the scene as well; one left out of it has to
    // be built separately.
    if (grid) {
        if (gridInBackground) {
            grid->removeBgGrid();
        } else {
            grid->createBgGrid();
        }
    }

    loom::Sprite* background = loom::Sprite::createWithTexture(target->getTexture());
    // The render texture comes out upside down, hence the flip.
    background->setFlippedY(true);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background, kBackgroundZ, kBackgroundTag);
}
