#pragma once
// Where files are: the read-only resource root, search paths below it, and the
// per-user writable directory. Relative names are resolved through the search
// paths in order; absolute names stand as they are.
#include "core/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace loom {

class FileUtils {
public:
    static FileUtils& getInstance();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder the generated resources live in; relative search paths hang below it.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Search paths, tried in order. A relative entry is taken below the resource root;
    // "" stands for the resource root itself. The list always ends with the root.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // Whose data the writable directory holds, given by the program at start-up, before the
    // writable directory is first asked for: the folder name under the user's data home
    // ("loom" until given) and the environment variable that names the whole directory
    // instead (none until given; "" for none).
    void setApplicationName(const std::string& name) { _applicationName = name; }
    const std::string& getApplicationName() const { return _applicationName; }
    void setDataDirEnvironment(const std::string& variable) { _dataDirEnvironment = variable; }
    const std::string& getDataDirEnvironment() const { return _dataDirEnvironment; }

    // The per-user writable directory, absolute and ending in '/' (a relative one is taken from
    // the working directory). Unless set, the data directory environment variable, else
    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, with the application's name. Created on
    // first use. Setting "" goes back to that default.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    // The full path of an existing file, or "" when no search path holds it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dir) const;
    bool createDirectory(const std::string& dir) const;

    // Whole-file reads; empty when missing (one log line).
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // Writes via a temporary file of the write's own in the same folder ("<fullPath>.tmp-" and
    // six random characters), flushed to disk and then renamed over the target, and the folder
    // is synced, so a crash, a kill, a full disk or a second writer at the same time never leaves
    // half a file and never harms the old one. On failure the old file stays as it was, the
    // temporary file is removed and the answer is false with one log line naming the step and
    // the system's reason; a caller that reports failures its own way passes `error`, which then
    // receives the reason instead of the log.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath,
                         std::string* error = nullptr) const;
    // Told the full path after every write that succeeded (a host whose disk is only a copy,
    // such as the browser's, copies it out then); none by default.
    void setWriteListener(std::function<void(const std::string& fullPath)> listener) {
        _writeListener = std::move(listener);
    }

    // Removes the temporary files that writes killed before their rename left in `dir`. Only
    // for the one program that holds the folder: it would take another writer's file away.
    void removeTemporaryFiles(const std::string& dir) const;
    static constexpr const char* kTemporarySuffix = ".tmp-";

    // Property lists (XML). A missing or malformed file gives an empty result and one log line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // The same from text in memory; `what` names the source in the log line. A caller that
    // deals with a malformed text its own way passes `error`, which then receives the reason
    // instead of the log (and stays untouched when the text is read).
    static ValueMap valueMapFromPlistText(const std::string& text, const std::string& what,
                                          std::string* error = nullptr);

    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

private:
    FileUtils();
    std::string resolveSearchPath(const std::string& entry) const;
    std::string defaultWritablePath() const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::string _applicationName = "loom";
    std::string _dataDirEnvironment;
    std::function<void(const std::string&)> _writeListener;
};

} // namespace loom
