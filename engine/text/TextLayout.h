#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// Makes a text read literally where markup is on.
std::string EscapeMarkup(std::string_view text);

/// Breaks a text into lines. All its measures are in ems. It keeps its memory from one text to the next.
class TextLayout {
public:
    static constexpr char32_t Ellipsis = U'…';

    struct Letter {
        char32_t Character;
        float Advance;
        /// Set by markup.
        std::optional<Color> Tint;
    };

    struct Line {
        /// Its letters, without the spaces or the line break that end it.
        int First, End;
        float Width;
        /// An ellipsis, counted in the width, stands for all that follows.
        bool IsCutShort;
    };

    /// Markup knows `<color=#rrggbb>`, `</color>` and `<<` for a plain `<`. Anything else is shown as it stands.
    /// Without markup there is exactly one letter for each character.
    void SetText(const Font& font, std::string_view text, bool hasMarkup = false);

    /// The width that needs no wrapping.
    float NaturalWidth() const { return _naturalWidth; }
    float WidestWord() const { return _widestWord; }

    int CountLines(float width) const;

    /// Wraps at spaces and hyphens, and within a word that is wider than a line.
    void Wrap(float width, int maxLines = std::numeric_limits<int>::max());

    std::span<const Letter> Letters() const { return _letters; }
    std::span<const Line> Lines() const { return _lines; }

private:
    /// Gives the line that starts at `position`, and moves on to the next one; beyond the letters if there is none.
    Line TakeLine(int& position, float width) const;
    void CutShort(Line& line, float width) const;
    void MeasureWords();
    int Count() const { return static_cast<int>(_letters.size()); }

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _naturalWidth = 0;
    float _widestWord = 0;
    float _ellipsisWidth = 0;
};

} // namespace engine
