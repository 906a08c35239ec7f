#pragma once
// The play scene's heads-up display: the top frame (score, score bar with its three stars,
// level number, moves or seconds left, coins, pause), the level's target panel, and the six
// prop buttons with their counts. It decides nothing about the game: the rules engine and the
// profile tell it of every change through notifications, and it turns button presses into
// play-state changes and prop uses. The board manager makes one per level.
//
// It is built on the layout "gameUI_1.json" when it enters the scene (after the level has been
// loaded), and its target panel stays hidden until the target banner has flown its items in
// (displayTargetItemAction). Positions it answers are in its own space, which is the play
// layer's: the HUD sits at the origin of the play layer, as the board and effect layers do.
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "render/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace loom::ui {
class Button;
class ImageView;
class LoadingBar;
class TextAtlas;
class TouchGroup;
class Widget;
enum class TouchEventType;
}  // namespace loom::ui

class CandyUiLayer : public loom::Layer {
public:
    static constexpr const char* kLayoutFile = "gameUI_1.json";
    static constexpr const char* kFinishProp = "CandyFinishProp";
    static constexpr int kPropButtonCount = 6;
    static constexpr int kFirstPropTag = 2001;  // button i has tag 2001 + i
    static constexpr int kPauseTag = 2009;
    static constexpr int kGrayLayerTag = 2007;
    static constexpr int kGrayLayerZ = 1001;
    static constexpr int kLivelyButtonZ = 1002;
    static constexpr int kChooseCandyZ = 1000;
    static constexpr int kTopFrameZ = 1;
    static constexpr int kWidgetTouchPriority = -1;
    // The extra-moves and extra-time buttons start to pulse when five moves (seconds) are left
    // and stop when none are.
    static constexpr int kPulseFrom = 5;
    static constexpr int kPulseTag = 2101;
    static constexpr float kIntroTime = 1.2f;  // doUiAnimation -> StateTargetIntro
    static constexpr float kResortDelay = 0.5f;

    // Item ids behind the buttons, by button index (the profile's ids).
    static constexpr std::array<int, kPropButtonCount> kPropTypes = {4, 3, 2, 1, 5, 6};

    static CandyUiLayer* create();
    // The pictures the layer shows only later in a level (the tick of a goal done), for the
    // loading screen to ready with the others.
    static std::vector<std::string> preloadPictures();
    bool init() override;
    // Entering: addObservers, then createUiLayer. Leaving: removeObservers.
    void onEnter() override;
    void onExit() override;

    void addObservers();
    void removeObservers();
    // Builds the whole HUD; false as soon as one step fails.
    bool createUiLayer();
    bool initTopFrame();
    bool initBottomFrame();
    bool initScoreStarPos();
    // Level number and the move (or time) counter; the lose dialog's restart calls it again to
    // show the restored limit.
    bool initStepNum();
    bool initPropButtton();
    bool initTargetItem();

    // The notification handlers.
    void setScoreNum(int score);
    void setStepNum(int value);
    void seTargetNum();
    void updatePropNum();
    void updateCoinNum();

    // The entrance animation of play state StateUiIntro; StateTargetIntro follows after 1.2 s.
    void doUiAnimation();
    // Press of prop button 0..5; false when the press did nothing or cancelled a chosen prop.
    bool uiButtonUseProp(int button);
    // The end of a prop use: with a marker (the "CandyFinishProp" notification) one item of the
    // chosen prop is taken; null cancels without taking anything.
    void finishUseProp(loom::Ref* marker);
    // The look while a prop waits for its target cell: the other buttons are dimmed and
    // untouchable.
    void setPropButtonLively(bool lively);
    // Reveals the target panel (the end of the target banner).
    void displayTargetItemAction();
    // Where target item i sits, in the HUD's space.
    loom::Vec2 getTargetItemPos(int i) const;
    // Where the move (or time) counter sits, in the HUD's space.
    loom::Vec2 getStepNumPos() const;
    // The target panel: 480 x 60 around the top frame's position.
    loom::Rect getTargetRect() const;

    // The touch handler of every HUD button, dispatched by tag.
    void uiLayerTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);

    // --- what tests and the other play layers look at ---
    loom::ui::TouchGroup* getWidgetLayer() const { return widgetLayer.get(); }
    loom::ui::Widget* getRoot() const { return w.root; }
    loom::ui::Widget* getTopFrame() const { return w.topFrame; }
    loom::ui::Button* getPropButton(int i) const { return inRange(i) ? w.propButtons[idx(i)] : nullptr; }
    loom::ui::TextAtlas* getPropNumLabel(int i) const { return inRange(i) ? w.propNumLabels[idx(i)] : nullptr; }
    loom::ui::ImageView* getPlusMark(int i) const { return inRange(i) ? w.plusMarks[idx(i)] : nullptr; }
    loom::ui::ImageView* getPropNumBg(int i) const { return inRange(i) ? w.propNumBgs[idx(i)] : nullptr; }
    bool isPropButtonEnabled(int i) const { return inRange(i) && w.buttonEnabled[idx(i)]; }
    int getPropType(int i) const { return inRange(i) ? w.propTypes[idx(i)] : 0; }
    loom::ui::Button* getPauseButton() const { return w.pauseButton; }
    loom::ui::LoadingBar* getScoreBar() const { return w.scoreBar; }
    loom::ui::TextAtlas* getScoreLabel() const { return w.scoreLabel; }
    loom::ui::ImageView* getStarMark(int i) const { return i >= 0 && i < 3 ? w.starMarks[idx(i)] : nullptr; }
    loom::ui::ImageView* getStepImage() const { return w.stepImage; }
    loom::ui::TextAtlas* getStepLabel() const { return w.stepLabel; }
    loom::ui::TextAtlas* getLevelLabel() const { return w.levelLabel; }
    loom::ui::TextAtlas* getCoinLabel() const { return w.coinLabel; }
    loom::ui::TextAtlas* getTargetScoreLabel() const { return w.targetScoreLabel; }
    loom::ui::ImageView* getJellyImage() const { return w.jellyImage; }
    loom::ui::TextAtlas* getJellyLabel() const { return w.jellyLabel; }
    loom::ui::ImageView* getFruitImage(int k) const { return k >= 0 && k < 2 ? w.fruitImages[idx(k)] : nullptr; }
    loom::ui::TextAtlas* getFruitLabel(int k) const { return k >= 0 && k < 2 ? w.fruitLabels[idx(k)] : nullptr; }
    loom::ui::ImageView* getCollectImage(int k) const { return k >= 0 && k < 3 ? w.collectImages[idx(k)] : nullptr; }
    loom::ui::TextAtlas* getCollectLabel(int k) const { return k >= 0 && k < 3 ? w.collectLabels[idx(k)] : nullptr; }

    // The prop chosen on the HUD, shared with the board layer, which applies it to a cell.
    static int selectedPropType;
    static int selectedPropButton;
    static bool usingPropFlag;
    // The score shown last, by any level: a star's effect plays when a score passes it.
    static int lastScore;

private:
    static bool inRange(int i) { return i >= 0 && i < kPropButtonCount; }
    static size_t idx(int i) { return static_cast<size_t>(i); }

    void initScoreTarget();
    void initJellyTarget();
    void initFruitTargets();
    void initCollectTargets();
    void showTargetCount(loom::ui::TextAtlas* label, int remaining, bool withSlash);
    void displayTargetDone(loom::ui::TextAtlas* label);
    void startPulse(loom::ui::Widget* button);
    void stopPulse(loom::ui::Widget* button);
    void runNumberChange(const std::string& oldText);

    // The layout's widgets and the ones added to it, in the order of the design's data model;
    // they live in the widget layer's tree, which lives as long as this layer.
    struct Widgets {
        loom::ui::Widget* root = nullptr;
        loom::ui::Widget* topFrame = nullptr;
        std::array<loom::ui::Button*, kPropButtonCount> propButtons{};
        std::array<loom::ui::TextAtlas*, kPropButtonCount> propNumLabels{};
        std::array<loom::ui::ImageView*, kPropButtonCount> plusMarks{};
        std::array<loom::ui::ImageView*, kPropButtonCount> propNumBgs{};
        std::array<int, kPropButtonCount> propTypes{};
        std::array<bool, kPropButtonCount> buttonEnabled{};
        loom::ui::LoadingBar* scoreBar = nullptr;
        loom::ui::TextAtlas* scoreLabel = nullptr;
        std::array<loom::ui::ImageView*, 3> starMarks{};
        loom::ui::ImageView* stepImage = nullptr;
        loom::ui::TextAtlas* stepLabel = nullptr;
        loom::ui::TextAtlas* levelLabel = nullptr;
        loom::ui::TextAtlas* coinLabel = nullptr;
        loom::ui::Button* pauseButton = nullptr;
        loom::ui::TextAtlas* targetScoreLabel = nullptr;
        loom::ui::ImageView* jellyImage = nullptr;
        loom::ui::TextAtlas* jellyLabel = nullptr;
        std::array<loom::ui::ImageView*, 2> fruitImages{};
        std::array<loom::ui::TextAtlas*, 2> fruitLabels{};
        std::array<loom::ui::ImageView*, 3> collectImages{};
        std::array<loom::ui::TextAtlas*, 3> collectLabels{};
        // Target counts that have reached 0 and show the tick instead.
        std::vector<loom::ui::TextAtlas*> doneLabels;
    };

    loom::RefPtr<loom::ui::TouchGroup> widgetLayer;
    Widgets w;
    // The object "CandyFinishProp" hands to finishUseProp: non-null, so the use is paid for.
    loom::RefPtr<loom::Ref> finishPropMarker;
};
