// Easing curves at points where their value is known by hand, and the ease wrappers.
#include "ActionTestSupport.h"

#include "actions/Actions.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

// Pins the easing curves down in two ways, then checks the actions that use them. A table compares
// single points with values worked out by hand, and a second pass holds whole families to shared
// laws: fixed ends, out as the mirror of in, in-out as two half-size copies. The remaining tests
// run wrapped actions on a node and step it frame by frame, comparing positions with the bare
// curve or with a value found by hand. Durations are picked so that a whole number of 1/60 s
// frames lands on a known fraction of the action.
struct CurvePoint {
    std::string name;
    std::function<float(float)> curve;
    float t;
    float expected;
};

// Lets a failed case print its name; a std::function member has no readable form.
std::ostream& operator<<(std::ostream& os, const CurvePoint& c) { return os << c.name; }

// The sine of 45 degrees, about 0.7071, which is where a quarter sine wave stands at t = 0.5.
const float kHalfRoot2 = std::sqrt(2.0f) / 2;

std::vector<CurvePoint> knownPoints() {
    using namespace easing;
    // Points are chosen where the formula collapses. EaseOut raises t to 1/rate, so 0.25 at rate 2
    // gives 0.5. Exponential in at 0.9 is 2^(10 * -0.1) = 0.5. Back in is t^2 * (2.70158t -
    // 1.70158); setting its slope to zero gives t of about 0.42 and a dip of about -0.1. Bounce
    // out at 0.5 is 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
    return {
        {"EaseInSquare", [](float t) { return easeIn(t, 2); }, 0.5f, 0.25f},
        {"EaseInCube", [](float t) { return easeIn(t, 3); }, 0.5f, 0.125f},
        {"EaseOutIsTheRoot", [](float t) { return easeOut(t, 2); }, 0.25f, 0.5f},
        {"EaseInOutFirstHalf", [](float t) { return easeInOut(t, 2); }, 0.25f, 0.125f},
        {"EaseInOutMiddle", [](float t) { return easeInOut(t, 3); }, 0.5f, 0.5f},
        {"EaseInOutSecondHalf", [](float t) { return easeInOut(t, 2); }, 0.75f, 0.875f},
        {"SineIn", sineIn, 0.5f, 1 - kHalfRoot2},
        {"SineOut", sineOut, 0.5f, kHalfRoot2},
        {"SineInOutQuarter", sineInOut, 0.25f, 0.5f - kHalfRoot2 / 2},
        {"ExponentialIn", exponentialIn, 0.9f, 0.5f},
        {"ExponentialOut", exponentialOut, 0.1f, 0.5f},
        {"ExponentialInOut", exponentialInOut, 0.45f, 0.25f},
        // Elastic out with period 0.3 crosses 1 a quarter period in and peaks half a period in.
        {"ElasticOutFirstCrossing", [](float t) { return elasticOut(t); }, 0.075f, 1.0f},
        {"ElasticOutFirstPeak", [](float t) { return elasticOut(t); }, 0.15f, 1 + std::pow(2.0f, -1.5f)},
        {"ElasticOutOtherPeriod", [](float t) { return elasticOut(t, 0.4f); }, 0.2f, 1 + 0.25f},
        {"ElasticInLastDip", [](float t) { return elasticIn(t); }, 0.85f, -std::pow(2.0f, -1.5f)},
        {"ElasticInOutMiddle", [](float t) { return elasticInOut(t); }, 0.5f, 0.5f},
        {"BackIn", backIn, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {"BackOut", backOut, 0.5f, 1 + 0.25f * (1.70158f - 2.70158f * 0.5f)},
        {"BackInDeepestPoint", backIn, 2 * 1.70158f / (3 * 2.70158f),
         -4 * 1.70158f * 1.70158f * 1.70158f / (27 * 2.70158f * 2.70158f)},
        {"BackInOutMiddle", backInOut, 0.5f, 0.5f},
        {"BounceOutFirstTouch", bounceOut, 1 / 2.75f, 1.0f},
        {"BounceOutSecondHop", bounceOut, 0.5f, 0.765625f},
        {"BounceIn", bounceIn, 0.5f, 1 - 0.765625f},
        {"BounceInOutMiddle", bounceInOut, 0.5f, 0.5f},
    };
}

class CurveTable : public ::testing::TestWithParam<CurvePoint> {};

struct Family {
    std::string name;
    std::function<float(float)> in, out, inOut;
    // The curve in-out plays in its first half; the in curve itself unless the family says otherwise.
    std::function<float(float)> halfIn = nullptr;
};

// The back in-out curve winds up further: its overshoot is the usual one times 1.525.
float backInWide(float t) {
    // About 2.595, so at t = 0.5 this curve is near -0.2 where the plain back curve is near
    // -0.088. Comparing in-out with the plain one would fail in both halves.
    const float o = 1.70158f * 1.525f;
    return t * t * ((o + 1) * t - o);
}

std::vector<Family> families() {
    using namespace easing;
    // The Rate row builds its out curve from easeIn, because easeOut is a root and not the mirror:
    // at t = 0.25 and rate 2 the root gives 0.5, the mirror 1 - 0.75^2 = 0.4375.
    return {
        {"Sine", sineIn, sineOut, sineInOut},
        {"Exponential", exponentialIn, exponentialOut, exponentialInOut},
        {"Elastic", [](float t) { return elasticIn(t); }, [](float t) { return elasticOut(t); },
         [](float t) { return elasticInOut(t); }},
        {"Back", backIn, backOut, backInOut, backInWide},
        {"Bounce", bounceIn, bounceOut, bounceInOut},
        {"Rate", [](float t) { return easeIn(t, 2.5f); }, [](float t) { return 1 - easeIn(1 - t, 2.5f); },
         [](float t) { return easeInOut(t, 2.5f); }},
    };
}

} // namespace

TEST_P(CurveTable, ValueAtAKnownPoint) {
    // The tolerance is absolute and leaves room for float rounding in powers and sines.
    EXPECT_NEAR(GetParam().curve(GetParam().t), GetParam().expected, 2e-5);
}

INSTANTIATE_TEST_SUITE_P(Easing, CurveTable, ::testing::ValuesIn(knownPoints()),
                         [](const auto& p) { return p.param.name; });

TEST(EasingFamilies, EveryCurveStartsAt0EndsAt1AndOutMirrorsIn) {
    for (const Family& f : families()) {
        for (auto* curve : {&f.in, &f.out, &f.inOut}) {
            // The ends are compared exactly, without a tolerance. A bare 2^(10(t - 1)) would start
            // at about 0.001 and fail here, and an end value off 1 would leave an eased action
            // beside its target.
            EXPECT_EQ((*curve)(0), 0.0f) << f.name;
            EXPECT_EQ((*curve)(1), 1.0f) << f.name;
        }
        for (float t : {0.1f, 0.3f, 0.5f, 0.62f, 0.9f}) {
            EXPECT_NEAR(f.out(t), 1 - f.in(1 - t), 2e-5) << f.name << " at " << t;
            // In-out is the in curve squeezed into the first half and mirrored in the second.
            const auto& half = f.halfIn ? f.halfIn : f.in;
            // Here t is the position inside one half: t = 0.3 reads in-out at 0.15 and, on the
            // next line, at 0.85. The five values thus cover both halves.
            EXPECT_NEAR(f.inOut(t / 2), half(t) / 2, 2e-5) << f.name << " at " << t;
            EXPECT_NEAR(f.inOut(1 - t / 2), 1 - half(t) / 2, 2e-5) << f.name << " at " << t;
        }
    }
}

TEST_F(ActionTest, EaseWrapperFeedsTheCurveToItsAction) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(0.2f, Vec2(100, 0))));
    // Six of the twelve frames in 0.2 s, so the curve is read at 0.5, where back out is about
    // 1.088 and x about 108.8.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 100 * easing::backOut(0.5f), 1e-2);
    EXPECT_GT(node->getPositionX(), 100);  // overshoots before settling
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    // Reaching the exact target is not enough: the action must also have left the node in the
    // frame that finishes it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ElasticScaleFromATenthSettlesOnTheScale) {
    node->setScale(0.2f);
    node->runAction(EaseElasticOut::create(ScaleTo::create(0.5f, 2)));
    float highest = 0;
    // The peak falls somewhere between start and end, so the scale is sampled after each of the 30
    // frames that make up 0.5 s.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, node->getScale());
    }
    // The scale covers 1.8 from 0.2 to 2, so 2.2 needs a curve value above 2 / 1.8 = 1.11, a real
    // overshoot and not rounding.
    EXPECT_GT(highest, 2.2f);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
}

TEST_F(ActionTest, RateEasingOnAMove) {
    node->setPosition(0, 0);
    node->runAction(EaseIn::create(MoveBy::create(0.2f, Vec2(100, 0)), 2));
    frames(6);
    // Halfway in time at rate 2 gives 0.5^2 = 0.25 of the 100 units.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-2);
}

TEST_F(ActionTest, UnusableEasingParametersFallBackToSafeCurves) {
    node->setPosition(0, 0);
    // A period of 0 would end up as a divisor in the elastic formula. The expected result is the
    // curve with its default period. The two moves use different axes, so one node can serve both
    // checks.
    node->runAction(EaseElasticIn::create(MoveBy::create(0.2f, Vec2(100, 0)), 0));
    node->runAction(EaseIn::create(MoveBy::create(0.2f, Vec2(0, 100)), -1));
    frames(3);
    EXPECT_TRUE(std::isfinite(node->getPositionX()));
    EXPECT_NEAR(node->getPositionX(), 100 * easing::elasticIn(0.25f), 1e-2);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-2);  // linear
}

TEST_F(ActionTest, EasedSequenceRunsItsStepsOnTheEasedClock) {
    std::vector<unsigned> fired;
    // The easing bends the time of the whole one-second sequence, so the callback halfway through
    // it comes when the squared time passes 0.5. Frame 42 gives 0.7^2 = 0.49, still short; frame
    // 43 gives about 0.514. Comparing the whole list also shows that it fires once.
    node->runAction(EaseIn::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { fired.push_back(frameNumber()); }),
                                                     DelayTime::create(0.5f)}),
                                   2));
    frames(60);
    // t^2 reaches 0.5 at t = 0.7071: frame 43 of 60.
    EXPECT_EQ(fired, std::vector<unsigned>{43});
}
