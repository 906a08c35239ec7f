#pragma once
// The scrolling map of the 140 stage buttons inside the stage map scene. Sixteen screen-high
// pages are stacked bottom up in a vertical scroll view, each cut from one of the four page
// designs of "main/selectLevelUI_1.json" (page n uses design ((n - 1) mod 4) + 1), and their
// buttons are numbered from the bottom of the map up. A stage shows as locked, as the newest
// (a glow under it and a bobbing pin over it) or as played (with its stars); touching an
// unlocked stage opens its stage info dialog over the map.
//
// The marks are drawn once, when the map is built: after a level the scene is built anew.
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "render/Layer.h"
#include "ui/LayoutTemplate.h"
#include "ui/ScrollView.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <array>
#include <map>

class SelectStageLayer : public loom::Layer {
public:
    static constexpr const char* kTemplateLayout = "main/selectLevelUI_1.json";
    static constexpr int kPageCount = 16;
    static constexpr int kTemplateCount = 4;
    static constexpr int kStageCount = 140;
    // Buttons on each page design; four pages in a row hold 35 stages, sixteen hold 140.
    static constexpr std::array<int, kTemplateCount> kTemplateButtons = {9, 10, 7, 9};
    // A stage button's tag is its stage number plus this.
    static constexpr int kStageTagBase = 1010;
    static constexpr int kStageInfoZ = 2;
    // The last stage sits this much lower than its design's button, clear of the top edge.
    static constexpr float kLastStageDrop = 50;

    static constexpr const char* kPlayedIcon = "main/StageIcon.png";
    static constexpr const char* kLockedIcon = "main/StageUnactive.png";
    static constexpr const char* kNewestGlow = "main/stagehint.plist";
    static constexpr const char* kNewestPin = "main/xg_txk.png";

    static SelectStageLayer* create();
    bool init() override;

    // The page design of page n (1-based), and the buttons on a design.
    static int templateOfPage(int page);
    static int buttonsOnTemplate(int design);
    // The page (1-based) that holds a stage, counting the buttons of the pages from the bottom.
    static int pageOfStage(int stage);

    void createStages();
    void addPage(int n);
    // Three stars on a stage button, the first k + 1 of them lit (k from -1 to 2).
    static void createStarForStageIcon(loom::Node* node, int k);
    static void createNumForStageIcon(loom::Node* node, int stage);
    void selectStageTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    // Where the inner container's view would have to start for the newest stage to sit in the
    // middle of the screen: (0, 0) when it is in the lower half of the map's first screen.
    loom::Vec2 getTheNewestIndx() const;
    // Opens the map there at once, so that the player starts at the newest stage.
    void setScrollViewPos();

    // What the scene and the tests look at.
    loom::ui::TouchGroup* getTouchGroup() const { return _touchGroup; }
    loom::ui::ScrollView* getScrollView() const { return _scrollView; }
    loom::ui::Widget* getStageButton(int stage) const;
    int getPageCount() const { return _pages; }
    // The stage that carries the newest-stage marks; 0 when none does (every stage played).
    int getNewestStage() const { return _newestStage; }
    // The stage the map opens at: the newest unlocked one.
    int getOpeningStage() const { return _openingStage; }

private:
    void markStages();
    void markStage(int stage, loom::ui::Widget* button, int newest);
    void addNewestMarks(loom::ui::Widget* button);

    loom::ui::TouchGroup* _touchGroup = nullptr;  // children: the layer owns them
    loom::ui::ScrollView* _scrollView = nullptr;
    loom::RefPtr<loom::ui::LayoutTemplate> _templates;
    std::map<int, loom::ui::Widget*> _stageButtons;  // owned by their pages
    int _nextStage = 1;
    int _pages = 0;
    int _newestStage = 0;
    int _openingStage = 1;
};
