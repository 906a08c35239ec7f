#pragma once
// The five screens of the game, by number. 0 stands for "no scene yet".
#include <cstdint>
#include <optional>
#include <string_view>

enum SceneType : int32_t {
    SceneNone = 0,
    SceneCover = 1,
    SceneSelectStage = 2,
    ScenePlayGame = 3,
    SceneLoading = 4,
    SceneFaceBookLogin = 5,
};

// Each type by its enumerator's name, as input scripts (`expect scene ScenePlayGame`) and
// messages write it.
struct SceneTypeName {
    SceneType type;
    std::string_view name;
};

inline constexpr SceneTypeName kSceneTypeNames[] = {
    {SceneNone, "SceneNone"},
    {SceneCover, "SceneCover"},
    {SceneSelectStage, "SceneSelectStage"},
    {ScenePlayGame, "ScenePlayGame"},
    {SceneLoading, "SceneLoading"},
    {SceneFaceBookLogin, "SceneFaceBookLogin"},
};

// The enumerator's name; empty for a value that is not a SceneType.
constexpr std::string_view sceneTypeName(SceneType type) {
    for (const SceneTypeName& entry : kSceneTypeNames)
        if (entry.type == type) return entry.name;
    return {};
}

constexpr std::optional<SceneType> sceneTypeNamed(std::string_view name) {
    for (const SceneTypeName& entry : kSceneTypeNames)
        if (entry.name == name) return entry.type;
    return std::nullopt;
}
