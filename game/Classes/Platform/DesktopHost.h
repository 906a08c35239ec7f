#pragma once
// What the desktop facade of the host calls (CppCallJava.cpp) was asked in this run, oldest
// first, one text per call: the operation's name and its arguments, such as "letongPay 3",
// "CountLevel 0 Level_5", "UseProp 9" or "shareFacebook screenshot.png 1". It is the facade's
// own log, read by tests and handy in a bug report; only the desktop facade keeps it. The
// newest 256 calls are kept.
#include <string>
#include <vector>

namespace DesktopHost {

std::vector<std::string> recordedCalls();
void clearRecordedCalls();

}  // namespace DesktopHost
