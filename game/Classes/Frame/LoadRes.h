#pragma once
// What the loading screen preloads for the scene it leads to.
class LoadRes {
public:
    // The sheet of every candy piece on the board.
    static constexpr const char* kCandySheet = "Image/CandyGame/Candy/CandyElement.plist";

    // By the scene manager's next scene type: the stage map's or the play scene's resources,
    // nothing for any other scene.
    static void initNewRes();
    // The four stage-map backgrounds, into the texture cache.
    static void initStageRes();
    // The particle manager (its first use builds every emitter), then the candy sprite sheet,
    // then what the board shows during play (initPlayEffectRes).
    static void initPlayGameRes();
    // The effect layer's pictures and the score fonts, into the caches; then every cached
    // texture is made ready to draw on the director's renderer, so that no frame of play
    // decodes or uploads a picture.
    static void initPlayEffectRes();
};
