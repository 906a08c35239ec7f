/*
 * Builds the frame list and keeps a running sum of its delay units. Frames from init, a picture
 * file or a cached name all end up in addSpriteFrame, the one place that grows the list and the
 * sum, so the two stay in step. clone goes through it as well: the copy has its own list but
 * shares the sprite frames themselves.
 */
#include "actions/Animation.h"

#include "core/Log.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace loom {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    _loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    // The negated test also catches NaN, which would otherwise spoil the running sum for good.
    if (!(delayUnits > 0)) delayUnits = 0;
    _frames.push_back(Frame{frame, delayUnits});
    _totalUnits += delayUnits;
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, size.width, size.height)));
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        log("Animation: no sprite frame named %s", name.c_str());
        return;
    }
    addSpriteFrame(frame);
}

Animation* Animation::clone() const {
    Animation* copy = create({}, _delayPerUnit, _loops);
    for (const Frame& f : _frames) copy->addSpriteFrame(f.frame.get(), f.delayUnits);
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

} // namespace loom
