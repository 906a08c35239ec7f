// The desktop program: reads the command line, then hands over to the launcher.
#include "CommandLine.h"
#include "Launcher.h"
#include "levels/LevelData.h"
#include "levels/LevelDump.h"
#include "levels/LevelText.h"

#include <cstdio>

int main(int argc, char** argv) {
    CommandLine::Result parsed = CommandLine::parse(argc, argv);
    switch (parsed.outcome) {
    case CommandLine::Outcome::ShowHelp:
        std::fputs(CommandLine::usage("sugarloom").c_str(), stdout);
        return 0;
    case CommandLine::Outcome::Error:
        std::fprintf(stderr, "sugarloom: %s (see sugarloom --help)\n", parsed.error.c_str());
        return CommandLine::kUsageErrorStatus;
    case CommandLine::Outcome::Run: break;
    }
    // A level number of 0 means that no dump was asked for. Otherwise the dump is printed and the
    // program ends here, so the launcher never runs and no game starts.
    if (parsed.options.dumpLevel != 0) {
        std::string dump;
        const MapDataLevel* record = LevelData[parsed.options.dumpLevel];
        // The text form needs the table's record itself. With dumpText set and no record, the
        // second test is true at its first half, so formatLevelDump is not called and the run ends
        // with the usage status.
        if (parsed.options.dumpText && record) {
            dump = formatLevelText(*record, parsed.options.dumpLevel);
        } else if (parsed.options.dumpText || !formatLevelDump(parsed.options.dumpLevel, dump)) {
            std::fprintf(stderr, "sugarloom: level %d is not in the level table\n", parsed.options.dumpLevel);
            return CommandLine::kUsageErrorStatus;
        }
        std::fputs(dump.c_str(), stdout);
        return 0;
    }
    return Launcher::run(parsed.options);
}
