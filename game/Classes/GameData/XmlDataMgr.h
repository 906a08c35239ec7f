#pragma once
// The XML configuration: for now only the per-level random seeds. PLACEHOLDER for the
// layout positions and texts, which the configuration work adds to this class.
#include <string>

class XmlDataMgr {
public:
    static XmlDataMgr* getInstance();

    // The seed of "Level<n>" in the seed file for a level's first play, 0 when there is
    // none. Until the profile stores best scores, every play counts as the first.
    int getRandSeed(int level) const;

private:
    XmlDataMgr() = default;
};
