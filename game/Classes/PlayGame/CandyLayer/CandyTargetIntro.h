#pragma once
// The banner that shows a level's goal at its start, on the play scene's root layer: a nine-patch
// with the goal text and a row of the goal's items slides into the middle of the screen, slides
// back out, and copies of the items fly to their slots in the HUD. CandyTarget decides which items
// the goal has and when each step runs; this class builds and moves the nodes.
#include "core/Geometry.h"
#include "core/RefPtr.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace loom {
class Layer;
class Node;
}  // namespace loom

class CandyTargetIntro {
public:
    static constexpr int kBannerZ = 4;
    static constexpr int kBannerTag = 3001;
    static constexpr int kItemCopyZ = 3001;
    static constexpr int kItemCopyTag = 3005;  // + the item's slot
    static constexpr int kMaxItems = 3;
    static constexpr float kBannerWidth = 633;
    static constexpr float kBannerHeight = 283;
    static constexpr float kItemFlightTime = 0.5f;

    // One goal item: its node on the banner (null until built), the HUD slot it flies to, and
    // its picture (empty for the number of the score and time modes).
    struct Item {
        loom::RefPtr<loom::Node> node;
        int slot = 0;
        std::string picture;
    };

    CandyTargetIntro() = default;
    CandyTargetIntro(const CandyTargetIntro&) = delete;
    CandyTargetIntro& operator=(const CandyTargetIntro&) = delete;

    // Builds the banner with the goal text of the mode and the items in a centred row, at its
    // start position on `root`. The number item shows `starScore`.
    void build(loom::Layer& root, std::vector<Item> goal, int starScore);
    // The way in: after a short wait the banner moves to the middle of the screen; `shown` runs
    // when it has stayed there for two seconds.
    void slideIn(std::function<void()> shown);
    // The way out: back to the start position, then off the layer.
    void slideOut();
    // A new node that looks like the item (same picture, or a new number label).
    loom::Node* copyOf(const Item& item) const;
    // Puts the copy on the item's screen position on `root` (tag kItemCopyTag + slot), takes the
    // item off the banner and flies the copy to `target` (where it is, without one).
    void flyItem(loom::Layer& root, loom::Node* item, loom::Node* copy, int slot, std::optional<loom::Vec2> target);
    // Takes the banner and the flying copies off the screen and stops their animations.
    void remove(loom::Layer* root);

    loom::Node* getBanner() const { return _banner.get(); }
    const std::vector<Item>& getItems() const { return _items; }
    loom::Vec2 getOrigin() const { return _origin; }
    loom::Size getBannerSize() const { return _bannerSize; }

private:
    struct Layout {
        int originX = 0, originY = 0;
        int itemX = 0, itemY = 0, itemOffset = 0;
        int tipsX = 0, tipsY = 0;
        std::string tips;
    };
    static Layout readLayout();
    loom::Node* makeScoreLabel() const;
    void addItems(const Layout& layout);

    loom::RefPtr<loom::Node> _banner;
    std::vector<Item> _items;
    loom::Vec2 _origin;
    loom::Size _bannerSize;
    int _starScore = 0;
};
