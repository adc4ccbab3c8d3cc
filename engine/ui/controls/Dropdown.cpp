/*
 * Builds the list of options as a popup on the canvas when opened, and destroys it when closed.
 * Choosing a line and setting a value from code both end in `SetValueWithoutNotify`, which limits
 * the index and refreshes the caption.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::SetOptions(std::vector<Option> options) {
    // The lines of an open list carry indices into the old options.
    Close();
    _options = std::move(options);
    // Limits the old value to the new options without an event: 4 becomes 2 when three are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetOption(int index, Option option) {
    _options.at(index) = std::move(option);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    // Compared after limiting, so an index beyond the end raises nothing if the last option was
    // already chosen.
    if (_value != previous) ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order matters for an empty list: the upper limit is then -1, and the outer `max` lifts
    // it to 0.
    _value = std::max(std::min<int>(index, std::ssize(_options) - 1), 0);

    const Option chosen = _options.empty() ? Option() : _options[_value];
    if (CaptionText) CaptionText->SetText(chosen.Text);
    if (CaptionImage) {
        CaptionImage->SetSprite(chosen.Image);
        CaptionImage->SetActive(chosen.Image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (Accepts(event) && !_options.empty() && !IsOpen()) Open();
}

void Dropdown::Open() {
    std::vector<Element> lines;
    lines.reserve(_options.size());
    for (int i = 0; i < std::ssize(_options); ++i) {
        lines.push_back(Choice(OptionLook(_options[i], i == _value), i).Named("Option" + std::to_string(i)));
    }

    // The list hangs below the dropdown or stands on it, wherever there is more room.
    Object& canvas = GetObject().GetInParents<Canvas>()->GetObject();
    const Rect whole = canvas.Require<Box>().ScreenRect();
    const Rect own = GetBox().ScreenRect();
    const Vec2 min = (own.Min - whole.Min) / whole.Size();
    const Vec2 max = (own.Max - whole.Min) / whole.Size();
    // With the dropdown between 0.3 and 0.4 of the canvas's height, 0.3 lies below and 0.6 above,
    // so the list opens upwards.
    const bool opensDown = min.y >= 1 - max.y;
    const Rect room = opensDown ? Rect{{min.x, 0}, {max.x, min.y}} : Rect{{min.x, max.y}, {max.x, 1}};

    const Element list = ListLook.Holding({Scrolling(Vertical, Column(lines))}).AlignY(opensDown ? 1 : 0);
    // The choice without an index lies behind the list, so that a tap beside it only closes.
    _popup = Stack({Choice({}, std::nullopt), Stack({list}).Anchors(room)}).Named("DropdownList").Build(canvas);
    Opened.Raise();
}

void Dropdown::Close() {
    if (const Handle<Object> popup = std::exchange(_popup, {})) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

/// A tap on the element closes the list and, with an index, chooses that option.
Element Dropdown::Choice(Element look, std::optional<int> index) {
    return look.Add<Button>().With<Button>([dropdown = Handle(this), index](Button& button) {
        button.Listen(button.Clicked, [dropdown, index] {
            // Closed first, so that listeners to `ValueChanged` find `IsOpen` false.
            dropdown->Close();
            if (index) dropdown->SetValue(*index);
        });
    });
}

} // namespace engine::ui
