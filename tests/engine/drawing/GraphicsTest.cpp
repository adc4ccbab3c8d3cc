/*
 * Checks what is drawn and in which order, without a window, from the vertices and batches of a
 * frame or a draw list. Add gives each renderer a number, and Drawn builds a frame and reads the
 * numbers back in drawing order. The camera shows 50 units above and below its position, and 100
 * to each side on the 200 by 100 screen that the tests start with.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;

class GraphicsTest : public ContentTest {
protected:
    GraphicsTest() { camera.OrthographicSize = 50; }

    static Sprite NewSprite() { return Sprite::Of(std::make_shared<Texture>(20, 20, Texture::Kind::Editable)); }

    /// Its number is kept in its tint, by which `Drawn` knows it.
    SpriteRenderer& Add(int number, Vec3 position = {0, 0, 0}, Object* parent = nullptr) {
        Object& object = parent ? parent->CreateChild("Child") : NewObject();
        object.SetLocalPosition(position);
        auto& renderer = object.Add<SpriteRenderer>(&sprite);
        // The tint is stored in 8 bits per channel, so numbers from 0 to 255 come back exactly.
        renderer.Tint.R = static_cast<float>(number) / 255;
        return renderer;
    }

    std::vector<int> Drawn() {
        std::vector<int> numbers;
        const auto vertices = graphics.BuildFrame().Vertices();
        // A plain sprite makes four vertices, so every fourth one stands for one renderer.
        for (std::size_t i = 0; i < vertices.size(); i += 4) numbers.push_back(vertices[i].Tint.R);
        return numbers;
    }

    Sprite sprite = NewSprite();
    Camera& camera = NewObject().Add<Camera>();
};

TEST_F(GraphicsTest, TheOrderIsLayerThenOrderThenDepthThenAge) {
    // Each rule must win over those after it. The depths of 500 and -500 would reverse 7, 6 and 1
    // if depth came before layer or order, and among equals a larger z is drawn earlier.
    SortingLayer::Arrange({"Ground", "Default", "Sky"});
    Add(7, {0, 0, 500}).SetSortingLayer(SortingLayer("Sky"));
    Add(6, {0, 0, 500}).SetSortingOrder(1);
    Add(5, {0, 0, -1});
    auto& older = Add(3);
    Add(4);
    Add(2, {0, 0, 1});
    Add(1, {0, 0, -500}).SetSortingLayer(SortingLayer("Ground"));
    // Switching a renderer off and on must not make it younger, or 3 would come after 4.
    older.SetEnabled(false);
    older.SetEnabled(true);

    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(graphics.BuildFrame().Batches(), SizeIs(1));
}

TEST_F(GraphicsTest, NothingComesBetweenTheMembersOfAGroupOrARendererAndItsFollowers) {
    Object& unit = NewObject();
    auto& group = unit.Add<SortingGroup>();
    Add(2, {0, 0, 9}, &unit).SetSortingOrder(5);
    Add(1, {0, 0, -9}, &unit);

    auto& leader = Add(255, {0, 0, -1});
    Add(4, {0, 0, 9}).DrawWith(leader);
    auto& under = Add(3, {0, 0, -9});
    under.DrawWith(leader);
    under.SetSortingOrder(-1);
    // The group stands as a whole at its own depth 0, behind the leader at -1, and the orders of
    // its members count only among themselves. The followers ignore their depths of 9 and -9: 3
    // goes under the leader for its order of -1, and 4 goes over it.
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 255, 4));

    group.SetSortingOrder(1);
    EXPECT_THAT(Drawn(), ElementsAre(3, 255, 4, 1, 2));
}

TEST_F(GraphicsTest, WhatIsOffScreenOrOnAHiddenLayerIsNotDrawn) {
    // The sprite is 20 wide, so at 109 its left edge is at 99, just inside the view's edge at 100,
    // and at 111 it is at 101, just outside. A screen twice as wide moves the edge to 200.
    Add(1, {109, 0, 0});
    Add(2, {111, 0, 0});
    Add(3).GetObject().SetLayer(Layer("Huts"));
    camera.CullingMask.Set(Layer("Huts"), false);
    EXPECT_THAT(Drawn(), ElementsAre(1));

    graphics.SetScreenSize({400, 100});
    EXPECT_THAT(Drawn(), ElementsAre(1, 2));
}

TEST_F(GraphicsTest, ARendererLearnsOfLeavingTheViewWithoutAFrameBeingDrawn) {
    std::vector<bool> changes;
    const auto watch = Add(1).VisibilityChanged().Subscribe([&](bool isVisible) { changes.push_back(isVisible); });
    for (const float x : {0.f, 500.f, 600.f, 0.f}) {
        camera.GetObject().SetPosition(Vec2(x, 0));
        graphics.UpdateVisibility();
    }
    // The first update finds the renderer in view and reports nothing, and going from 500 to 600
    // is no change either, which leaves one departure and one return.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(GraphicsTest, ACameraConvertsBetweenItsViewportAndTheWorld) {
    // This is the right half and lower half of the screen, 100 by 50 pixels from (100, 0). The
    // shape is still two to one, so the camera sees 100 units to each side of x = 1000, and screen
    // point (200, 50) is its upper right corner.
    camera.Viewport = {{0.5f, 0}, {1, 0.5f}};
    camera.GetObject().SetPosition(Vec2(1000, 0));

    EXPECT_THAT(camera.VisibleArea(), Spans(900, -50, 1100, 50));
    EXPECT_THAT(camera.ScreenToWorldPoint({200, 50}), IsAt(1100, 50));
    EXPECT_THAT(camera.WorldToScreenPoint({900, 0}), IsAt(100, 25));
    EXPECT_THAT(camera.ScreenToViewportPoint({125, 50}), IsAt(0.25f, 1));
}

TEST_F(GraphicsTest, ABatchEndsWhereTheTextureOrTheClipChanges) {
    const Sprite other = NewSprite();
    DrawList list;
    list.BeginPass(nullptr, {100, 100}, {});
    list.AddSprite(sprite, {}, {});
    list.AddSprite(other, {.Origin = {-50, 0}}, {});
    list.AddSprite(sprite, {}, {}, Blend::Additive);
    list.AddSprite(other, {}, {});
    list.PushClip({{-20, -20}, {5, 50}});
    list.PushClip({{0, 0}, {50, 5}});
    list.AddSprite(other, {}, {});

    // The additive sprite joins the first batch, past the other texture, because it does not
    // overlap what was drawn at -50; a different blend does not end a batch. The second and fourth
    // sprites share the next one, and the clip starts the third.
    ASSERT_THAT(list.Batches(), SizeIs(3));
    EXPECT_EQ(list.Batches()[0].VertexCount, 8);
    // A clip pushed on top of another is narrowed to what both cover: 0 to 5 in each direction.
    EXPECT_THAT(list.Batches()[2].Clip, Spans(0, 0, 5, 5));
}

TEST_F(GraphicsTest, ANineSliceKeepsItsCornersUntilThereIsNoRoomForThem) {
    sprite.Border = {.Left = 4, .Top = 2, .Right = 4, .Bottom = 6};
    const auto lowerLeftCorner = [&](Vec2 size) {
        DrawList list;
        list.BeginPass(nullptr, {100, 100}, {});
        list.AddSliced(sprite, {{0, 0}, size}, {}, {});
        // Vertex 2 is the inner corner of the lower left piece. Its place in the 20 by 20 texture
        // is 4 / 20 across and, counted from the top, 1 - 6 / 20 down, whatever the size drawn.
        EXPECT_THAT(list.Vertices()[2].Uv, IsAt(0.2f, 0.7f));
        return list.Vertices()[2].Position;
    };
    EXPECT_THAT(lowerLeftCorner({90, 90}), IsAt(4, 6));
    // The left and right borders need 8 units but have 4, so the corner is halved in both
    // directions and keeps its shape.
    EXPECT_THAT(lowerLeftCorner({4, 90}), IsAt(2, 3));
}

} // namespace
} // namespace engine
