/*
 * Builds fades to full opacity, and reverses them into a FadeOut of the same duration.
 */
#include "actions/FadeIn.h"

#include "actions/FadeOut.h"

namespace loom {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(getDuration()); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

} // namespace loom
