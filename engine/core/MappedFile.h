#pragma once
// A file's bytes mapped read-only into memory for as long as the object lives. Readers that
// jump about a large file (a font's tables and glyph outlines) then touch only the pages they
// read, without a system call for each seek and read and without a copy of the whole file.
// Meant for files that stay as they are while mapped (the game's own resources): one cut
// shorter in place meanwhile would fault on reading past its new end.
#include <cstddef>
#include <string>

namespace loom {

class MappedFile {
public:
    // Empty when the file cannot be opened or mapped, or holds nothing.
    explicit MappedFile(const std::string& path);
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return _data; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

private:
    void release();

    void* _data = nullptr;
    size_t _size = 0;
};

} // namespace loom
