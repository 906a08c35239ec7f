/*
 * Holds an exclusive flock() on a file in the folder for as long as the descriptor in _fd stays
 * open. acquire() creates the file if needed and keeps the descriptor only on success; the
 * destructor closes it.
 */
#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace loom {

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);  // closing lets go of the lock
}

DataFolderLock::Outcome DataFolderLock::acquire(const std::string& dir, const std::string& fileName,
                                                std::string& error) {
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may overwrite errno.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) {
            error = "another copy of the game is using the data folder " + dir;
            return Outcome::HeldByAnother;
        }
        error = "cannot lock " + path + ": " + std::strerror(err);
        return Outcome::Unavailable;
    }
    // Reached only with the new lock in hand, so a failed call leaves an earlier lock in place.
    if (_fd >= 0) close(_fd);
    _fd = fd;
    return Outcome::Held;
}

} // namespace loom
