/*
 * Checks that AnimationFactory hands a despawned player out again for the same template, and not
 * for another one.
 */
#include "client/battle/units/AnimationFactory.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "tests/support/HarnessTest.h"

namespace client {
namespace {

using AnimationFactoryTest = support::HarnessTest;

TEST_F(AnimationFactoryTest, AnEffectClipIsReusedOnceItIsBackAndAnEffectWithoutAClipStillGetsAPlayer) {
    const auto* impact = Assets::Current().Load<ObjectTemplate>("VFX/impact_stab");
    const auto* still = Assets::Current().Load<ObjectTemplate>("Sprites/Resource/r_gold");
    ASSERT_TRUE(impact && still);
    AnimationFactory factory(World::Current().PersistentScene().CreateObject("VFX"));

    ClipPlayer& first = factory.Spawn(*impact);
    EXPECT_TRUE(first.IsActiveAndEnabled());
    // The first player is still out, so a second one is needed.
    EXPECT_NE(&factory.Spawn(*impact), &first);

    factory.Despawn(*impact, first);
    EXPECT_FALSE(first.GetObject().IsActiveSelf());
    // A player for impact is free by now, yet it must not serve a different template.
    EXPECT_NE(&factory.Spawn(*still), &first);
    EXPECT_EQ(&factory.Spawn(*impact), &first);
}

} // namespace
} // namespace client
