/*
 * Checks the way from bytes to glyphs: decoding UTF-8, breaking lines, fitting text into a box and
 * reading markup. Line breaks are tested on the layout alone, with widths given as sample text so
 * that no result depends on the font's measurements. The other tests show labels and look at their
 * boxes or at the vertices of the built frame, where the tint tells whether a tag took effect.
 */
#include "engine/drawing/Graphics.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/CanvasTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class TextTest : public CanvasTest {
protected:
    /// The lines of the text at the width of `asWideAs`.
    static std::vector<std::string> Wrapped(std::string_view text, std::string_view asWideAs, bool hasMarkup = false) {
        // The layout is used twice: first to measure the sample, then to wrap the real text at
        // that width.
        TextLayout layout;
        layout.SetText(UiSystem::Current().GetFont(), asWideAs);
        const float width = layout.NaturalWidth();
        layout.SetText(UiSystem::Current().GetFont(), text, hasMarkup);
        layout.Wrap(width);

        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::string& shown = lines.emplace_back();
            for (int i = line.First; i < line.End; ++i) utf8::Append(shown, layout.Letters()[i].Character);
        }
        return lines;
    }

    static int CountVertices(Pixel tint) {
        return std::ranges::count(Graphics::Current().BuildFrame().Vertices(), tint, &DrawList::Vertex::Tint);
    }
};

TEST(Utf8Test, DamagedSequencesReadAsReplacementMarks) {
    // A sequence that is cut off gives one mark for the part that was still valid, and the
    // character after it survives. Bytes that can't start or continue a sequence give one mark
    // each: the overlong c0 af two, the surrogate ed a0 80 three, and f4 90 80 80, beyond
    // U+10FFFF, four.
    const std::pair<std::string, std::u32string> cases[] = {
        {"aж€😀", U"aж€😀"},
        {"a\xff-", U"a\ufffd-"},
        {"\xe2\x82", U"\ufffd"},
        {"\xe2\x82-", U"\ufffd-"},
        {"\xc0\xaf", U"\ufffd\ufffd"},
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& [bytes, characters] : cases) EXPECT_TRUE(utf8::Decode(bytes) == characters) << bytes;
    EXPECT_EQ(utf8::Encode(U"aж€😀"), "aж€😀");
}

TEST_F(TextTest, LinesBreakAtSpacesHyphensAndAsALastResortWithinAWord) {
    // The space at a break belongs to neither line, whereas a hyphen stays at the end of its line.
    EXPECT_THAT(Wrapped("000 000 000", "000 000"), ElementsAre("000 000", "000"));
    EXPECT_THAT(Wrapped("000-000", "00000"), ElementsAre("000-", "000"));
    EXPECT_THAT(Wrapped("0000000", "000"), ElementsAre("000", "000", "0"));
    EXPECT_THAT(Wrapped("0\n\n0\n", "000"), ElementsAre("0", "", "0", ""));
    // At a width of zero each line still takes one letter, so wrapping always moves on.
    EXPECT_THAT(Wrapped("00", ""), ElementsAre("0", "0"));
}

TEST_F(TextTest, TextWrapsThenShrinksThenIsCutShort) {
    Handle<Text> text;
    Show(Column({Label(Style, "many small words in a narrow box").Bind(text)}).Width(300).At(TopLeft));
    EXPECT_EQ(text->FittedSize(), Style.Size);
    EXPECT_GT(text->GetBox().Size().y, 2 * Style.Size);

    text->GetBox().SetSize({300, 80});
    Step();
    EXPECT_LT(text->FittedSize(), Style.Size);
    EXPECT_FALSE(text->IsCutShort());

    // Lower than a single line at the full size, and too low even for the shrunken text, so
    // cutting is all that remains.
    text->GetBox().SetSize({300, 30});
    Step();
    EXPECT_TRUE(text->IsCutShort());
}

TEST_F(TextTest, TenThousandCharactersStayInTheirBoxAndPushNothingAway) {
    // One endless word, many words, nothing but line breaks, and bytes that are not valid UTF-8.
    for (const std::string& piece : {std::string("W"), std::string("word "), std::string("\n"), std::string("\xff")}) {
        std::string flood;
        while (flood.size() < 10'000) flood += piece;

        Object& window = Show(
            Column({Row({Label(Style, flood), Element().Size(50).Named("Beside")}), Element().Size(50).Named("Below")})
                .Size(400, 300));
        const Rect frame = window.Require<Box>().ScreenRect().Grown(Vec2(1));
        for (const char* name : {"Beside", "Below"}) {
            const Rect rect = Get(name).Require<Box>().ScreenRect();
            // A rectangle equal to its intersection with the frame lies wholly inside it. The
            // frame was grown by a unit to allow for rounding.
            EXPECT_EQ(rect.Intersection(frame), rect) << name;
        }
        for (const auto& vertex : Graphics::Current().BuildFrame().Vertices()) {
            ASSERT_TRUE(frame.Grown(Vec2(4)).Contains(vertex.Position));
        }
        // Otherwise the next round would find the old "Beside" and "Below" and count this window's
        // vertices as its own.
        window.DestroyImmediately();
    }
}

TEST_F(TextTest, MarkupCountsOnlyWhereItIsAskedForAndNotWhenEscaped) {
    const std::string markup = "<color=#ff0000>ab</color>c";
    const std::string wide(60, 'W');
    EXPECT_THAT(Wrapped(markup, wide), ElementsAre(markup));
    // Escaped tags appear as written, and so do the unclosed <b> and the colour with too few
    // digits, even though markup is on.
    EXPECT_THAT(Wrapped(EscapeMarkup(markup) + "<b><color=#12>", wide, true), ElementsAre(markup + "<b><color=#12>"));

    Handle<Text> text;
    Show(Label({.IsRich = true}, markup).Bind(text));
    // Two red letters with four vertices each; the "c" after the closing tag is not red.
    EXPECT_EQ(CountVertices({255, 0, 0, 255}), 2 * 4);

    // An entry that inserts its variable as it comes.
    auto& localized = text->GetObject().Add<LocalizedText>();
    localized.String.SetVariable("0", markup);
    localized.String.SetReference("quests", "task.unit_trained");
    Step();
    EXPECT_THAT(text->GetText(), testing::HasSubstr("ab"));
    // The label is still rich, but tags that arrive in a variable must not colour anything.
    EXPECT_EQ(CountVertices({255, 0, 0, 255}), 0);
}

} // namespace
} // namespace engine::ui
