#pragma once
// A flip-book: sprite frames, each shown for a number of delay units, the length of one unit,
// how many times the book plays, and whether the sprite gets its own frame back at the end.
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "render/SpriteFrame.h"

#include <string>
#include <vector>

namespace loom {

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> frame;
        float delayUnits = 1;
    };

    // Each frame one unit long. Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    static Animation* create() { return create({}, 0); }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // A whole picture as a frame; a missing picture adds nothing (the texture cache logs it).
    void addSpriteFrameWithFile(const std::string& file);
    // A frame from the sprite-frame cache; a missing name adds nothing and logs one line.
    void addSpriteFrameWithName(const std::string& name);

    const std::vector<Frame>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds > 0 ? seconds : 0; }
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    float getTotalDelayUnits() const { return _totalUnits; }
    // One play through the frames, in seconds.
    float getDurationOfOneLoop() const { return _totalUnits * _delayPerUnit; }
    Animation* clone() const;

private:
    std::vector<Frame> _frames;
    float _totalUnits = 0;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace loom
