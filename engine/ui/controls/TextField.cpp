/*
 * Holds the text twice: as code points, which the caret counts, and as UTF-8 for display and
 * listeners. Typing, keys and `SetText` all change it through `Replace`, which keeps both in step.
 * Being selected begins an edit, and `LateUpdate` then places the caret and scrolls to it.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/Clipboard.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr double BlinkSeconds = 0.5;

} // namespace

void TextField::SetText(std::string_view text) {
    // The back key then returns to this text, even if it is set in the middle of an edit.
    _textBeforeEdit = text;
    Replace(0, Length(), utf8::Decode(text));
}

void TextField::OnPointerDown(PointerEventData& event) {
    if (Accepts(event)) MoveCaret(Display->CaretIndexAt(Display->GetBox().ToScreen().Inverse() * event.Position));
}

void TextField::OnSelect() {
    // A field that is not interactable can be selected, but ignores keys and text.
    _isEditing = IsInteractable();
    _wasCancelled = false;
    _textBeforeEdit = _text;
}

void TextField::OnDeselect() {
    _isEditing = false;
    Caret->SetActive(false);
    Display->GetBox().SetOffset(Vec2(0));
}

void TextField::OnTextInput(std::string_view text) {
    if (!_isEditing) return;

    std::u32string typed;
    for (const char32_t character : utf8::Decode(text)) {
        // Counts what is already there: with a limit of 10 and 8 present, a paste of five letters
        // keeps two.
        if (_characters.size() + typed.size() >= MaxLength) break;
        if (character == U'\n' || character == U'\t') {
            // Tabs become spaces, and so do line breaks in a single-line field.
            typed += character == U'\n' && IsMultiLine ? U'\n' : U' ';
        } else if (!utf8::IsControl(character)) {
            typed += character;
        }
    }
    Replace(_caret, _caret, typed);
}

void TextField::OnKey(Key key) {
    if (!_isEditing) return;

    switch (key) {
    // At the start of the text the range is empty, and nothing is removed.
    case Key::Backspace: return Replace(std::max(_caret - 1, 0), _caret, {});
    case Key::Delete: return Replace(_caret, std::min(_caret + 1, Length()), {});
    case Key::Left: return MoveCaret(_caret - 1);
    case Key::Right: return MoveCaret(_caret + 1);
    case Key::Up: return MoveCaretByLines(-1);
    case Key::Down: return MoveCaretByLines(1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    // Pasted text goes through the same filter and limit as typed text.
    case Key::Paste: return OnTextInput(ClipboardText());
    case Key::Enter:
        if (IsMultiLine) return OnTextInput("\n");
        // What was submitted is now what the back key restores.
        _textBeforeEdit = _text;
        // A copy, as a handler may well clear the field.
        return Submitted.Raise(std::string(_text));
    case Key::Back:
        // Set before the text is restored, so that listeners to `ValueChanged` can already tell a
        // cancelled edit.
        _wasCancelled = true;
        StopEditing();
        return Replace(0, Length(), utf8::Decode(_textBeforeEdit));
    }
}

void TextField::LateUpdate() {
    if (!_isEditing) return;

    // The caret's place depends on the box's current size, so pending changes are laid out first.
    GetBox().LayOutNow();
    const Vec2 caret = Display->CaretPosition(_caret);
    const double still = Scheduler::Current().UnscaledTime() - _caretMovedAt;
    Caret->SetLocalPosition(caret);
    // Half a second on, half a second off, counted from the last move: after 1.2 seconds the
    // remainder is 0.2, so it shows. A moving caret thus stays visible.
    Caret->SetActive(std::fmod(still, 2 * BlinkSeconds) < BlinkSeconds);
    ScrollToCaret(caret);
}

void TextField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void TextField::OnDisable() {
    StopEditing();
}

void TextField::Replace(int first, int end, std::u32string_view replacement) {
    _characters.replace(first, end - first, replacement);
    // Moved before the comparison, as the caret must follow even when the text comes out the same.
    MoveCaret(first + static_cast<int>(replacement.size()));

    const std::string text = utf8::Encode(_characters);
    if (std::exchange(_text, text) == text) return;
    ShowText();
    // Passes the local copy, since a listener that calls `SetText` changes `_text`.
    ValueChanged.Raise(text);
}

void TextField::MoveCaret(int index) {
    _caret = std::clamp(index, 0, Length());
    _caretMovedAt = Scheduler::Current().UnscaledTime();
}

void TextField::MoveCaretByLines(int lines) {
    const float lineHeight = Font::LineHeight * Display->FittedSize();
    // Y points up, so going down a line subtracts from it.
    MoveCaret(Display->CaretIndexAt(Display->CaretPosition(_caret) - Vec2(0, lineHeight * lines)));
}

void TextField::StopEditing() {
    EventSystem* events = EventSystem::CurrentOrNull();
    if (events && events->Selected() == &GetObject()) events->SetSelected(nullptr);
    // Called directly as well, so that the edit ends even without an event system or with
    // something else selected.
    OnDeselect();
}

void TextField::ShowText() const {
    Display->SetText(_text);
    if (Placeholder) Placeholder->SetActive(_text.empty());
}

void TextField::ScrollToCaret(Vec2 caret) const {
    Box& text = Display->GetBox();
    const Box& window = text.GetObject().Parent()->Require<Box>();
    const Rect room = window.GetArrangement().Padding.Shrink(window.LocalRect());
    const Axis axis = IsMultiLine ? Vertical : Horizontal;

    // The caret's position is the middle of its line, so half a line must fit on either side.
    const float reach = IsMultiLine ? Font::LineHeight * Display->FittedSize() / 2 : 0;
    const float at = text.GetObject().LocalPosition()[axis] + caret[axis];
    // Zero while the caret is in view. In a room from 0 to 100, a caret at 130 gives -30.
    const float shift = std::max(room.Min[axis] + reach - at, 0.f) + std::min(room.Max[axis] - reach - at, 0.f);
    const float hidden = std::max(text.Size()[axis] - room.Size()[axis], 0.f);

    Vec2 offset = text.GetPlacement().Offset;
    // A single line only moves left and several lines only move up, by no more than the hidden
    // part: a line of 150 in a room of 100 stops at -50.
    offset[axis] = std::clamp(offset[axis] + shift, IsMultiLine ? 0 : -hidden, IsMultiLine ? hidden : 0);
    text.SetOffset(offset);
}

} // namespace engine::ui
