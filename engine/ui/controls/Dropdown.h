#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/controls/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

/// Shows the chosen option; a tap lists them all, above everything else on the canvas.
class Dropdown : public Control, public IPointerClickHandler {
public:
    struct Option {
        std::string Text;
        const Sprite* Image = nullptr;
    };

    Event<int> ValueChanged;
    Event<> Opened;

    /// Both optional.
    Handle<Text> CaptionText;
    Handle<Image> CaptionImage;

    /// The open list, and one line of it. The lines' objects are named "Option0", "Option1" and so on.
    Element ListLook;
    std::function<Element(const Option&, bool isChosen)> OptionLook;

    const std::vector<Option>& Options() const { return _options; }
    void SetOptions(std::vector<Option> options);
    void SetOption(int index, Option option);

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_popup); }

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    Element Choice(Element look, std::optional<int> index);

    std::vector<Option> _options;
    int _value = 0;
    Handle<Object> _popup;
};

} // namespace engine::ui
