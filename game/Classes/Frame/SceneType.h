#pragma once
// The five screens of the game, by number. 0 stands for "no scene yet".
#include <cstdint>

enum SceneType : int32_t {
    SceneNone = 0,
    SceneCover = 1,
    SceneSelectStage = 2,
    ScenePlayGame = 3,
    SceneLoading = 4,
    SceneFaceBookLogin = 5,
};
