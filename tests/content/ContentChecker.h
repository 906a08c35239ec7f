// Checks a resource tree against the inventory. Every check answers a list of problems, empty
// when the tree is sound, so that one run names every fault at once.
#pragma once

#include "Manifest.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace contentcheck {

struct PictureSize {
    int width = 0, height = 0;
    bool ok = false;
};

// Reads the size from a PNG or JPEG header; ok is false for anything else.
PictureSize pictureSize(const std::string& path);

class ContentChecker {
public:
    explicit ContentChecker(std::string root) : _root(std::move(root)) {}

    // Checks the entries in order (frame, widget, key, node and sound lines refer to the
    // sheet, layout, plist, scene or music line above them).
    std::vector<std::string> check(const std::vector<ManifestEntry>& entries);

    // Opens every layout (*.json with "format": "loom-layout") and scene in the tree and reports
    // unknown widget kinds, pictures, atlases and fonts that are neither files nor frames of a
    // sheet checked before, and atlas texts with characters outside their atlas.
    std::vector<std::string> checkReferencedContent();

    const std::string& root() const { return _root; }

private:
    std::string full(const std::string& path) const { return _root + "/" + path; }
    bool exists(const std::string& path) const;
    bool pictureExists(const std::string& name) const;  // a file or a known sheet frame

    void checkOne(const ManifestEntry& e, std::vector<std::string>& problems);
    void loadSheet(const ManifestEntry& e, std::vector<std::string>& problems);
    void loadLayout(const ManifestEntry& e, std::vector<std::string>& problems);
    void loadScene(const ManifestEntry& e, std::vector<std::string>& problems);
    void loadPlist(const ManifestEntry& e, std::vector<std::string>& problems);
    void checkAtlas(const ManifestEntry& e, std::vector<std::string>& problems);
    void checkFont(const ManifestEntry& e, std::vector<std::string>& problems);
    void checkParticle(const ManifestEntry& e, std::vector<std::string>& problems);
    std::string checkEmitter(const std::string& plistPath) const;  // "" when sound
    void checkLayoutFile(const std::string& path, std::vector<std::string>& problems) const;

    struct Widget {
        std::string name, kind;
        int tag = -1;
        std::vector<std::string> ancestors;  // names, nearest first
    };

    std::string _root;
    std::map<std::string, std::pair<int, int>> _frames;  // frame name -> size, of every sheet read
    std::string _section;                                // the sheet/layout/plist/scene/music being checked
    std::vector<Widget> _widgets;                        // of the current layout
    std::vector<std::pair<int, std::string>> _nodes;     // tag, GUIComponent layout (current scene)
    std::map<std::string, std::string> _keys;            // of the current plist or music table
    bool _sectionOk = false;
};

} // namespace contentcheck
