/*
 * Turns text into letters with advances and tints, then breaks them into lines. SetText must come
 * first: it decodes the text, applies markup and measures it, and it drops the earlier lines.
 * CountLines and Wrap both step through the letters with TakeLine, so they agree on where lines
 * break; only Wrap stores them, and it shortens the last one when the limit leaves text over.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

/// Keeps rounding from wrapping a text that was given exactly the width it asked for.
constexpr float Slack = 0.01f;

/// Reads the tag that `text` starts with into `tint` and gives its length; 0 if it is no tag.
std::size_t ReadTag(std::string_view text, std::optional<Color>& tint) {
    constexpr std::string_view Open = "<color=#";
    constexpr std::string_view Close = "</color>";
    // The index of the closing bracket: 8 characters and 6 digits put it at 14, so a whole tag is
    // 15 long.
    constexpr std::size_t End = Open.size() + 6;

    if (text.starts_with(Close)) {
        tint.reset();
        return Close.size();
    }
    if (!text.starts_with(Open) || text.size() <= End || text[End] != '>') return 0;

    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so anything but six digits falls
    // short of the end and is no tag.
    if (std::from_chars(&text[Open.size()], &text[End], rgb, 16).ptr != &text[End]) return 0;
    tint = Color::Hex(rgb);
    return End + 1;
}

} // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string result;
    for (const char byte : text) result.append(byte == '<' ? 2 : 1, byte);
    return result;
}

void TextLayout::SetText(const Font& font, std::string_view text, bool hasMarkup) {
    _letters.clear();
    _lines.clear();
    _ellipsisWidth = font.Advance(Ellipsis);

    std::optional<Color> tint;
    for (std::size_t offset = 0; offset < text.size();) {
        // Tested before the tags, so that an escaped bracket never opens one. Only the first
        // bracket is skipped; the second is read below as a plain letter.
        if (hasMarkup && text.substr(offset).starts_with("<<")) {
            ++offset;
        } else if (const std::size_t length = hasMarkup ? ReadTag(text.substr(offset), tint) : 0) {
            offset += length;
            continue;
        }

        char32_t character = utf8::Next(text, offset);
        if (character != U'\n' && utf8::IsControl(character)) character = U' ';
        _letters.push_back({character, character == U'\n' ? 0 : font.Advance(character), tint});
    }
    MeasureWords();
}

void TextLayout::MeasureWords() {
    _naturalWidth = _widestWord = 0;

    float line = 0;
    float word = 0;
    for (const Letter& letter : _letters) {
        line = letter.Character == U'\n' ? 0 : line + letter.Advance;
        word = letter.Character == U'\n' || letter.Character == U' ' ? 0 : word + letter.Advance;
        _naturalWidth = std::max(_naturalWidth, line);
        _widestWord = std::max(_widestWord, word);
        // A hyphen belongs to the word before it, so "well-known" counts as "well-" and "known".
        if (letter.Character == U'-') word = 0;
    }
}

int TextLayout::CountLines(float width) const {
    int count = 0;
    // The bound is inclusive because an empty text, or one that ends in a line break, still has a
    // last empty line. TakeLine leaves Count() + 1 once nothing follows.
    for (int position = 0; position <= Count(); ++count) TakeLine(position, width);
    return count;
}

void TextLayout::Wrap(float width, int maxLines) {
    _lines.clear();
    for (int position = 0; position <= Count();) {
        _lines.push_back(TakeLine(position, width));
        if (std::ssize(_lines) >= maxLines && position <= Count()) return CutShort(_lines.back(), width);
    }
}

TextLayout::Line TextLayout::TakeLine(int& position, float width) const {
    Line line{position, position, 0, false};
    Line atLastBreak = line;
    int afterLastBreak = position;

    float pen = 0;
    for (; position < Count() && _letters[position].Character != U'\n'; ++position) {
        const Letter& letter = _letters[position];
        if (letter.Character != U' ') {
            // The first letter of a line is taken even if it is too wide; otherwise the position
            // would never move on.
            if (pen + letter.Advance > width + Slack && position > line.First) {
                // Without an earlier break the word itself is split here. Otherwise, with every
                // advance 1 and a width of 4, "ab cd" overflows at "d", goes back to "c" and gives
                // "ab" with width 2.
                if (atLastBreak.End == line.First) return line;
                position = afterLastBreak;
                return atLastBreak;
            }
            line.End = position + 1;
            // Set only by letters other than spaces, so trailing spaces stay out of the width
            // while inner ones count through the pen.
            line.Width = pen + letter.Advance;
        }
        pen += letter.Advance;

        if (letter.Character == U' ' || letter.Character == U'-') {
            atLastBreak = line;
            afterLastBreak = position + 1;
        }
    }
    ++position;
    return line;
}

void TextLayout::CutShort(Line& line, float width) const {
    // Fills the line anew from its first letter with the ellipsis already paid for, and may stop
    // inside a word.
    line = {line.First, line.First, _ellipsisWidth, true};
    while (line.End < Count() && _letters[line.End].Character != U'\n' &&
           line.Width + _letters[line.End].Advance <= width + Slack) {
        line.Width += _letters[line.End++].Advance;
    }
}

} // namespace engine
