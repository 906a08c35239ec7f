#pragma once
// Starts the game the way the command line asks: in a window with sound, or headless with a
// fixed frame time, silence and no display at all; with an input script, a recording, or the
// autoplay player around the frames (RunSession).
#include "CommandLine.h"
#include "Frame/AppDelegate.h"

#include <optional>

namespace loom {
class DataFolderLock;
class InputScript;
}
class RunSession;

class Launcher {
public:
    // The program's exit status: 0 when the run did what was asked, 1 when something failed
    // (another copy of the game holds the data folder, no window, the game did not start, a requested picture was not written, a script's
    // check failed), 2 for a bad input script (nothing has run then).
    // 2 also for a level file that cannot be read or breaks a level rule (one line per fault).
    static int run(const CommandLineOptions& options);

private:
    // The run once a level file, if any, stands in its slot (options.level names it).
    static int runWith(const CommandLineOptions& options);
    // Reads the input script and takes its seed and level into `launch`; 0, or the status
    // to exit with after the message.
    static int readScript(const CommandLineOptions& options, std::optional<loom::InputScript>& script,
                          LaunchOptions& launch);
    static void setUpFiles(const CommandLineOptions& options);
    static bool lockDataFolder(loom::DataFolderLock& lock);
    static int runHeadless(const LaunchOptions& launch, RunSession& session);
    static int runInWindow(const LaunchOptions& launch, RunSession& session);
    static void shutDown();
};
