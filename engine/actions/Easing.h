#pragma once
// The standard easing curves, as plain functions of progress t (0..1). Every curve gives 0
// at 0 and 1 at 1; elastic and back curves leave 0..1 on the way (that is their look).
// The "Out" curve of each family is the "In" curve played backwards: out(t) = 1 - in(1 - t).
namespace loom::easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

// Rate curves: in = t^rate, out = t^(1/rate), in-out joins the two halves of t^rate.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

// Springs that settle with the given period (as a share of the duration).
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticPeriod);

// Winds up (or overshoots) by the standard amount before settling.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

} // namespace loom::easing
