/*
 * Checks what emitters hand to the renderer, not pixels. The fixture's recording renderer empties
 * its call list at the start of a frame, so after a step it holds the calls of the last frame
 * alone. Tests add emitters to the scene, step, and then read either the raw vertices and indices
 * or the particles rebuilt from them by drawn().
 */
#include "ParticleFixture.h"

#include "core/Scene.h"

using namespace loom;

namespace {

using ParticleDrawing = ParticleFixture;

TEST_F(ParticleDrawing, OneTexturedCallPerEmitterWithTwoTrianglesPerParticle) {
    ParticleSystem* spark = ParticleSystem::create("spark/spark.plist");
    ParticleSystem* ring = ParticleSystem::create("ring/ring.plist");
    ring->setPosition(300, 300);
    scene->addChild(spark);
    scene->addChild(ring);
    // 12 frames are 0.2 s. At 50 sparks per second that gives about 10, and none has died yet, as
    // the shortest life is 0.6 s.
    step(12);
    ASSERT_EQ(renderer.calls.size(), 2u);

    const auto& sparkCall = renderer.calls[0];
    EXPECT_EQ(sparkCall.texture, spark->getTexture());
    EXPECT_EQ(sparkCall.blend, BlendMode::Additive);
    // A particle is a quad of four corners, drawn as two triangles that share two of them: 10
    // particles give 40 vertices and 60 indices.
    EXPECT_EQ(sparkCall.vertices.size(), 4u * static_cast<size_t>(spark->getParticleCount()));
    EXPECT_EQ(sparkCall.indices.size(), 6u * static_cast<size_t>(spark->getParticleCount()));
    for (int index : sparkCall.indices) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(sparkCall.vertices.size()));
    }

    const auto& ringCall = renderer.calls[1];
    EXPECT_EQ(ringCall.blend, BlendMode::Alpha);
    EXPECT_EQ(ringCall.texture, ring->getTexture());
    ASSERT_FALSE(ringCall.vertices.empty());
    // The picture is spread over each quad, top row at the top.
    EXPECT_EQ(ringCall.vertices[0].uv, Vec2(0, 1));
    EXPECT_EQ(ringCall.vertices[3].uv, Vec2(1, 0));
}

TEST_F(ParticleDrawing, NothingToDrawMeansNoCall) {
    ParticleSystem* ps = quietEmitter(1);
    // The emitter stays in the scene and is stepped, but no particle is born. An empty batch must
    // not reach the renderer at all.
    ps->setEmissionRate(0);
    scene->addChild(ps);
    step(5);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ParticleDrawing, FollowsTheNodesOpacityAndVisibility) {
    ParticleSystem* ps = quietEmitter(1);
    scene->addChild(ps);
    ps->setOpacity(128);
    step();
    ASSERT_EQ(drawn().size(), 1u);
    // The particle's own alpha is 1, so the node's opacity of 128 comes through unchanged.
    EXPECT_EQ(drawn()[0].color.a, 128);
    EXPECT_EQ(drawn()[0].color.r, 255) << "straight alpha: the colour itself is untouched";
    // The particle lives for 100 s, so hiding the node is what makes the call disappear, not the
    // particle's death.
    ps->setVisible(false);
    step();
    EXPECT_TRUE(renderer.calls.empty());
}

} // namespace
