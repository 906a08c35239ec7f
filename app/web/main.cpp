// The browser program: starts the game on the page's canvas and hands its frames to the
// browser's animation frames. The game lives as long as the page; nothing after main's call
// to the main loop runs, so it is kept outside main's stack.
#include "WebGame.h"

#include <emscripten.h>

namespace {
WebGame game;
}

extern "C" EMSCRIPTEN_KEEPALIVE long sugarloom_frames() { return game.framesStepped(); }

int main() {
    if (!game.start()) return 1;
    // 0: at the browser's own pace (its animation frames); true: main does not return.
    emscripten_set_main_loop_arg(WebGame::frameOf, &game, 0, true);
    return 0;
}
