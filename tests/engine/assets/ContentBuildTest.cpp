/*
 * Runs the content build on small drawings and checks what it puts into the built folder: sprite
 * measures, the sharing of atlas pages, elements borrowed between drawings, rebuilding and error
 * messages. A test writes its sources, builds, and reads the result through assets or, where
 * pixels count, through MiddleOf. Tests that build twice change the sources or the output in
 * between, to tell work that was redone from work that was left alone.
 */
#include "engine/clips/Figure.h"
#include "engine/drawing/Texture.h"
#include "tests/engine/ContentTest.h"

namespace engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class ContentBuildTest : public ContentTest {
protected:
    /// Read afresh, as after a restart of the game.
    Pixel MiddleOf(std::string_view key) {
        // Separate Assets hold nothing from an earlier build, so the pixel comes from the files as
        // they are now. It is returned by value because these Assets end with the call.
        Assets fresh(assets.Folder());
        const auto& sprite = fresh.Require<Sprite>(key);
        const PixelRect region = sprite.Region();
        return sprite.Page->Pixels()->At(region.X + region.Width / 2, region.Y + region.Height / 2);
    }
};

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

TEST_F(ContentBuildTest, ASpriteKeepsItsSizePivotAndBorderWhateverItsScaleAndMargins) {
    Write("Icons/_folder.json", R"({"scale": 0.5})");
    WriteSvg("Icons/a.svg", "viewBox='-100 -50 200 100' data-pivot='0 40' data-border='1 2 3 4'",
             "<rect x='-20' y='-10' width='40' height='20'/>");
    Build();

    const auto& sprite = assets.Require<Sprite>("Icons/a");
    // Measures are taken from the pivot with y upwards: the top edge at -50 becomes 40 + 50 = 90,
    // and the bottom edge at 50 becomes -10.
    EXPECT_THAT(sprite.Frame, Spans(-100, -10, 100, 90));
    // The rectangle covers -20 to 20 by 30 to 50, and a margin of 6 units is added on each side.
    // The 52 units of width at scale 0.5 make the 26 pixels of the region, while the frame and the
    // border stay in unscaled units.
    EXPECT_THAT(sprite.Drawn, Spans(-26, 24, 26, 56));
    EXPECT_EQ(sprite.Region().Width, 26);
    EXPECT_EQ(sprite.Border, (SpriteBorder{1, 2, 3, 4}));
}

TEST_F(ContentBuildTest, FoldersDecideWhatSharesAPage) {
    for (const char* key : {"A/one", "A/deep/two", "B/three", "C/four", "A/_private", "D/deep/six", "D/deep/seven"})
        WriteSquare(key);
    Write("B/_folder.json", R"({"atlas": "A"})");
    Write("D/_folder.json", R"({"atlas": ""})");
    WriteSvg("A/huge.svg", "viewBox='0 0 1100 1100'", "");
    Build();

    const auto pageOf = [&](const char* key) { return assets.Require<Sprite>(key).Page; };
    EXPECT_EQ(pageOf("A/one"), pageOf("A/deep/two"));
    // The file in B names A as its atlas, so its sprite joins that page; the bracket form finds
    // the same sprite as B/three.
    EXPECT_EQ(pageOf("A/one"), pageOf("B[three]"));
    EXPECT_NE(pageOf("A/one"), pageOf("C/four"));
    // A drawing of 1100 by 1100 gets a page apart from its folder's.
    EXPECT_NE(pageOf("A/one"), pageOf("A/huge"));
    EXPECT_NE(pageOf("D/deep/six"), pageOf("D/deep/seven"));
    EXPECT_EQ(assets.Find<Sprite>("A/_private"), nullptr);
}

TEST_F(ContentBuildTest, BorrowedElementsKeepTheirOwnIdsAndStyles) {
    // Both files use the id ink and the class paint, red here and blue in the borrower. The
    // borrowed box turns blue if either name is looked up in the wrong file.
    WriteSvg("_shared/props.svg", "",
             "<style>.paint{fill:url(#ink)}</style><linearGradient id='ink'><stop stop-color='red'/></linearGradient>"
             "<rect id='box' class='paint' width='20' height='20'/>");
    WriteSvg("A/user.svg", "viewBox='0 0 20 20'",
             "<style>.paint{fill:blue}</style><linearGradient id='ink'><stop stop-color='blue'/></linearGradient>"
             "<use href='_shared/props.svg#box'/>");
    WriteSquare("A/painted", "url(_shared/props.svg#ink)");
    // The flash is a black square over the body, but its alpha is 0. The portrait that borrows the
    // figure must leave it out, or its middle is black instead of red.
    WriteSvg(
        "A/man.figure.svg", "viewBox='0 0 20 20'",
        "<g id='body'><use href='A/user.svg'/></g><g id='flash' data-alpha='0'><rect width='20' height='20'/></g>");
    WriteSvg("A/portrait.svg", "viewBox='0 0 20 20'", "<use href='A/man.figure.svg'/>");
    Build();

    for (const char* key : {"A/user", "A/painted", "A/portrait"}) EXPECT_EQ(MiddleOf(key), Red) << key;
}

TEST_F(ContentBuildTest, ASecondBuildRedoesWhatChangedAndNothingElse) {
    WriteSquare("_shared/paint", "red");
    WriteSvg("A/borrower.svg", "viewBox='0 0 20 20'", "<use href='_shared/paint.svg'/>");
    WriteSquare("A/gone");
    WriteSquare("B/steady");
    Write("gone.txt", "x");
    Build();
    const fs::path steadyPage = assets.Folder() / "Atlases/B-0.png";
    // A time that no real write would give marks the page; finding it unchanged after the second
    // build proves that the page was not written again.
    fs::last_write_time(steadyPage, {});
    // This file did not come from the build, so the second build must keep it, although it removes
    // gone.txt, whose source has disappeared.
    folder.Write("built/foreign.txt", "x");

    // The borrower's own file stays as it was. It has to be redone because of what it borrows
    // from.
    WriteSquare("_shared/paint", "blue");
    fs::remove(folder.Path() / "content/A/gone.svg");
    fs::remove(folder.Path() / "content/gone.txt");
    Build();

    EXPECT_EQ(MiddleOf("A/borrower"), Blue);
    EXPECT_EQ(fs::last_write_time(steadyPage), fs::file_time_type());
    EXPECT_EQ(assets.Find<Sprite>("A/gone"), nullptr);
    EXPECT_FALSE(assets.FindText("gone.txt"));
    EXPECT_TRUE(assets.FindText("foreign.txt"));
}

TEST_F(ContentBuildTest, EachBrokenDrawingIsNamedOnEveryBuildAndTheRestIsBuilt) {
    WriteSquare("A/good");
    Write("A/1.svg", "<svg>\n<g></svg>");
    WriteSvg("A/2.svg", "", "");
    WriteSvg("A/3.svg", "viewBox='0 0 9000 10'", "");
    WriteSquare("A/4", "url(#nowhere)");
    WriteSvg("A/5.figure.svg", "viewBox='0 0 9 9'", "<rect/>");
    WriteSvg("A/6.figure.svg", "viewBox='0 0 9 9'", "<g id='a' data-parent='b'/><g id='b' data-parent='a'/>");

    // Nothing changes between the two rounds. A build that took a failed drawing for finished
    // would report it in the first round and be silent in the second.
    for (int build = 0; build < 2; ++build) {
        EXPECT_THAT(TryBuild(), ElementsAre(ContainsRegex("^A/1.svg.*line 2"), ContainsRegex("^A/2.svg.*viewBox"),
                                            ContainsRegex("^A/3.svg.*4096"), ContainsRegex("^A/4.svg.*nowhere"),
                                            ContainsRegex("^A/5.*outside"), ContainsRegex("^A/6.*ancestor")));
    }
    EXPECT_NE(assets.Find<Sprite>("A/good"), nullptr);
}

} // namespace
} // namespace engine
