#pragma once
// The report's picture: one bar per level for the bot's win rate, coloured by the level's mode
// (with a strip of mode colours under the axis), and two lines for the rates of two and of
// three stars. Drawn with cairo and saved as a PNG.
#include "LevelsReport.h"

#include <string>

class ReportPlot {
public:
    // False when the file could not be written.
    static bool save(const LevelsReport& report, const std::string& path);
};
