/*
 * Builds the surfaces that content lies on, from whole windows down to sockets and medals. Window,
 * Notice and Question differ in their backdrop and close button, and all pass through Screen,
 * which stacks the backdrop, the frame, the title and the buttons. Simpler surfaces go through
 * Surface, which is a sprite with padding round its content. Parts that stand on an edge or corner
 * are pinned there and then offset, with y growing upwards.
 */
#include "client/core/kit/Surfaces.h"

#include "client/core/widgets/CloseModalButton.h"
#include "engine/tween/Tween.h"

namespace client::kit {

namespace {

/// Brings a window's screen to the front, and lets the window spring open.
class WindowEntrance : public Component {
protected:
    void OnEnable() override {
        constexpr float StartScale = 0.96f;
        constexpr float Seconds = 0.12f;

        // The component sits on the frame, whose parent is the whole screen with its backdrop.
        // Moving only the frame would leave the backdrop behind other screens.
        GetObject().Parent()->SetAsLastSibling();
        // The scale is reset each time, so a window that is shown again opens from 0.96 too. The
        // tween is tied to the enabled time, so hiding the window midway leaves none running into
        // the next opening.
        GetObject().SetLocalScale(Vec2(StartScale));
        Tween::Scale(GetObject(), Vec2(1), Seconds).KillOn(WhileEnabled());
    }
};

// The close button stands inside the frame's top right corner: where a window reaches up to the HUD's counters, nothing
// of it lies on them. The title and the content keep clear of it.
constexpr float CornerInset = 8;
// Used for the frame's top padding and for both side margins of the title. The left margin matches
// the right one, although only the right has a button, to keep the title centred.
constexpr float CornerReach = CornerInset + TouchSize + TightGap;
// How far down the middle of the title's banner stands from the frame's top.
constexpr float BannerDrop = 28;

// Small, medium and wide frames are centred at the height of their content. A large one gets no
// vertical alignment and so fills the room up to its limits, which it shares with the wide one.
ui::Element Sized(const ui::Element& frame, WindowSize size) {
    constexpr float LargeWidth = 1800;
    constexpr float LargeHeight = 1140;

    switch (size) {
    case WindowSize::Small: return frame.MaxWidth(1000).AlignY(0.5f);
    case WindowSize::Medium: return frame.MaxWidth(1360).AlignY(0.5f);
    case WindowSize::Wide: return frame.MaxWidth(LargeWidth).MaxHeight(LargeHeight).AlignY(0.5f);
    case WindowSize::Large: break;
    }
    return frame.MaxWidth(LargeWidth).MaxHeight(LargeHeight);
}

ui::Element Backdrop() {
    return ui::Solid(colors::Backdrop).Anchors().BlockTaps().Named("Backdrop");
}

// The negative offsets move the button left and down, into the frame.
ui::Element CloseButton(ui::Slot<ui::Button> button) {
    return IconButton(std::move(button), glyphs::Cross, Tone::Danger)
        .Pin(ui::TopRight, ui::TopRight)
        .Offset(-CornerInset, -CornerInset)
        .Named("CloseButton");
}

ui::Element Screen(ui::Element backdrop, const Words& title, ui::Element content, WindowSize size,
                   std::vector<ui::Element> buttons) {
    const ui::Element banner = ui::Stack({Title(title).Named("Title")})
                                   .Background("Sprites/Ui/banner")
                                   .Padding({96, 12, 96, 26})
                                   .MinSize(560, 0)
                                   .Height(108)
                                   .AlignX(0.5f);
    // Anchored to the line between the frame's top corners and lowered by 28. The banner is 108
    // high, so it reaches 54 - 28 = 26 above the frame, which fits in the 32 of padding above it
    // on the screen.
    const ui::Element heading =
        ui::Stack({banner}).Anchors({ui::TopLeft, ui::TopRight}).Margin({CornerReach, 0}).Offset(0, -BannerDrop);

    // The order is from back to front: content, heading, then buttons, so nothing in the window
    // covers the close button.
    const ui::Element frame = ui::Stack({std::move(content), heading})
                                  .Holding(std::move(buttons))
                                  .Background("Sprites/Ui/window")
                                  .Padding({60, CornerReach, 60, 58})
                                  .BlockTaps()
                                  .Add<WindowEntrance>()
                                  .Named("Window");
    return ui::Stack({std::move(backdrop), Sized(frame, size)}).Padding({48, 32, 48, 24});
}

ui::Element Surface(const char* sprite, ui::Insets padding, ui::Element content) {
    return ui::Stack({std::move(content)}).Background(sprite).Padding(padding);
}

} // namespace

ui::Element Window(const Words& title, ui::Element content, WindowSize size) {
    // The slot is empty because no screen needs this button: CloseModalButton does the closing.
    return Screen(Backdrop(), title, std::move(content), size, {CloseButton({}).Add<CloseModalButton>()});
}

ui::Element Notice(const Words& title, ui::Element content, WindowSize size) {
    return Screen(Backdrop(), title, std::move(content), size, {});
}

ui::Element Question(const Words& title, ui::Element content, ui::Slot<ui::Button> close,
                     ui::Slot<ui::Button> backdrop) {
    // The button is added directly and not through Tappable, so the backdrop gets no click sound.
    // It does not sink either, since it fills the whole screen.
    const ui::Element tappable = Backdrop().Add<ui::Button>(std::move(backdrop)).With<ui::Button>([](auto& button) {
        button.SinksWhenPressed = false;
    });
    return Screen(tappable, title, std::move(content), WindowSize::Small, {CloseButton(std::move(close))});
}

ui::Element Panel(ui::Element content) {
    return Surface(sprites::Panel, Gap, std::move(content));
}

ui::Element Card(ui::Element content) {
    return Surface(sprites::Card, {Gap, Gap, Gap, Gap + TightGap}, std::move(content));
}

ui::Element ListRow(std::vector<ui::Element> cells) {
    return ui::Row(std::move(cells)).Background("Sprites/Ui/row").Padding({24, 10, 24, 12}).MinSize(0, TouchSize);
}

ui::Element Divider() {
    return ui::Element().Background("Sprites/Ui/divider").Height(12);
}

ui::Element Shelf() {
    // Starts without children; the rows are added to it later.
    return ui::Row().Centered().Background(sprites::Panel).Padding(Gap);
}

ui::Element Socket(ui::Element content) {
    return Surface(sprites::Socket, TightGap, std::move(content));
}

ui::Element Highlight() {
    // Reaches 6 units past its parent on each side. Selectable looks it up by this name.
    return ui::Element().Background(sprites::Highlight).Anchors().Margin(-6).Named("Highlight");
}

ui::Element Medal(const Words& number) {
    // The size is fixed, so the padding leaves 37 by 50 units for the number, whatever its length.
    return Surface("Sprites/Ui/medal", {12, 6, 12, 12}, SmallNumber(number)).Size(61, 68);
}

ui::Element Note(ui::Element content) {
    return Surface("Sprites/Ui/note", {WideGap, 26}, std::move(content)).BlockTaps();
}

ui::Element Board(ui::Element content) {
    return Surface("Sprites/Ui/board", {WideGap, 26}, std::move(content)).BlockTaps();
}

ui::Element Plate(ui::Element content) {
    return Surface("Sprites/Ui/plate", {26, 12}, std::move(content)).BlockTaps();
}

ui::Element Scenery(std::string spriteKey) {
    return ui::Element().Background(std::move(spriteKey)).Anchors().BlockTaps().With<ui::Image>([](ui::Image& image) {
        image.Mode = ui::ImageMode::Cover;
    });
}

ui::Element Logo() {
    return ui::Picture("Sprites/Login/logo").Named("Logo");
}

ui::Element Hud(std::vector<ui::Element> children) {
    return ui::Stack(std::move(children)).Padding(ScreenMargin);
}

ui::Element OnCorner(ui::Element element, Vec2 corner) {
    constexpr float Inset = 20;
    // Moves the element 20 units towards the middle on each axis. For the top right corner (1, 1),
    // (0.5 - 1) * 2 * 20 gives -20 for both x and y; on an axis where the corner is already at 0.5
    // it gives 0.
    const Vec2 inward = (ui::Center - corner) * 2.f * Inset;
    return element.Pin(corner, ui::Center).Offset(inward.x, inward.y);
}

} // namespace client::kit
