#pragma once
// Helpers for tests that touch files: a temporary directory removed afterwards, the file
// layer's settings put back as they were, and a log capture.
#include "core/FileUtils.h"
#include "core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace loom::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loom-test-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        _path = mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    // Writes a file below the directory, making the folders on the way.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = file(name);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string _path;
};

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
