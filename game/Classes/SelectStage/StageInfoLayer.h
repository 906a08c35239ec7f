#pragma once
// The dialog before a level: the level number, its goal, the pre-level items to take along,
// and the start button, which spends one unit of power (or opens the power dialog when there
// is none) and loads the level.
//
// It opens over the stage map, and over the play scene from the pause, win and lose dialogs.
// Closed over the play scene, it leads back to the stage map.
//
// Whoever opens it sets stageLevel first and adds it to a layer of the running scene.
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "render/LayerColor.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <array>

struct MapDataLevel;

class StageInfoLayer : public loom::ui::TouchGroup {
public:
    static constexpr int kTouchPriority = -2;
    static constexpr uint8_t kDimmerOpacity = 128;
    static constexpr float kDialogDrop = 1000;
    static constexpr float kAppearTime = 0.5f;
    static constexpr const char* kLayout = "stageInfoUI_1.json";

    static constexpr int kTagStart = 501;
    static constexpr int kTagClose = 502;
    static constexpr int kTagFirstItem = 520;  // "propBtn1"; the five item buttons are 520..524
    static constexpr int kItemButtons = 5;
    // The items the buttons "propBtn1".."propBtn5" stand for: colour bomb, striped candy and
    // wrapped bomb at the start, +3 moves, +10 seconds.
    static constexpr std::array<int, kItemButtons> kItemIds = {7, 9, 8, 11, 10};
    // +3 moves makes no sense in the time mode, +10 seconds only there.
    static constexpr int kMovesItemButton = 4;
    static constexpr int kTimeItemButton = 5;
    // The power dialog opens above this dialog's own widgets.
    static constexpr int kPowerDialogZ = 10;

    // The level the dialog is for.
    static int stageLevel;
    // The open dialog, null while none is.
    static StageInfoLayer* stageInfoLayer;

    static StageInfoLayer* create();
    StageInfoLayer();
    bool init() override;
    // A modal dialog: every touch stops here, whether a widget took it or not.
    bool onTouchBegan(const loom::Touch& touch) override;

    void layerAppear(float t);
    void layerDisappear(float t);
    void createStageInfoLayout();
    // Refreshes the item buttons: owned counts, chosen marks, the item the mode has no use for.
    void updateStageInfo(loom::Ref* obj);
    // The goal of the level inside "Image_5".
    void initTargetItem();
    // Cells of the level that start with jelly (one or two layers).
    static int getCandyJellyTotalNum(int level);
    // The start button in the dialog's coordinates, where the power unit flies to.
    loom::Vec2 getStartButtonPos() const;
    void stageInfoTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    void enteringGame();
    void enterGame(loom::Node* node);

    // --- what tests look at ---
    loom::ui::Widget* getLayout() const { return _layout.get(); }
    loom::LayerColor* getDimmer() const { return _dimmer.get(); }
    loom::ui::Widget* getItemButton(int n) const;  // n = 1..5
    bool isEntering() const { return _entering; }

protected:
    ~StageInfoLayer() override;

private:
    void addGoalJelly(loom::ui::Widget* holder);
    void addGoalIngredients(loom::ui::Widget* holder, const MapDataLevel& record);
    void addGoalCollect(loom::ui::Widget* holder, const MapDataLevel& record);
    void addGoalScore(loom::ui::Widget* holder, const MapDataLevel& record);
    void onItemButton(int n);
    void onStart();

    loom::RefPtr<loom::LayerColor> _dimmer;
    loom::RefPtr<loom::ui::Widget> _layout;
    bool _entering = false;
};
