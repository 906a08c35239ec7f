#pragma once
// One program at a time on a data folder. Two copies of the game writing one folder each keep
// their own idea of the store and the save, and the later write throws away the other's
// changes; so the program takes this lock on a file in the folder at start-up and a second copy
// stops there. The system drops the lock when the holder ends, however it ends (a kill
// included), so a lock file left on disk stops nobody.
#include <string>

namespace loom {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Outcome {
        Held,           // this program has the folder
        HeldByAnother,  // another program has it
        Unavailable,    // no lock file can be made there (nor, then, any file of anybody's)
    };
    // Takes the lock on `dir`/`fileName` without waiting. Unless held, the reason is in `error`.
    Outcome acquire(const std::string& dir, const std::string& fileName, std::string& error);
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

} // namespace loom
