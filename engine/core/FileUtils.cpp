#include "core/FileUtils.h"

#include "core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace loom {

namespace fs = std::filesystem;

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { setSearchPaths({}); }

void FileUtils::setResourceRoot(const std::string& dir) {
    _resourceRoot = dir;
    if (!_resourceRoot.empty() && _resourceRoot.back() != '/') _resourceRoot += '/';
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    bool hasRoot = false;
    for (const auto& p : _searchPaths) hasRoot = hasRoot || p.empty();
    if (!hasRoot) _searchPaths.emplace_back();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), path);
    } else {
        _searchPaths.insert(_searchPaths.end() - 1, path);  // the root stays last
    }
}

std::string FileUtils::resolveSearchPath(const std::string& entry) const {
    std::string dir = isAbsolutePath(entry) ? entry : _resourceRoot + entry;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string FileUtils::defaultWritablePath() const {
    auto variable = [](const std::string& name) -> const char* {
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        return value && *value ? value : nullptr;
    };
    if (const char* dir = variable(_dataDirEnvironment)) return dir;
    if (const char* xdg = variable("XDG_DATA_HOME")) return std::string(xdg) + "/" + _applicationName;
    if (const char* home = variable("HOME")) return std::string(home) + "/.local/share/" + _applicationName;
    return "/tmp/" + _applicationName;
}

std::string FileUtils::getWritablePath() {
    if (_writablePath.empty()) {
        setWritablePath(defaultWritablePath());
    }
    createDirectory(_writablePath);
    return _writablePath;
}

// Kept absolute: relative names are looked up below the resource root, so a relative folder
// (a --data-dir given from the working folder) would be written in one place and searched for
// in another, and what the game saved there would never be read again.
void FileUtils::setWritablePath(const std::string& dir) {
    _writablePath = dir;
    std::error_code ec;
    if (!dir.empty() && !isAbsolutePath(dir)) {
        if (fs::path absolute = fs::absolute(dir, ec); !ec) _writablePath = absolute.string();
    }
    if (!_writablePath.empty() && _writablePath.back() != '/') _writablePath += '/';
}

namespace {

// A plain stat: std::filesystem would first take the path apart into its components, which
// for the thousand look-ups of a level start costs more than the look-ups themselves.
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    for (const auto& entry : _searchPaths) {
        std::string candidate = resolveSearchPath(entry) + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dir) const {
    std::error_code ec;
    return fs::is_directory(isAbsolutePath(dir) ? dir : _resourceRoot + dir, ec);
}

bool FileUtils::createDirectory(const std::string& dir) const {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

namespace {

// Every byte of the file, read in one go into a buffer of its size (a stream read byte by
// byte was most of the cost of the hundreds of small files a level start reads); what could
// be read when reading fails part way, nothing when it cannot be opened.
template <typename Bytes>
Bytes contentsOf(const std::string& path) {
    Bytes bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat info {};
    size_t size = fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    size_t filled = 0;
    for (;;) {
        // One byte more than the size: a file that grew meanwhile is read on to its end.
        if (bytes.size() < size + 1) bytes.resize(size + 1);
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
        if (filled == bytes.size()) size = bytes.size() * 2;
    }
    close(fd);
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("FileUtils: file not found: %s", filename.c_str());
        return {};
    }
    return contentsOf<std::vector<uint8_t>>(path);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("FileUtils: file not found: %s", filename.c_str());
        return {};
    }
    return contentsOf<std::string>(path);
}

namespace {

// Flushes a folder's entries to disk, so that a rename inside it survives a power cut. Best
// effort: the file itself is already safe on disk, and some file systems cannot sync a folder.
void syncFolderOf(const std::string& fullPath) {
    std::string dir = fs::path(fullPath).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath,
                                std::string* error) const {
    auto fail = [&](const char* step, int err) {
        std::string why = "cannot write " + fullPath + " (" + step + ": " + std::strerror(err) + ")";
        if (error) {
            *error = why;
        } else {
            log("FileUtils: %s", why.c_str());
        }
        return false;
    };
    // The new bytes go to a temporary file of this write's own beside the target and reach the
    // disk before the rename replaces the old file in one step: whatever happens, the target is
    // either the old file or the new one, never a part of either. The name is unique, so two
    // writers at once never write into each other's temporary file.
    std::string tmp = fullPath + kTemporarySuffix + "XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0) return fail("open", errno);
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        const int err = errno;
        close(fd);
        std::remove(tmp.c_str());
        return fail("open", err);
    }
    const char* step = nullptr;
    int err = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok && !step) {
            step = what;
            err = errno;
        }
    };
    check(std::fwrite(data.data(), 1, data.size(), f) == data.size(), "write");
    check(std::fflush(f) == 0, "flush");
    check(fsync(fd) == 0, "sync");
    check(std::fclose(f) == 0, "close");
    if (!step) check(std::rename(tmp.c_str(), fullPath.c_str()) == 0, "rename");
    if (step) {
        std::remove(tmp.c_str());
        return fail(step, err);
    }
    syncFolderOf(fullPath);
    if (_writeListener) _writeListener(fullPath);
    return true;
}

void FileUtils::removeTemporaryFiles(const std::string& dir) const {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(kTemporarySuffix);
        if (at == std::string::npos || name.size() != at + std::strlen(kTemporarySuffix) + 6) continue;
        std::error_code removeError;
        if (it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
    }
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeDataToFile(std::vector<uint8_t>(data.begin(), data.end()), fullPath);
}

} // namespace loom
