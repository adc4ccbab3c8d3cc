/*
 * Checks where rows, columns, grids and anchored children end up, how canvases fit the screen or
 * follow a camera, and how graphics are grouped into batches. Most tests show a tree of named
 * cells and compare their places in whole pixels, measured from the upper left corner. Changes
 * made after the first layout take a Step before they can be measured.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/EventSystem.h"
#include "tests/engine/ui/CanvasTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

using LayoutTest = CanvasTest;

Element Cell(const char* name) {
    return Element().Named(name);
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesUpOverAHiddenChild) {
    // Inside the padding 520 are left; two gaps and the fixed cell leave 400, shared 1 to 3 as 100
    // and 300. The fixed cell keeps its height of 40 and is centred in the 100 available: 20 + 30
    // = 50 from the top.
    Show(Row({Cell("Fixed").Size(100, 40), Cell("One").Flex(), Cell("Three").Flex(3)})
             .Gap(10)
             .Padding(20)
             .Size(560, 140)
             .At(TopLeft));
    EXPECT_THAT(PlaceOf("Fixed"), ElementsAre(20, 50, 100, 40));
    EXPECT_THAT(PlaceOf("One"), ElementsAre(130, 20, 100, 100));
    EXPECT_THAT(PlaceOf("Three"), ElementsAre(240, 20, 300, 100));

    Get("Fixed").SetActive(false);
    Get("One").SetAsLastSibling();
    // With one gap, 510 are left for two cells. A quarter of that is 127.5, below this minimum, so
    // One gets 200 and Three the remaining 310.
    Get("One").Require<Box>().EditPlacement().MinSize.x = 200;
    Step();
    EXPECT_THAT(PlaceOf("Three"), ElementsAre(20, 20, 310, 100));
    EXPECT_THAT(PlaceOf("One"), ElementsAre(340, 20, 200, 100));
}

TEST_F(LayoutTest, AColumnFitsItsContentAndFollowsChildrenThatComeAndGo) {
    Object& column = Show(Column({Cell("First").Size(200, 50)}).Gap(10).Padding(5).At(TopLeft).Named("Column"));
    Object& second = Cell("Second").Size(100, 30).AlignX(1).Build(column);
    Step();
    // The height is 5 + 50 + 10 + 30 + 5 = 100. Second is aligned to the right edge of the
    // content: 5 + 200 - 100 = 105.
    EXPECT_THAT(PlaceOf("Column"), ElementsAre(0, 0, 210, 100));
    EXPECT_THAT(PlaceOf("Second"), ElementsAre(105, 65, 100, 30));

    second.Destroy();
    Step();
    EXPECT_THAT(PlaceOf("Column"), ElementsAre(0, 0, 210, 60));
}

TEST_F(LayoutTest, AGridWrapsAndEachLineIsAsHighAsItsHighestCell) {
    // Columns are (410 - 10) / 2 = 200 wide. B has no height of its own and stretches to the 80 of
    // A; the second line is 30 high and starts at 90.
    Show(Grid(2, {Cell("A").Height(80), Cell("B"), Cell("C").Height(30)}).Gap(10).Width(410).At(TopLeft).Named("Grid"));
    EXPECT_THAT(PlaceOf("B"), ElementsAre(210, 0, 200, 80));
    EXPECT_THAT(PlaceOf("C"), ElementsAre(0, 90, 200, 30));
    EXPECT_THAT(PlaceOf("Grid"), ElementsAre(0, 0, 410, 120));
}

TEST_F(LayoutTest, AnchoredChildrenLeaveTheFlow) {
    // The row is as large as Only, 400 by 100, because the other two take no room in it. Quarter
    // spans a quarter of that width, and Below hangs from the middle of the bottom edge: 200 - 20
    // = 180.
    Show(Row({Cell("Quarter").Anchors({BottomLeft, {0.25f, 1}}), Cell("Below").Size(40).Pin(Bottom, Top),
              Cell("Only").Size(400, 100)})
             .At(TopLeft));
    EXPECT_THAT(PlaceOf("Only"), ElementsAre(0, 0, 400, 100));
    EXPECT_THAT(PlaceOf("Quarter"), ElementsAre(0, 0, 100, 100));
    EXPECT_THAT(PlaceOf("Below"), ElementsAre(180, 100, 40, 40));
}

TEST_F(LayoutTest, TheCanvasGrowsAlongTheLongSideOfTheScreen) {
    Show(Cell("Corner").Size(100).At(TopRight).BlockTaps());

    // Each pair is a screen in pixels and the canvas size in units. At 1024 by 768 the width sets
    // the scale, 1024 / 1920, and the height becomes 768 / 0.5333 = 1440.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1024, 768}, {1920, 1440}}, {{1280, 720}, {1920, 1080}}, {{2400, 1080}, {2400, 1080}}};
    for (const auto& [screen, units] : cases) {
        SetScreenSize(screen);
        Step();
        EXPECT_LT(glm::distance(canvas.Require<Box>().Size(), units), 0.01f);
        EXPECT_EQ(EventSystem::Current().Pick(screen - 2.f).Target, Find("Corner"));
    }
}

TEST_F(LayoutTest, AWorldCanvasFollowsTheCameraBehindTheScreenAndBatchesItsLabels) {
    Scene& scene = World::Current().PersistentScene();
    auto& camera = scene.CreateObject("Camera").Add<Camera>();
    Object& world = scene.CreateObject("World");
    world.Add<WorldCanvas>(camera);

    const Element bar = Solid({}).Size(80, 60).BlockTaps().Holding({Label(Style, "12")}).Named("Bar");
    for (int i = 0; i < 100; ++i) bar.Build(world).SetPosition(Vec2(i % 10, i / 10) * 100.f - 450.f);
    // The camera looks at the first bar, the one Find returns. Twice the orthographic size shows
    // it at half its size, 40 by 30, around the middle of the screen at 960, 540.
    camera.GetObject().SetPosition(Vec2(-450, -450));
    camera.OrthographicSize *= 2;
    Step();

    const Vec2 middle = ScreenCanvas::ReferenceSize / 2.f;
    EXPECT_THAT(PlaceOf("Bar"), ElementsAre(940, 525, 40, 30));
    EXPECT_EQ(EventSystem::Current().Pick(middle).Target, Find("Bar"));
    // Bars and labels alternate in the tree, but the bars don't overlap, so all the solids can go
    // into one batch and all the labels into another.
    EXPECT_EQ(Graphics::Current().BuildFrame().Batches().size(), 2);

    Show(Cell("Cover").BlockTaps());
    EXPECT_EQ(EventSystem::Current().Pick(middle).Target, Find("Cover"));
}

TEST_F(LayoutTest, RegroupingNeverLiftsAGraphicOverWhatCoversIt) {
    // Here everything overlaps, and merging the two solids or the two labels would change what
    // covers what. The order must stay, at the price of four batches.
    Show(Stack({Solid({}), Label(Style, "under"), Solid({}), Label(Style, "over")}).Size(300));

    std::vector<bool> areTextured;
    for (const auto& batch : Graphics::Current().BuildFrame().Batches()) areTextured.push_back(batch.Page != nullptr);
    EXPECT_THAT(areTextured, ElementsAre(false, true, false, true));
}

TEST_F(LayoutTest, ADebugLabelLastsOneFrame) {
    Graphics::Current().ShowDebugLabel({{{20, 700}, {400, 800}}, "Mouse: 1/2", {1, 0, 0, 1}});
    EXPECT_FALSE(Graphics::Current().BuildFrame().Vertices().empty());
    EXPECT_THAT(ShownTexts(), ElementsAre("Mouse: 1/2"));

    Step();
    EXPECT_TRUE(Graphics::Current().BuildFrame().Vertices().empty());
}

} // namespace
} // namespace engine::ui
