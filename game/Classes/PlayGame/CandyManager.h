#pragma once
// The owner of one level in play: the four screen layers of the play scene and every board
// component. It exists from entering a play scene to leaving it; components reach each other
// through CandyManager::getInstance() and the members below. The level statics (game mode,
// colours, collect targets) outlive it and are rewritten by the level loader for every level.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"

#include <array>
#include <memory>

namespace loom {
class Layer;
}

class CandyBaseLayer;
class CandyUiLayer;
class CandyEffectLayer;
class CandyStatesLayer;
class CandyCorrectMap;
class CandyDispel;
class CandyCombination;
class CandyScore;
class CandySpecialManager;
class CandyMapData;
class CandyBgGrid;
class CandyMove;
class CandyPlace;
class CandyJelly;
class CandyCream;
class CandyLock;
class CandyIngredients;
class CandyLicorices;
class CandyChocolate;
class CandyExplosions;
class CandyShare;
class CandyStatesMgr;

class CandyManager {
public:
    // The running manager, made on first use (which loads the level of currentLevel).
    static CandyManager* getInstance() { return instance ? instance : makeInstance(); }
    // Destroys the running manager, if any, and stops the background music.
    static void purgeInstance();
    // Whether a manager exists, without making one.
    static bool hasInstance() { return instance != nullptr; }

    // Builds the starting board; called once, when the play scene is entered.
    void startCandyGame();
    // The board's main loop, once per frame.
    void updateStates(float dt);

    CandyManager(const CandyManager&) = delete;
    CandyManager& operator=(const CandyManager&) = delete;

    // --- the level statics ---
    static CandyManager* instance;
    static int currentLevel;      // level being played; set before the play scene is built
    static int gameMode;          // GameMode of the current level
    static int numberOfColours;   // colours in play, 6 before any level is loaded
    static std::array<CandyCollectSlot, 3> collectCandy;  // collect targets of the collect mode
    static loom::Layer* currentLayer;  // the play scene's root layer (not owned)

    // --- the four layers (retained, children of the play layer while it is shown) ---
    loom::RefPtr<CandyBaseLayer> candyBaseLayer;
    loom::RefPtr<CandyUiLayer> candyUiLayer;
    loom::RefPtr<CandyEffectLayer> candyEffectLayer;
    loom::RefPtr<CandyStatesLayer> candyStatesLayer;

    // --- the components, in declaration order ---
    std::unique_ptr<CandyCorrectMap> candyCorrectMap;
    std::unique_ptr<CandyDispel> candyDispel;
    std::unique_ptr<CandyCombination> candyCombination;
    std::unique_ptr<CandyScore> candyScore;
    std::unique_ptr<CandySpecialManager> candySpecialManager;
    std::unique_ptr<CandyMapData> candyMapData;
    std::unique_ptr<CandyBgGrid> candyBgGrid;
    std::unique_ptr<CandyMove> candyMove;
    std::unique_ptr<CandyPlace> candyPlace;
    std::unique_ptr<CandyJelly> candyJelly;
    std::unique_ptr<CandyCream> candyCream;
    std::unique_ptr<CandyLock> candyLock;
    std::unique_ptr<CandyIngredients> candyIngredients;
    std::unique_ptr<CandyLicorices> candyLicorices;
    std::unique_ptr<CandyChocolate> candyChocolate;
    std::unique_ptr<CandyExplosions> candyExplosions;
    std::unique_ptr<CandyShare> candyShare;
    std::unique_ptr<CandyStatesMgr> candyStatesMgr;

    // A watcher told each time the manager has made or is about to destroy a component or
    // layer (by its class name) and each time a step of the per-frame loop runs (by the
    // step's function name). Tests install one to see the orders; null, the default, tells
    // nobody.
    enum class Event { Create, Destroy, Update };
    using LifecycleWatcher = void (*)(Event event, const char* what);
    static void setLifecycleWatcher(LifecycleWatcher watcher) { _watcher = watcher; }

private:
    CandyManager();
    ~CandyManager();
    // The slow path of getInstance(): the manager under construction, or a new one.
    static CandyManager* makeInstance();

    template <class T, class... Args>
    void make(std::unique_ptr<T>& slot, const char* name, Args&&... args);
    template <class T>
    void destroy(std::unique_ptr<T>& slot, const char* name);
    static void tell(Event event, const char* what) {
        if (_watcher) _watcher(event, what);
    }

    static LifecycleWatcher _watcher;
};
