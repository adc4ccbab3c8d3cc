#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

#include <string>
#include <string_view>

namespace engine::ui {

struct TextStyle {
    /// The em, in canvas units.
    float Size = 36;
    Color Ink;
    Vec2 Align = Left;

    /// 1 never wraps; 0 sets no limit.
    int MaxLines = 0;

    /// How far the text shrinks before it is cut short.
    float MinScale = 0.6f;

    /// In ems: the outline's width, and how far a shadow of it falls below.
    float Outline = 0;
    float Shadow = 0;
    Color OutlineColor{0, 0, 0, 1};

    /// Reads the markup of `TextLayout`.
    bool IsRich = false;
};

/// Text that stays inside its box: it wraps, then shrinks, and at last ends in an ellipsis.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }

    /// Neither allocates once the component has held a text as long.
    void SetText(std::string_view text);
    void SetNumber(long long number);

    const TextStyle& Style() const { return _style; }

    /// Also takes the style's ink as the colour.
    void SetStyle(const TextStyle& style);
    TextStyle& EditStyle();

    /// The em at which the text fits its box.
    float FittedSize();
    bool IsCutShort();

    /// The middle of the gap before the character with that index, in the object's space; and the other way round.
    Vec2 CaretPosition(int index);
    int CaretIndexAt(Vec2 point);

    Extent Measure(Axis axis) override;
    void Draw(DrawList& list, const Affine& transform, const Look& look) override;
    const void* BatchKey(const Look& look) const override;

private:
    void MarkChanged();
    void Shape();
    void Fit();
    float WholeWordSize(float width) const;
    int LineLimit(float size, float height) const;

    /// The upper left corner of a line.
    Vec2 LineOrigin(std::size_t index) const;

    void DrawLetters(DrawList& list, const Affine& transform, const Look& look, float outline, float drop);

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    bool _isShaped = false;
    std::optional<Vec2> _fittedTo;
    float _fittedSize = 0;
};

} // namespace engine::ui
