#include "Cover/Cover.h"

#include "Frame/PlaceholderLayer.h"
#include "Frame/SceneMgr.h"
#include "core/Director.h"

loom::Scene* Cover::scene() {
    return PlaceholderLayer::scene(
        "Cover", [] { SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true); },
        [] { loom::Director::getInstance().end(); });
}
