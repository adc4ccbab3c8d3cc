#include "engine/input/EventSystem.h"

#include "engine/input/Dispatch.h"

#include <tuple>
#include <utility>

namespace engine {
namespace {

auto Rank(const RaycastResult& hit) {
    return std::tuple(hit.Module->Priority(), hit.SortingLayer, hit.SortingOrder, hit.Depth, -hit.Distance);
}

} // namespace

void EventSystem::Process() {
    if (_selected && _selected != _defaultSelected && !_selected->IsActiveInHierarchy()) {
        // A hidden object is selected no longer. Its handlers are disabled by now, but they hear of it all the same,
        // so that what they show for the selection is not there when the object is shown again.
        Object* hidden = std::exchange(_selected, nullptr).Get();
        for (std::size_t i = 0; i < hidden->Components().size(); ++i) {
            if (auto* handler = dynamic_cast<ISelectHandler*>(hidden->Components()[i].get())) {
                RunGuarded([handler] { handler->OnDeselect(); });
            }
        }
    }
    if (!_selected || !_selected->IsActiveInHierarchy()) SetSelected(nullptr);
    _module->Process();
}

RaycastResult EventSystem::Pick(Vec2 screenPosition) {
    _results.clear();
    for (Raycaster* raycaster : _raycasters) {
        const std::size_t first = _results.size();
        raycaster->Raycast(screenPosition, _results);
        for (std::size_t i = first; i < _results.size(); ++i) _results[i].Module = raycaster;
    }

    const auto top = std::ranges::max_element(_results, {}, Rank);
    return top == _results.end() ? RaycastResult() : *top;
}

void EventSystem::SetSelected(Object* object) {
    if (!object) object = _defaultSelected.Get();
    if (_selected == object) return;

    const Handle<Object> next = object;
    Send(std::exchange(_selected, next).Get(), &ISelectHandler::OnDeselect);
    if (_selected == next) Send(next.Get(), &ISelectHandler::OnSelect);
}

bool EventSystem::IsTyping() const {
    return _selected && _selected == FindHandler<ITextInputHandler>(Selected());
}

void EventSystem::SetDefaultSelected(Object* object) {
    _defaultSelected = object;
    if (!_selected) SetSelected(object);
}

} // namespace engine
