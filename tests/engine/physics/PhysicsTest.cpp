/*
 * Puts colliders on objects and checks which points they contain and which of them a query
 * returns. Shapes are tested through their object's full transform, queries by position, layer,
 * depth and whether the collider is still enabled.
 */
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;
using PhysicsTest = ContentTest;

TEST_F(PhysicsTest, EachShapeFollowsItsObjectsTransform) {
    Object& object = NewObject();
    object.SetPosition(Vec2(100, 50));
    // The negative, uneven scale mirrors and stretches the shapes, so a test that ignored the
    // transform would fail.
    object.SetLocalScale({-2, 1});

    // Points are in the object's own space and are taken to the world before the check.
    struct Case {
        const Collider& Shape;
        std::vector<Vec2> Inside, Outside;
    };
    const std::vector<PolygonCollider::Path> notchAndIsland{{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}},
                                                            {{20, 0}, {30, 0}, {20, 10}}};
    // Near misses probe the curves and gaps: for the capsule, (4, 19) is about 5.7 from the cap's
    // centre (0, 15), beyond its radius of 5. For the polygon, (5, 7) lies in the notch.
    const Case cases[]{
        {object.Add<BoxCollider>(Rect{{0, 0}, {10, 5}}), {{9, 4}}, {{-1, 4}, {9, 6}}},
        {object.Add<CircleCollider>(10.f, Vec2(5, 0)), {{14, 0}, {5, 9}}, {{13, 8}}},
        {object.Add<CapsuleCollider>(Vec2(10, 40)), {{4.9f, 15}, {0, -19}}, {{4, 19}, {6, 0}}},
        {object.Add<PolygonCollider>(notchAndIsland), {{1, 7}, {21, 1}}, {{5, 7}, {15, 1}, {29, 9}}},
    };
    for (const auto& [shape, inside, outside] : cases) {
        for (const Vec2 point : inside)
            EXPECT_TRUE(shape.Contains(object.LocalToWorld() * point)) << point.x << ", " << point.y;
        for (const Vec2 point : outside)
            EXPECT_FALSE(shape.Contains(object.LocalToWorld() * point)) << point.x << ", " << point.y;
    }
    // Local x from 0 to 10 becomes 100 down to 80, so the corners must be sorted again.
    EXPECT_THAT(cases[0].Shape.GetBounds(), Spans(80, 50, 100, 55));
}

TEST_F(PhysicsTest, AQueryFindsTheEnabledCollidersOfItsLayersNearestFirst) {
    const auto add = [&](float z) {
        Object& object = NewObject();
        object.SetPosition(Vec3(0, 0, z));
        return &object.Add<CircleCollider>(5.f);
    };
    // A smaller z is nearer, and the order of creation differs from the expected order on purpose.
    Collider *hidden = add(0), *far = add(9), *destroyed = add(0), *near = add(-9), *other = add(0);
    hidden->SetActive(false);
    destroyed->GetObject().DestroyImmediately();
    other->GetObject().SetLayer(Layer("Huts"));

    EXPECT_THAT(physics.CollidersAt({1, 1}), ElementsAre(near, other, far));
    EXPECT_EQ(physics.ColliderAt({1, 1}, Layer("Huts")), other);
    EXPECT_EQ(physics.ColliderAt({9, 9}), nullptr);
}

} // namespace
} // namespace engine
