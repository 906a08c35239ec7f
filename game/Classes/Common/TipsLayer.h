#pragma once
// The prompt screens ask for when the player reaches a limit (the win and lose dialogs, when
// the level after the last one is asked for). It opens the power dialog over the current
// screen: on the stage map's layer, or on the play scene's root layer, at z kPromptZ, below
// the dialogs those screens open higher up. In any other scene nothing is shown. The kind and
// the time do not change what is shown.
class TipsLayer {
public:
    static constexpr int kPromptZ = 10;

    TipsLayer() = delete;

    static void currentTipsChange(int kind, float t);
};
