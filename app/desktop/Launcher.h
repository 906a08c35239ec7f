#pragma once
// Starts the game the way the command line asks: in a window with sound, or headless with a
// fixed frame time, silence and no display at all.
#include "CommandLine.h"

class CandyAutoPlayer;

class Launcher {
public:
    // The program's exit status: 0 when the run did what was asked, 1 when something failed
    // (no window, the game did not start, a requested picture was not written).
    static int run(const CommandLineOptions& options);

private:
    static void setUpFiles(const CommandLineOptions& options);
    static int runHeadless(const CommandLineOptions& options);
    static int runInWindow(const CommandLineOptions& options);
    // Headless autoplay steps the frames itself, so that the player and the board check see
    // each whole frame and the run stops in the frame the level ends.
    static int playHeadless(const CommandLineOptions& options, CandyAutoPlayer& player);
    // Prints the result line, and the broken rules if the board check failed; the status the
    // autoplay run ends with.
    static int reportAutoplay(const CandyAutoPlayer& player);
    static void shutDown();
};
