/*
 * Picks the layer of the current scene and adds a new power dialog to it.
 */
#include "Common/TipsLayer.h"

#include "Common/ZsGiftLayer.h"
#include "Frame/SceneMgr.h"
#include "PlayGame/CandyManager.h"
#include "SelectStage/SelectStage.h"
#include "render/Layer.h"

void TipsLayer::currentTipsChange(int, float) {
    loom::Node* parent = nullptr;
    switch (SceneMgr::getInstance()->getCurrentSceneType()) {
    case SceneSelectStage: parent = SelectStage::selectStageLayer; break;
    case ScenePlayGame: parent = CandyManager::currentLayer; break;
    default: break;
    }
    // Covers other scenes and a known scene whose layer pointer is null; no dialog is created
    // then.
    if (!parent) return;
    if (ZsGiftLayer* prompt = ZsGiftLayer::create()) parent->addChild(prompt, kPromptZ);
}
