// Writes the resource tree and remembers what the contact sheet shows. Safe to use from the
// generator's worker threads.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace contentgen {

class Output {
public:
    explicit Output(std::string root) : _root(std::move(root)) {}

    const std::string& root() const { return _root; }

    void writeText(const std::string& path, const std::string& text);
    void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    void copyFile(const std::string& from, const std::string& path);
    void writePng(const std::string& path, const Canvas& canvas);
    void writeJpg(const std::string& path, const Canvas& canvas, int quality = 90);

    // Keeps a thumbnail of the picture for the contact sheet, filed under a group heading.
    void show(const std::string& group, const std::string& name, const Canvas& canvas);

    struct Shown {
        std::string group;
        std::string name;
        int width = 0, height = 0;  // of the original picture
        Canvas thumb;
    };
    // The pictures shown so far, ordered by group then name (independent of thread timing).
    std::vector<Shown> takeShown();

    // Any failure to write is remembered; the generator exits non-zero at the end.
    bool failed() const;

private:
    std::string prepare(const std::string& path);
    void fail(const std::string& what);

    std::string _root;
    mutable std::mutex _mutex;
    std::vector<Shown> _shown;
    bool _failed = false;
};

} // namespace contentgen
