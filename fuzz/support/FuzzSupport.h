#pragma once
// What every fuzz target shares: a quiet log (a reader's complaints about a broken file are
// expected), a scratch folder of its own that serves as both the writable directory and the
// resource root, and the input as text or as a file there.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace loom {
class Node;
}

namespace loom::fuzz {

// Sets the process up on first call and answers the scratch folder (ending in '/'). It lives
// in /dev/shm when there is one, because the save and the store sync every write to disk.
const std::string& scratchFolder();

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Writes the input to a file below the scratch folder (folders made as needed); the full path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);

// Pictures of 16 x 16 white pixels known under these names, with no file behind them (the
// pictures the seed layouts and scenes name).
void addPictures(std::initializer_list<const char*> names);

// Puts a node (null: none) on the running scene, plays `frames` frames of 1/60 s drawn through
// a renderer that draws nothing, takes the node off and frees what the frames let go.
void showFor(Node* node, int frames);

} // namespace loom::fuzz
