// Where particles go when the emitter or its parent moves after they were emitted.
#include "ParticleFixture.h"

using namespace loom;

namespace {

struct Case {
    const char* name;
    PositionType type;
    Vec2 shift;  // how far the particle is seen to move
};

// The parent moves up by 40, the emitter inside it right by 30.
const Case kCases[] = {
    {"FreeStaysInTheWorld", PositionType::Free, {0, 0}},
    {"RelativeFollowsTheParent", PositionType::Relative, {0, 40}},
    {"GroupedFollowsTheEmitter", PositionType::Grouped, {30, 40}},
};

class PositionTypes : public ParticleFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PositionTypes, ParticlesBelongWhereTheTypeSays) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    scene->addChild(parent);
    ParticleSystem* ps = quietEmitter(1);
    ps->setPositionType(GetParam().type);
    ps->setPosition(50, 0);
    parent->addChild(ps);

    step();
    auto before = drawn();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].centre, Vec2(150, 100));

    parent->setPosition(100, 140);
    ps->setPosition(80, 0);
    step();
    auto after = drawn();
    ASSERT_EQ(after.size(), 1u);
    Vec2 moved = after[0].centre - before[0].centre;
    EXPECT_NEAR(moved.x, GetParam().shift.x, 0.01f);
    EXPECT_NEAR(moved.y, GetParam().shift.y, 0.01f);
}

TEST_P(PositionTypes, NewParticlesStartAtTheSourceWhereverItIs) {
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystem* ps = quietEmitter(2);
    ps->setPositionType(GetParam().type);
    parent->addChild(ps);
    step();
    ps->setEmissionRate(1);  // the next one a second later
    parent->setPosition(200, 0);
    ps->setPosition(0, 300);
    step(61);
    auto particles = drawn();
    ASSERT_EQ(particles.size(), 2u);
    // Whatever happened to the first, the newest is born at the source's current place.
    EXPECT_EQ(particles[1].centre, Vec2(200, 300));
}

INSTANTIATE_TEST_SUITE_P(Types, PositionTypes, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

using FreeParticles = ParticleFixture;

TEST_F(FreeParticles, StayPutUnderAScaledMovingParent) {
    Node* parent = Node::create();
    parent->setScale(2);
    scene->addChild(parent);
    ParticleSystem* ps = quietEmitter(1);
    ps->setPosition(10, 10);
    parent->addChild(ps);
    step();
    Vec2 start = drawn().at(0).centre;
    EXPECT_EQ(start, Vec2(20, 20));
    parent->setPosition(-300, 75);
    step();
    EXPECT_EQ(drawn().at(0).centre, start);
    EXPECT_NEAR(drawn().at(0).size, 20, 0.01f) << "drawn at the parent's scale";
}

} // namespace
