/*
 * Builds fades to zero opacity, and reverses them into a FadeIn of the same duration.
 */
#include "actions/FadeOut.h"

#include "actions/FadeIn.h"

namespace loom {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(getDuration()); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

} // namespace loom
