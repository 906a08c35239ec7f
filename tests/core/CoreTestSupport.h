#pragma once
// Helpers for tests that touch files: the shared temporary folder, the file layer's settings
// put back as they were, and a log capture.
#include "core/FileUtils.h"
#include "core/Log.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace loom::test {

// Puts the file layer back the way it was found.
class FileUtilsState {
public:
    FileUtilsState()
        : _root(FileUtils::getInstance().getResourceRoot()),
          _paths(FileUtils::getInstance().getSearchPaths()),
          _writable(FileUtils::getInstance().getWritablePath()),
          _applicationName(FileUtils::getInstance().getApplicationName()),
          _dataDirEnvironment(FileUtils::getInstance().getDataDirEnvironment()) {}
    ~FileUtilsState() {
        FileUtils::getInstance().setResourceRoot(_root);
        FileUtils::getInstance().setSearchPaths(_paths);
        FileUtils::getInstance().setWritablePath(_writable);
        FileUtils::getInstance().setApplicationName(_applicationName);
        FileUtils::getInstance().setDataDirEnvironment(_dataDirEnvironment);
    }
    FileUtilsState(const FileUtilsState&) = delete;
    FileUtilsState& operator=(const FileUtilsState&) = delete;

private:
    std::string _root;
    std::vector<std::string> _paths;
    std::string _writable;
    std::string _applicationName;
    std::string _dataDirEnvironment;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace loom::test
