#pragma once
// The HUD on a real headless play scene (the board fixture's level): its widgets, the player's
// item counts, taps on its buttons, and where a widget is drawn.
#include "rules/PlayStateBoard.h"

#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyShare.h"
#include "input/TouchDispatcher.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

namespace hud {

using namespace playstate;

class HudFixture : public PlayStateBoard {
protected:
    // The HUD's entrance (even when a test skips the intro states) slides the top frame in and
    // grows the candies and buttons for 1.1 s; tests look at the HUD after it.
    static constexpr int kEntranceFrames = 67;

    CandyUiLayer& ui() const { return *mgr().candyUiLayer; }
    CandyEffectLayer& effects() const { return *mgr().candyEffectLayer; }

    // Starts a board in play and lets the HUD's entrance finish.
    void startSettled(const char* board = kOneMoveBoard, std::initializer_list<CellExtra> extras = {}) {
        startBoard(board, extras);
        ASSERT_FALSE(HasFatalFailure());
        step(kEntranceFrames);
        path.clear();
    }

    // A number of the play screen's layout block, as the HUD reads it.
    static float layoutValue(int index) {
        return static_cast<float>(XmlDataMgr::getInstance()->getXmlData(index, XmlDataMgr::BlockCurrentScene));
    }

    static int owned(int id) { return UserInfo::getInstance()->getPropNum(id); }
    // Gives the player exactly `count` of an item.
    static void setOwned(int id, int count) { UserInfo::getInstance()->changePropNum(id, count - owned(id)); }

    // Where a node's anchor is drawn, in the HUD's space.
    loom::Vec2 drawnAt(const loom::Node* node) const {
        return ui().convertToNodeSpace(node->convertToWorldSpace(node->getAnchorPointInPoints()));
    }
    // Points computed through the widget tree may differ from sums in the last bit.
    static void expectSamePoint(loom::Vec2 a, loom::Vec2 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    }
    // A node's rectangle in the HUD's space.
    loom::Rect drawnRect(const loom::Node* node) const {
        const loom::Vec2 low = ui().convertToNodeSpace(node->convertToWorldSpace({0, 0}));
        const loom::Size size = node->getContentSize();
        const loom::Vec2 high = ui().convertToNodeSpace(node->convertToWorldSpace({size.width, size.height}));
        return loom::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    // A finger down and up on the middle of a widget.
    static void tap(const loom::ui::Widget* widget) {
        const loom::Vec2 at = widget->getWorldPosition();
        auto& touches = loom::TouchDispatcher::getInstance();
        touches.handleTouchBegan(at);
        touches.handleTouchEnded(at);
    }
    void tapCell(CandyIndex cell) const {
        const loom::Vec2 at = mgr().candyShare->getPosByIndex(cell);
        auto& touches = loom::TouchDispatcher::getInstance();
        touches.handleTouchBegan(at);
        touches.handleTouchEnded(at);
    }

    // The nodes of particle effect `id` under `parent`.
    static std::vector<loom::Node*> effectNodes(const loom::Node* parent, int id) {
        std::vector<loom::Node*> out;
        for (loom::Node* child : parent->getChildren()) {
            if (child->getName() == ParticleMgr::effectNodeName(id)) out.push_back(child);
        }
        return out;
    }
};

}  // namespace hud
