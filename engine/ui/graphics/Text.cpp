/*
 * Shapes, fits and draws a text. A change only marks it; the work is done when a size, a caret
 * position or a drawing is asked for. `Shape` hands the text to the layout, then `Fit` picks a
 * letter size for the room and wraps the lines. The layout measures in ems, so widths are divided
 * by the letter size on the way in and multiplied on the way out.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/drawing/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float ShrinkStep = 0.95f;

/// The narrowest, in ems, that a text lets its neighbours press it.
constexpr float LeastWidth = 3;

/// By the brightest channel, so that coloured text still stands out from its dark outline.
Color Greyed(Color color) {
    // A colour of 0.2, 0.8, 0.4 becomes 0.8 in all three channels.
    const float light = std::max({color.R, color.G, color.B});
    return {light, light, light, color.A};
}

} // namespace

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    MarkChanged();
}

void Text::SetNumber(long long number) {
    // Enough for 64 bits, which take at most 20 characters with the sign.
    char digits[24];
    SetText({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

void Text::SetStyle(const TextStyle& style) {
    EditStyle() = style;
    // Drawing reads the graphic's colour, not the style's ink.
    SetColor(style.Ink);
}

TextStyle& Text::EditStyle() {
    // Marked before the caller edits, which works as shaping waits until it is needed. Each later
    // edit needs a new call, not a kept reference.
    MarkChanged();
    return _style;
}

void Text::MarkChanged() {
    _isShaped = false;
    _fittedTo.reset();
    GetBox().Invalidate();
}

void Text::Shape() {
    if (!std::exchange(_isShaped, true)) _layout.SetText(UiSystem::Current().GetFont(), _text, _style.IsRich);
}

Extent Text::Measure(Axis axis) {
    Shape();
    if (axis == Horizontal) {
        const float natural = _layout.NaturalWidth();
        // With 10 ems of text, size 20 and a least scale of 0.5, it needs at least 30 and would
        // like 200.
        return {std::min(natural, LeastWidth) * _style.Size * _style.MinScale, natural * _style.Size};
    }

    const float width = ContentRect().Width();
    int lines = _style.MaxLines == 1 ? 1 : _layout.CountLines(width / WholeWordSize(width));
    if (_style.MaxLines > 0) lines = std::min(lines, _style.MaxLines);

    const float line = Font::LineHeight * _style.Size;
    // At the least, one line at the smallest size.
    return {line * _style.MinScale, line * lines};
}

/// Shrinking a little is better than breaking a word.
float Text::WholeWordSize(float width) const {
    if (_layout.WidestWord() * _style.Size <= width) return _style.Size;

    const float size = width / _layout.WidestWord();
    // With size 20, a widest word of 6 ems and a width of 90, 15 would fit. A least scale of 0.5
    // allows it; 0.9 does not, so the size stays 20 and the word is broken.
    return size >= _style.Size * _style.MinScale ? size : _style.Size;
}

int Text::LineLimit(float size, float height) const {
    constexpr float Slack = 0.05f;
    // The slack forgives small shortfalls: room for 2.96 lines counts as 3. Even a box that is too
    // low gets one line.
    const int lines = std::max(static_cast<int>(height / (size * Font::LineHeight) + Slack), 1);
    return _style.MaxLines > 0 ? std::min(lines, _style.MaxLines) : lines;
}

void Text::Fit() {
    Shape();
    const Vec2 room = ContentRect().Size();
    // The result holds until the room changes or `MarkChanged` resets it.
    if (std::exchange(_fittedTo, room) == room) return;

    const float smallest = _style.Size * _style.MinScale;
    // Starts from the largest size that keeps words whole and one line within the height.
    float size = std::max(std::min(WholeWordSize(room.x), room.y / Font::LineHeight), smallest);
    while (size > smallest && _layout.CountLines(room.x / size) > LineLimit(size, room.y)) {
        // Stops exactly at the smallest size, which also ends the loop. From 20 the steps are 19,
        // 18.05 and so on.
        size = std::max(size * ShrinkStep, smallest);
    }
    _fittedSize = size;
    // What does not fit even at the smallest size is cut by the line limit.
    _layout.Wrap(room.x / size, LineLimit(size, room.y));
}

float Text::FittedSize() {
    Fit();
    return _fittedSize;
}

bool Text::IsCutShort() {
    Fit();
    return _layout.Lines().back().IsCutShort;
}

Vec2 Text::LineOrigin(std::size_t index) const {
    const Rect rect = ContentRect();
    const auto lines = _layout.Lines();
    const float lineHeight = Font::LineHeight * _fittedSize;
    const Vec2 size(lines[index].Width * _fittedSize, lines.size() * lineHeight);

    // The line's top left corner, with y pointing up. The alignment shares out the spare room: 0.5
    // puts a line of 60 in a width of 100 at 20. Callers must have called `Fit`.
    return rect.Min + (rect.Size() - size) * _style.Align + Vec2(0, size.y - index * lineHeight);
}

Vec2 Text::CaretPosition(int index) {
    Fit();
    const auto lines = _layout.Lines();
    const auto letters = _layout.Letters();

    std::size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].First <= index) ++line;

    // From the top of the line to its middle.
    Vec2 position = LineOrigin(line) - Vec2(0, Font::LineHeight * _fittedSize / 2);
    for (int i = lines[line].First; i < std::min<int>(index, std::ssize(letters)); ++i) {
        position.x += letters[i].Advance * _fittedSize;
    }
    // Letters may run past the right edge; the caret stops there.
    position.x = std::min(position.x, ContentRect().Max.x);
    return position;
}

int Text::CaretIndexAt(Vec2 point) {
    Fit();
    const auto lines = _layout.Lines();
    const auto letters = _layout.Letters();

    std::size_t line = 0;
    while (line + 1 < lines.size() && LineOrigin(line + 1).y > point.y) ++line;

    // The last line counts to the end of the whole text, so that the caret can get there even if
    // the line is cut short.
    const int end = line + 1 < lines.size() ? lines[line].End : static_cast<int>(letters.size());
    // In ems, like the advances. A point past a letter's middle goes behind it: at 0.8 with
    // advances of 0.6, the first letter is passed, 0.2 is left, and the index is 1.
    float distance = (point.x - LineOrigin(line).x) / _fittedSize;
    int index = lines[line].First;
    while (index < end && distance > letters[index].Advance / 2) distance -= letters[index++].Advance;
    return index;
}

void Text::Draw(DrawList& list, const Affine& transform, const Look& look) {
    if (_text.empty()) return;

    Fit();
    if (_style.Outline > 0) {
        // From back to front: the shadow is the outline drawn lower, then come the outline and the
        // letters.
        if (_style.Shadow > 0) DrawLetters(list, transform, look, _style.Outline, _style.Shadow);
        DrawLetters(list, transform, look, _style.Outline, 0);
    }
    DrawLetters(list, transform, look, 0, 0);
}

void Text::DrawLetters(DrawList& list, const Affine& transform, const Look& look, float outline, float drop) {
    UiSystem& system = UiSystem::Current();
    const Affine toPixels = list.View() * transform;
    // The size on screen, with the view's and the object's scale, so that glyphs are fetched at
    // the size they appear.
    const float pixelsPerEm = glm::length(toPixels.Y) * _fittedSize;
    // One em wider on each side, as only the pen's position is tested and a glyph reaches beyond
    // it.
    const Rect visible = list.VisibleArea(transform).Grown(Vec2(_fittedSize));

    for (std::size_t index = 0; index < _layout.Lines().size(); ++index) {
        const TextLayout::Line& line = _layout.Lines()[index];
        Vec2 pen = LineOrigin(index) - Vec2(0, (system.GetFont().Baseline() + drop) * _fittedSize);
        if (pen.y < visible.Min.y || pen.y > visible.Max.y) continue;

        // A baseline between two rows of pixels would blur every level stroke.
        if (toPixels.X.y == 0 && toPixels.Y.y > 0) {
            // Only for text that is level and upright. A baseline at 10.3 with two pixels to the
            // unit moves by -0.15, onto row 10.
            const float row = (toPixels * pen).y;
            pen.y += (std::round(row) - row) / toPixels.Y.y;
        }

        const auto draw = [&](char32_t character, const std::optional<Color>& tint) {
            const GlyphAtlas::Glyph& glyph = system.Glyphs().Get(character, pixelsPerEm, outline);
            if (!glyph.Page) return;

            Color color = GetColor();
            // Outline and tinted letters replace the text's colour but keep its alpha, so
            // `SetAlpha` fades them together.
            if (outline > 0 || tint) color = (outline > 0 ? _style.OutlineColor : *tint) * Color().WithAlpha(color.A);
            const Rect area{pen + glyph.Area.Min * _fittedSize, pen + glyph.Area.Max * _fittedSize};
            list.AddQuad(glyph.Page, area, glyph.Uv, transform, (look.IsGreyed ? Greyed(color) : color) * look.Tint);
        };

        for (const TextLayout::Letter& letter : _layout.Letters().subspan(line.First, line.End - line.First)) {
            if (pen.x >= visible.Min.x && pen.x <= visible.Max.x) draw(letter.Character, letter.Tint);
            // Moves on for skipped letters too, or those after them would shift.
            pen.x += letter.Advance * _fittedSize;
        }
        if (line.IsCutShort) draw(TextLayout::Ellipsis, {});
    }
}

const void* Text::BatchKey(const Look&) const {
    // The atlas is shared, so all texts have the same key, whatever their style.
    return &UiSystem::Current().Glyphs();
}

} // namespace engine::ui
