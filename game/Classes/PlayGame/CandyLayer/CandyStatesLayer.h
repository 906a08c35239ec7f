#pragma once
// The play scene's three modal dialogs (pause, win and lose) and its touch shield.
//
// The play-state machine decides when a dialog is due and calls layerAppear on entering
// StatePause, StateWinDialog or StateLoseDialog; this layer builds the dialog of the current
// play state from its layout, drops it in over a dimmer, and acts on its buttons. While the
// player may not touch the board, the layer takes every touch first, so that nothing under it
// reacts; a touch during the level-target banner (outside tutorial levels) or during a result
// banner cuts that banner short instead.
//
// The board manager makes one per level and keeps it as its dialog layer.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"
#include "render/LayerColor.h"
#include "ui/ImageView.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <array>
#include <random>

class CandyStatesLayer : public loom::ui::TouchGroup {
public:
    // Ahead of the HUD (-1) and the board.
    static constexpr int kTouchPriority = -2;
    static constexpr uint8_t kDimmerOpacity = 200;
    // How far above its place a dialog starts, and where it leaves to.
    static constexpr float kDialogDrop = 1000;

    static constexpr const char* kPauseLayout = "pauseUI_1.json";
    static constexpr const char* kWinLayout = "winUI_1.json";
    static constexpr const char* kLoseLayout = "loseUI_1.json";

    // Button tags.
    static constexpr int kTagClose = 2050;     // win, lose: to the stage map
    static constexpr int kTagReplay = 2053;    // pause: the stage info dialog of this level
    static constexpr int kTagContinue = 2054;  // pause: back to the board
    static constexpr int kTagSelect = 2055;    // pause: to the stage map
    static constexpr int kTagNext = 2056;      // win: the next level
    static constexpr int kTagRestart = 2058;   // lose: moves or time back, then the stage info dialog
    static constexpr int kTagShare = 2063;     // win: screenshot and share

    // The last level of the stage map: there is no next one to offer.
    static constexpr int kLastMapLevel = 140;
    static constexpr int kNoNextLevelTips = 6;
    // Stage info dialogs opened over the play scene sit at this z on its root layer.
    static constexpr int kStageInfoZ = 10;
    // A guest has no share button; "next" takes the middle of the button row.
    static constexpr float kGuestNextX = 351;
    static constexpr float kGuestNextY = 168;

    // The win dialog's stars pop in one after the other once the dialog has come in.
    static constexpr float kStarInterval = 0.4f;
    static constexpr float kStarPopTime = 0.5f;
    static constexpr float kStarStartScale = 0.1f;
    static constexpr float kStarElasticPeriod = 0.3f;
    static constexpr const char* kUnlitStar = "win/LightStarBg.png";

    // The power unit the win dialog gives back, and its "1" label.
    static constexpr const char* kRewardPicture = "main/xg_lich.png";
    static constexpr const char* kRewardAtlas = "Image/NumLabel/PropIconNumLabel.png";
    static constexpr float kRewardLabelScale = 1.4f;
    static constexpr float kRewardLabelX = 50;

    static constexpr const char* kScreenshotName = "screenshot.png";

    static CandyStatesLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Hides the win or lose dialog while a stage info dialog is open over it.
    void update(float dt) override;
    // The touch shield.
    bool onTouchBegan(const loom::Touch& touch) override;

    // Dims the screen and drops in the dialog of the current play state, both over t.
    void layerAppear(float t);
    // Fades the dimmer out and sends the dialog of the current play state up, both over t;
    // then both are removed.
    void layerDisappear(float t);
    // Restart after a loss: the level's full moves (or time) again, the dialog out, and play
    // resumes half a second later.
    void reLive();
    // The win dialog's three stars: lit when the score reached them, each popping in in turn.
    void displayLightStar();

    // --- what tests look at ---
    loom::ui::Widget* getPauseDialog() const { return _pauseDialog.get(); }
    loom::ui::Widget* getWinDialog() const { return _winDialog.get(); }
    loom::ui::Widget* getLoseDialog() const { return _loseDialog.get(); }
    loom::LayerColor* getDimmer() const { return _dimmer.get(); }
    loom::ui::ImageView* getStarImage(int i) const { return _starImages.at(static_cast<size_t>(i)).get(); }
    float getAppearTime() const { return _appearTime; }
    float getDisappearTime() const { return _disappearTime; }

private:
    void createStateWidget(CandyStatesType state);
    void createPauseUI();
    void createWinUI();
    void createLoseUI();
    // Loads a dialog layout, centred on the screen, into this layer; null when it is missing.
    loom::ui::Widget* loadDialog(const char* layout);
    // The dialog member that belongs to a play state, or null for a state without one.
    loom::RefPtr<loom::ui::Widget>* dialogSlotOf(CandyStatesType state);

    void wireButton(loom::ui::Widget* dialog, const char* name, int tag);
    void baseFrameTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    void closeButtonCallback(loom::Ref* sender, loom::ui::TouchEventType type);
    void onButton(int tag);

    void addRewardImage(loom::ui::Widget* dialog);
    // Two times in five the host is asked for a rewarded video.
    void offerRewardedVideo();
    void goToNextLevel();
    void shareScreenshot();
    // A new stage info dialog for `level`, on `parent` at `z`.
    static void openStageInfo(loom::Node* parent, int level, int z);

    loom::RefPtr<loom::LayerColor> _dimmer;
    loom::RefPtr<loom::ui::Widget> _pauseDialog;
    loom::RefPtr<loom::ui::Widget> _winDialog;
    loom::RefPtr<loom::ui::Widget> _loseDialog;
    std::array<loom::RefPtr<loom::ui::ImageView>, 3> _starImages;
    float _appearTime = 0;
    float _disappearTime = 0;
    // The advertisement chance has a generator of its own: the board's (lrand48) must draw
    // the same numbers whatever the dialogs do, so that a seeded level replays exactly.
    std::minstd_rand _adRandom;
};
