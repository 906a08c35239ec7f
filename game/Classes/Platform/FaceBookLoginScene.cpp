#include "Platform/FaceBookLoginScene.h"

#include "Frame/PlaceholderLayer.h"
#include "Frame/SceneMgr.h"

loom::Scene* FaceBookLoginScene::scene() {
    return PlaceholderLayer::scene("FaceBookLoginScene",
                                   [] { SceneMgr::getInstance()->changeSceneType(SceneCover, true); });
}
