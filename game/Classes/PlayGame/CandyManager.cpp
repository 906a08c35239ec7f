/*
 * Builds, starts, steps and tears down what one level in play is made of. Asking for the manager
 * constructs it: the four layers first, then the map data, which loads the level into statics,
 * then the components that may read them. startCandyGame() attaches the layers to the scene and
 * fills the board, and updateStates() then steps the components in a fixed order, holding most of
 * them back outside the playing state. Components meet through the manager's members, so the order
 * of building, stepping and destroying decides what each of them finds there.
 */
#include "PlayGame/CandyManager.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"

#include "PlayGame/CandyBgGrid.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyChocolate.h"
#include "PlayGame/CandyElement/CandyCream.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyElement/CandyLock.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "PlayGame/PlayGame.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "render/TextureCache.h"

CandyManager* CandyManager::instance = nullptr;
// A getInstance() call made before a scene has picked a level loads level 1.
int CandyManager::currentLevel = 1;
// The defaults stay in force when the first level loaded has no record: an empty board in score
// mode with 6 colours.
int CandyManager::gameMode = ModeScore;
int CandyManager::numberOfColours = 6;
std::array<CandyCollectSlot, 3> CandyManager::collectCandy{};
loom::Layer* CandyManager::currentLayer = nullptr;
CandyManager::LifecycleWatcher CandyManager::_watcher = nullptr;

namespace {
// The manager under construction: a component that asks for the manager while it is being
// made gets the one being built instead of starting a second one (which would recurse).
CandyManager* building = nullptr;
}  // namespace

// instance is assigned after the constructor returns, so a getInstance() call made meanwhile still
// finds it null, lands here and gets building. That manager is half made: while CandyMapData is
// being constructed, for example, candyShare is still null.
CandyManager* CandyManager::makeInstance() {
    if (building) return building;
    auto* made = new CandyManager();
    instance = made;
    return made;
}

// instance is cleared after the delete, not before: a component that calls getInstance() from its
// destructor gets the dying manager, where a null instance would make it build a new one. The
// music stops even when there was no manager.
void CandyManager::purgeInstance() {
    if (instance) {
        delete instance;
        instance = nullptr;
    }
    MusicMgr::getInstance()->stopPlayBgm();
}

// The slot is filled once the constructor has returned, so a component does not find itself in the
// manager while it is being constructed. The watcher is told last and can look at the finished
// component.
template <class T, class... Args>
void CandyManager::make(std::unique_ptr<T>& slot, const char* name, Args&&... args) {
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    tell(Event::Create, name);
}

// The watcher is told first, while the component is still in its slot. reset() empties the slot
// before it runs the destructor, so a component being destroyed already reads its own slot as
// null.
template <class T>
void CandyManager::destroy(std::unique_ptr<T>& slot, const char* name) {
    tell(Event::Destroy, name);
    slot.reset();
}

CandyManager::CandyManager() {
    building = this;
    candyBaseLayer = CandyBaseLayer::create();
    tell(Event::Create, "CandyBaseLayer");
    candyUiLayer = CandyUiLayer::create();
    tell(Event::Create, "CandyUiLayer");
    candyEffectLayer = CandyEffectLayer::create();
    tell(Event::Create, "CandyEffectLayer");
    candyStatesLayer = CandyStatesLayer::create();
    tell(Event::Create, "CandyStatesLayer");
    // The components and the per-frame loop use the four layers without asking: they exist
    // from here until the manager goes.
    LOOM_ASSERT(candyBaseLayer && candyUiLayer && candyEffectLayer && candyStatesLayer,
                "the play scene's layers could not be made");

    // The map loads the level: everything made after it sees the new level's statics.
    make(candyMapData, "CandyMapData");

    make(candyDispel, "CandyDispel");
    make(candyCorrectMap, "CandyCorrectMap");
    make(candyCombination, "CandyCombination");
    make(candyScore, "CandyScore");
    make(candySpecialManager, "CandySpecialManager");
    make(candyBgGrid, "CandyBgGrid");
    make(candyMove, "CandyMove");
    make(candyPlace, "CandyPlace");
    make(candyJelly, "CandyJelly");
    make(candyCream, "CandyCream");
    make(candyLock, "CandyLock");
    make(candyIngredients, "CandyIngredients");
    make(candyLicorices, "CandyLicorices");
    make(candyChocolate, "CandyChocolate");
    make(candyExplosions, "CandyExplosions");
    make(candyShare, "CandyShare");
    // The state machine reports the level start to the analytics service.
    make(candyStatesMgr, "CandyStatesMgr");
    // Left set, this would outlive the manager: after a purge, makeInstance() would return the
    // deleted object instead of making a new one.
    building = nullptr;
}

// The resets are written out because members left to themselves would go in reverse order of
// declaration. Here they go in the order they were made, except that the map data outlives the
// five components above it. The layers go last, so a component's destructor can still reach them,
// but it finds null in the slots reset before its own.
CandyManager::~CandyManager() {
    destroy(candyDispel, "CandyDispel");
    destroy(candyCorrectMap, "CandyCorrectMap");
    destroy(candyCombination, "CandyCombination");
    destroy(candyScore, "CandyScore");
    destroy(candySpecialManager, "CandySpecialManager");
    destroy(candyMapData, "CandyMapData");
    destroy(candyBgGrid, "CandyBgGrid");
    destroy(candyMove, "CandyMove");
    destroy(candyPlace, "CandyPlace");
    destroy(candyJelly, "CandyJelly");
    destroy(candyCream, "CandyCream");
    destroy(candyLock, "CandyLock");
    destroy(candyIngredients, "CandyIngredients");
    destroy(candyLicorices, "CandyLicorices");
    destroy(candyChocolate, "CandyChocolate");
    destroy(candyExplosions, "CandyExplosions");
    destroy(candyShare, "CandyShare");
    destroy(candyStatesMgr, "CandyStatesMgr");
    tell(Event::Destroy, "CandyBaseLayer");
    candyBaseLayer.reset();
    tell(Event::Destroy, "CandyUiLayer");
    candyUiLayer.reset();
    tell(Event::Destroy, "CandyEffectLayer");
    candyEffectLayer.reset();
    tell(Event::Destroy, "CandyStatesLayer");
    candyStatesLayer.reset();
}

// Without a currentLayer the four layers stay unattached, yet the board is built all the same. A
// currentLayer that is not a PlayGame gets the layers but no addBg() call.
void CandyManager::startCandyGame() {
    candyShare->initPos();
    if (currentLayer) {
        currentLayer->addChild(candyBaseLayer.get(), 2);
        currentLayer->addChild(candyUiLayer.get(), 0);
        currentLayer->addChild(candyEffectLayer.get(), 3);
        currentLayer->addChild(candyStatesLayer.get(), 8);
        if (auto* play = dynamic_cast<PlayGame*>(currentLayer)) play->addBg(false);
    }
    // Seeding comes before the create calls, so a random draw made in one of them already follows
    // the new seed.
    candyShare->setCandyRandomSeed();
    candyIngredients->createIngredientsWithMapData();
    candyIngredients->createExitWithMapData();
    candyExplosions->createExplosionsWithMapData();
    candyLicorices->createLicoricesWithMapData();
    candyChocolate->createChocolatesWithMapData();
    candyJelly->createCandyJellys();
    candyLock->createLocksWithMapData();
    candyPlace->createPortalsLogos();
    candyCream->createCreamsWithMapData();
    // The candies come after the other board elements, so this step runs once their create calls
    // are done. The level load has already replaced a colour count of 0 by 6.
    candyCorrectMap->createCandyWithMapData(numberOfColours);
    candyStatesMgr->initCandyState();
    UserInfo::getInstance()->takePropEffect();
    MusicMgr::getInstance()->playBgm(true);
    // The pictures the scene was built with (the HUD's score bar, first drawn with the first
    // points, among them) are decoded and handed to the renderer before its first frame
    // rather than in the middle of a move. Headless without a picture this does nothing.
    if (loom::Renderer* renderer = loom::Director::getInstance().getRenderer())
        loom::TextureCache::getInstance().prepareAll(*renderer);
}

// The order counts, since a step works on what the steps before it left in the same frame. The
// watcher hears a step's name just before the step runs.
void CandyManager::updateStates(float dt) {
    tell(Event::Update, "CandyMove::updateCandyMove");
    candyMove->updateCandyMove();
    tell(Event::Update, "CandyStatesMgr::updateCandyState");
    candyStatesMgr->updateCandyState(dt);
    tell(Event::Update, "CandyShare::updateCandyShare");
    candyShare->updateCandyShare();
    // The check follows updateCandyState(), so a change of state made there counts in this very
    // frame: the ten steps below stop or resume at once. The three steps above run in either case.
    if (!candyStatesMgr->isPlayingState(false)) return;
    tell(Event::Update, "CandyPlace::updateCandyPlace");
    candyPlace->updateCandyPlace();
    tell(Event::Update, "CandyDispel::updateCandyDispel");
    candyDispel->updateCandyDispel();
    tell(Event::Update, "CandySpecialManager::updateActivedSpecial");
    candySpecialManager->updateActivedSpecial();
    tell(Event::Update, "CandyIngredients::updateIngredients");
    candyIngredients->updateIngredients();
    tell(Event::Update, "CandyCombination::updateCandyCombination");
    candyCombination->updateCandyCombination();
    tell(Event::Update, "CandyChocolate::updateCandyChocolate");
    candyChocolate->updateCandyChocolate();
    tell(Event::Update, "CandyCorrectMap::updateCandyCorrectMap");
    candyCorrectMap->updateCandyCorrectMap();
    tell(Event::Update, "CandyScore::updateCandyScore");
    candyScore->updateCandyScore();
    tell(Event::Update, "CandyMove::updateTiming");
    // Frames spent outside the playing state never reach this call, so their dt is not made up for
    // later.
    candyMove->updateTiming(dt);
    tell(Event::Update, "CandyExplosions::updateExplosions");
    candyExplosions->updateExplosions();
}
