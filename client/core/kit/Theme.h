#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Text.h"

namespace client::kit {

// Distances, in units of the 1920 × 1080 layout. Rows and columns start with `Gap`.
inline constexpr float TightGap = 8;
inline constexpr float Gap = 16;
inline constexpr float WideGap = 32;
inline constexpr float ScreenMargin = 28;

/// No control is smaller.
inline constexpr float TouchSize = 96;

inline constexpr float SmallIcon = 48;
inline constexpr float MediumIcon = 80;
inline constexpr float LargeIcon = 144;
inline constexpr float HugeIcon = 320;

/// A round button over the world.
inline constexpr float HudButtonSize = 160;
/// How much of the foot of the screen the HUD's bottom row of buttons takes, with room above for a caption: a row
/// over the world that stands at the foot of the HUD keeps clear of it.
inline constexpr float HudFoot = HudButtonSize + WideGap + TightGap;
/// How far down from the top of the screen the HUD's row of counters reaches.
inline constexpr float HudHead = ScreenMargin + TouchSize;

// Widths for cards in a horizontal list, and for the side column of a large window.
inline constexpr float NarrowCard = 220;
inline constexpr float WideCard = 360;
inline constexpr float SideColumn = 440;

namespace colors {

inline constexpr Color White;
inline constexpr Color Ink = Color::Hex(0x2b2230);

// For text on parchment.
inline constexpr Color Text = Color::Hex(0x4a2c1d);
inline constexpr Color Faint = Color::Hex(0x7d6142);
inline constexpr Color Accent = Color::Hex(0x1b6a6e);
inline constexpr Color Warning = Color::Hex(0xb03a2e);

// For outlined text, and for bars.
inline constexpr Color Brass = Color::Hex(0xffdf7e);
inline constexpr Color Amber = Color::Hex(0xffb83e);
inline constexpr Color Teal = Color::Hex(0x5cd2c2);
inline constexpr Color Green = Color::Hex(0x9bdc55);
inline constexpr Color Red = Color::Hex(0xff6f52);

inline constexpr Color Backdrop = Ink.WithAlpha(0.62f);

} // namespace colors

namespace styles {

constexpr ui::TextStyle Outlined(float size, int maxLines = 1) {
    return {.Size = size,
            .Align = ui::Center,
            .MaxLines = maxLines,
            .MinScale = 0.5f,
            .Outline = 0.085f,
            .Shadow = 0.06f,
            .OutlineColor = colors::Ink};
}

inline constexpr ui::TextStyle Title = Outlined(52);
inline constexpr ui::TextStyle Button = Outlined(38, 2);
inline constexpr ui::TextStyle Number = Outlined(36);
inline constexpr ui::TextStyle SmallNumber = Outlined(28);
inline constexpr ui::TextStyle OverWorld = Outlined(36, 0);
inline constexpr ui::TextStyle Heading{.Size = 42, .Ink = colors::Accent, .MaxLines = 2};
inline constexpr ui::TextStyle Body{.Size = 36, .Ink = colors::Text};
inline constexpr ui::TextStyle Caption{.Size = 29, .Ink = colors::Faint};

} // namespace styles

/// For the screens that swap a background themselves.
namespace sprites {

inline constexpr const char* Panel = "Sprites/Ui/panel";
inline constexpr const char* Card = "Sprites/Ui/card";
inline constexpr const char* Socket = "Sprites/Ui/slot";
inline constexpr const char* Highlight = "Sprites/Ui/highlight";
inline constexpr const char* TabOn = "Sprites/Ui/tab_on";
inline constexpr const char* TabOff = "Sprites/Ui/tab_off";
// For a strip of tabs that join: the first one is rounded on its left, the last on its right.
inline constexpr const char* TabOnLeft = "Sprites/Ui/tab_on_left";
inline constexpr const char* TabOnRight = "Sprites/Ui/tab_on_right";
inline constexpr const char* TabOffLeft = "Sprites/Ui/tab_off_left";
inline constexpr const char* TabOffRight = "Sprites/Ui/tab_off_right";

} // namespace sprites

/// Small signs, for `Icon` and the icon buttons.
namespace glyphs {

inline constexpr const char* Cross = "Sprites/Ui/Glyph/cross";
inline constexpr const char* Tick = "Sprites/Ui/Glyph/tick";
inline constexpr const char* Plus = "Sprites/Ui/Glyph/plus";
inline constexpr const char* Left = "Sprites/Ui/Glyph/left";
inline constexpr const char* Right = "Sprites/Ui/Glyph/right";
inline constexpr const char* Up = "Sprites/Ui/Glyph/up";
inline constexpr const char* Down = "Sprites/Ui/Glyph/down";
inline constexpr const char* Info = "Sprites/Ui/Glyph/info";
inline constexpr const char* Lock = "Sprites/Ui/Glyph/lock";
inline constexpr const char* Flip = "Sprites/Ui/Glyph/flip";
inline constexpr const char* Copy = "Sprites/Ui/Glyph/copy";

} // namespace glyphs

} // namespace client::kit
