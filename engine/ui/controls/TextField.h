#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace engine::ui {

/// Text that the player edits. A tap begins the edit; a tap elsewhere ends it, and the back key undoes it.
class TextField : public Control, public ISelectHandler, public ITextInputHandler {
public:
    Event<const std::string&> ValueChanged;

    /// Enter was pressed in a single-line field. The edit goes on.
    Event<const std::string&> Submitted;

    /// Shows the text, as the child of a clipping box that lets it overflow.
    Handle<Text> Display;
    /// A free child of `Display`.
    Handle<Object> Caret;
    /// Shown while the field is empty; optional.
    Handle<Object> Placeholder;

    bool IsMultiLine = false;

    /// The most characters that the player can enter.
    std::size_t MaxLength = 10'000;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool IsEditing() const { return _isEditing; }

    /// The last edit was ended by the back key.
    bool WasCancelled() const { return _wasCancelled; }

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKey(Key key) override;
    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Replace(int first, int end, std::u32string_view replacement);
    void MoveCaret(int index);
    void MoveCaretByLines(int lines);
    void StopEditing();
    void ShowText() const;
    void ScrollToCaret(Vec2 caret) const;
    int Length() const { return static_cast<int>(_characters.size()); }

    std::u32string _characters;
    std::string _text;
    std::string _textBeforeEdit;
    int _caret = 0;
    double _caretMovedAt = 0;
    bool _isEditing = false;
    bool _wasCancelled = false;
};

} // namespace engine::ui
