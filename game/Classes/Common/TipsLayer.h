#pragma once
// PLACEHOLDER tips prompt, until the shop and rewards screens are built: the one entry point
// screens call when the player reaches a limit (the level after the last one). It opens the
// power dialog over the current screen: the stage map's layer, or the play scene's root
// layer, at z 10; in any other scene nothing. The kind and the time do not change what is
// shown.
class TipsLayer {
public:
    static constexpr int kPromptZ = 10;

    TipsLayer() = delete;

    static void currentTipsChange(int kind, float t);
};
