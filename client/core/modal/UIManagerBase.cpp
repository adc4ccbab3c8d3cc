/*
 * Keeps the stack of open panels in step with their visibility. Panels are taken off the stack
 * before they are hidden, so code that runs on hiding no longer finds that entry.
 */
#include "client/core/modal/UIManagerBase.h"

#include "engine/sound/Sound.h"

#include <algorithm>

namespace client {

void UIManagerBase::OpenModal(Object& panel) {
    panel.SetActive(true);
    _modalStack.emplace_back(panel);
}

bool UIManagerBase::CloseModal() {
    if (_modalStack.empty()) return false;

    const Handle<Object> top = _modalStack.back();
    _modalStack.pop_back();
    // The panel may have been destroyed while open; its entry still counts as one closed.
    if (top) top->SetActive(false);
    return true;
}

bool UIManagerBase::CloseModal(Object& panel) {
    if (_modalStack.empty()) return false;

    // Removes one entry only: from A, B, A, closing A leaves B, A.
    const bool wasOpen = RemoveLowest(panel);
    panel.SetActive(false);
    return wasOpen;
}

void UIManagerBase::CloseAllModals() {
    while (!_modalStack.empty()) CloseModal();
}

void UIManagerBase::CloseAndDestroyModal(Object& panel) {
    RemoveLowest(panel);
    // Hiding lets a pending question answer before its panel is destroyed.
    panel.SetActive(false);
    panel.Destroy();
}

bool UIManagerBase::IsModalOpen(const Object& panel) const {
    return std::ranges::find(_modalStack, &panel, &Handle<Object>::Get) != _modalStack.end();
}

void UIManagerBase::OnCreate() {
    Sound::Current().LoadBank("UI");
}

bool UIManagerBase::RemoveLowest(const Object& panel) {
    const auto entry = std::ranges::find(_modalStack, &panel, &Handle<Object>::Get);
    if (entry == _modalStack.end()) return false;

    _modalStack.erase(entry);
    return true;
}

} // namespace client
