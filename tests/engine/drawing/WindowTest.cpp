/*
 * Draws whole frames in a hidden window and compares pixels of the captured picture, covering
 * colours, filtering, further cameras and the handling of textures. A test places its objects,
 * calls Draw, which builds a frame and captures it, and reads the colours with At. The picture is
 * 200 by 100 and stays as it was until the next Draw. Comparisons allow a small tolerance, since
 * blending and filtering round.
 */
#include "engine/drawing/Window.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;

MATCHER_P2(Resembles, rgb, tolerance, "") {
    *result_listener << "is " << +arg.R << ", " << +arg.G << ", " << +arg.B;
    const Pixel wanted = Pixel::From(Color::Hex(rgb));
    return std::max({std::abs(arg.R - wanted.R), std::abs(arg.G - wanted.G), std::abs(arg.B - wanted.B)}) <= tolerance;
}

auto Is(std::uint32_t rgb) {
    return Resembles(rgb, 2);
}

/// One world unit is one pixel, and the origin is the middle of the picture.
class WindowTest : public ContentTest {
protected:
    WindowTest() { camera.OrthographicSize = 50; }

    SpriteRenderer& Show(std::string_view key, Vec2 position) {
        Object& object = Make(key);
        object.SetPosition(position);
        return object.Require<SpriteRenderer>();
    }

    void Draw() { picture = window.Capture(graphics.BuildFrame()); }
    // Rows run downwards in the picture, so y is turned over. The valid range is -100 to 99 for x
    // and -49 to 50 for y.
    Pixel At(int x, int y) const { return picture.At(100 + x, 50 - y); }

    Camera& camera = NewObject().Add<Camera>();
    Window window{{.IsHidden = true}};
    Image picture;
};

TEST_F(WindowTest, SpritesAndMeshesAppearUprightTintedAndGreyed) {
    WriteSvg("A/flag.svg", "viewBox='0 0 20 20'",
             "<rect width='20' height='20' fill='blue'/><rect width='10' height='10' fill='red'/>");
    Build();
    camera.Background = Color::Hex(0x00ff00);
    Show("A/flag", {-60, 20});
    Show("A/flag", {-20, 20}).Tint = Color::Hex(0x808080, 0.5f);
    Show("A/flag", {20, 20}).IsGreyscale = true;
    NewObject().Add<MeshRenderer>(Mesh({{0, 0}, {30, 0}, {0, -30}}, {0, 1, 2})).Tint = Color::Hex(0xff0000, 0.5f);
    // Nothing is uploaded until a frame needs it.
    EXPECT_EQ(window.TextureBytes(), 0);

    Draw();
    EXPECT_THAT(At(-65, 25), Is(0xff0000));
    EXPECT_THAT(At(-65, 15), Is(0x0000ff));
    // Half-bright red at half opacity adds 0x40, and half of the green background remains as 0x80.
    EXPECT_THAT(At(-25, 25), Is(0x408000));
    // Greyscale weighs the channels by perceived brightness: red counts for 0.299, and 0.299 * 255
    // is 76, or 0x4c.
    EXPECT_THAT(At(15, 25), Is(0x4c4c4c));
    EXPECT_THAT(At(5, -5), Is(0x808000));
    EXPECT_THAT(At(25, -25), Is(0x00ff00));
}

TEST_F(WindowTest, ShrunkArtHasNoFringeNoSeamAndNoShimmer) {
    WriteSvg("A/disc.svg", "viewBox='0 0 90 90'", "<circle cx='45' cy='45' r='37' fill='white'/>");
    WriteSquare("A/tile");
    WriteSquare("A/neighbour", "black");
    WriteSvg("A/stripes.svg", "viewBox='0 0 120 120'",
             "<path d='M0 60h120' stroke='black' stroke-width='120' stroke-dasharray='1'/>");
    Build();
    camera.Background = {};
    // One pixel now covers 4.5 units, so the drawings are shrunk and, with their odd positions,
    // fall between pixels.
    camera.OrthographicSize *= 4.5f;
    Show("A/disc", {-200.3f, 0.7f});
    Show("A/tile", {-101.2f, 1.1f});
    Show("A/stripes", {270, 0});

    Draw();
    for (int y = -12; y <= 12; ++y) {
        // White art on a white background must vanish completely. Dark edge pixels, or the black
        // neighbour leaking in from the same page, would show here.
        for (int x = -60; x < 0; ++x) ASSERT_THAT(At(x, y), Is(0xffffff)) << x << ", " << y;
    }
    // The stripes are one unit wide, far finer than a pixel, so each pixel must show their
    // average, a mid grey, instead of picking a black or a white one.
    for (int x = 52; x < 68; ++x) EXPECT_THAT(At(x, 0), Resembles(0x808080, 8)) << x;
}

TEST_F(WindowTest, FurtherCamerasDrawIntoAViewportOrATexture) {
    WriteSquare("A/red", "red");
    Build();
    // The square covers y from 0 to 20, far outside the main camera's view. The added cameras see
    // -5 to 5, so red fills their upper half and the blue background their lower half.
    Show("A/red", {5000, 10});
    const auto addCamera = [&]() -> Camera& {
        auto& added = NewObject().Add<Camera>();
        added.GetObject().SetPosition(Vec2(5000, 0));
        added.OrthographicSize = 5;
        added.Background = Color::Hex(0x0000ff);
        added.Depth = 1;
        return added;
    };
    addCamera().Viewport = {{0, 0}, {0.25f, 0.5f}};
    // The camera and the sprite share the target texture, so what the camera draws appears on the
    // sprite in the same frame.
    const Sprite view = Sprite::Of(addCamera().Target = std::make_shared<Texture>(40, 40, Texture::Kind::Target));
    NewObject().Add<SpriteRenderer>(&view);

    Draw();
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(At(-75, -10), Is(0xff0000));
    EXPECT_THAT(At(-75, -40), Is(0x0000ff));
    EXPECT_THAT(At(-75, 10), Is(0x000000));
    EXPECT_THAT(At(0, 10), Is(0xff0000));
    EXPECT_THAT(At(0, -10), Is(0x0000ff));
}

TEST_F(WindowTest, AnEditedTextureIsUploadedAgain) {
    const Sprite sprite = Sprite::Of(std::make_shared<Texture>(2, 2, Texture::Kind::Editable));
    NewObject().Add<SpriteRenderer>(&sprite);
    Draw();
    EXPECT_THAT(At(0, 0), Is(0x000000));

    // Texel (1, 1) is the lower right of four, and the one that At(0, 0) shows. The first Draw has
    // already uploaded the texture, so the edit is visible only if it is sent again.
    sprite.Page->Edit().At(1, 1) = Pixel::Coverage(128);
    Draw();
    EXPECT_THAT(At(0, 0), Is(0x808080));
}

TEST_F(WindowTest, ADamagedPageIsReportedOnceAndTheRestIsDrawn) {
    WriteSquare("A/broken");
    WriteSquare("B/sound");
    Build();
    folder.Write("built/Atlases/A-0.png", "");
    Show("A/broken", {0, 0});
    Show("B/sound", {40, 0});

    Draw();
    Draw();
    // Taking the failures out leaves the list empty, as the fixture requires at the end. Two
    // frames and one entry show that the page is not reported for each frame.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("A-0.png")));
    EXPECT_THAT(At(40, 0), Is(0xffffff));
}

TEST_F(WindowTest, UnusedTexturesMakeRoomForNewOnesAndComeBackWhenNeeded) {
    constexpr int Side = 2048;
    int loads = 0;
    // The vector gets its full size at once, so the addresses handed to the renderer stay valid.
    std::vector<Sprite> pages(5);
    auto& renderer = NewObject().Add<SpriteRenderer>();
    for (Sprite& page : pages) {
        page = Sprite::Of(std::make_shared<Texture>(Side, Side, [&] {
            ++loads;
            return std::make_shared<Image>(Side, Side);
        }));
        renderer.SetSprite(&page);
        Draw();
    }
    // A page takes 2048 * 2048 * 4 bytes, or 16 MiB, so all five would come to 80 MiB or more.
    // Staying below that means that at least one was let go.
    EXPECT_LT(window.TextureBytes(), 80 << 20);

    for (const Sprite* page : {&pages[3], &pages[0]}) {
        renderer.SetSprite(page);
        Draw();
    }
    // Five first loads and one more: page 3 was used recently and is still there, while page 0,
    // the longest unused, has to be loaded again.
    EXPECT_EQ(loads, 6);
}

} // namespace
} // namespace engine
