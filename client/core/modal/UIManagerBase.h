#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Object.h"

#include <vector>

namespace client {

template <class T>
class ModalHandle;

/// Base of each scene's UI manager: makes the scene's panels, and records which are open and in what order.
///
/// An opener calls `CreateModal`, loads the panel while it is hidden, and then calls the handle's `Show`.
class UIManagerBase : public Component {
public:
    /// Resolves the panel from the scene's container and hides it.
    template <class T>
    ModalHandle<T> CreateModal() {
        T& panel = GetContainer().Resolve<T>();
        panel.GetObject().SetActive(false);
        return {*this, panel};
    }

    /// A panel that is open already then stands on the stack twice.
    void OpenModal(Object& panel);

    /// Closes the top panel; false if there is none.
    bool CloseModal();

    /// False if the panel was not on the stack. It is hidden all the same, unless the stack is empty.
    bool CloseModal(Object& panel);

    void CloseAllModals();
    void CloseAndDestroyModal(Object& panel);
    bool IsModalOpen(const Object& panel) const;

    /// The top is last.
    const std::vector<Handle<Object>>& ModalStack() const { return _modalStack; }

protected:
    /// A derived manager calls this first.
    void OnCreate() override;

private:
    bool RemoveLowest(const Object& panel);

    std::vector<Handle<Object>> _modalStack;
};

/// A panel with the manager that made it. It owns nothing.
template <class T>
class ModalHandle {
public:
    ModalHandle(UIManagerBase& uiManager, T& panel) : Panel(panel), _uiManager(uiManager) {}

    Handle<T> Panel;

    void Show() const { _uiManager->OpenModal(Panel->GetObject()); }

    /// Closes and destroys the panel, unless it has gone with its scene already.
    void Dispose() const {
        if (_uiManager && Panel) _uiManager->CloseAndDestroyModal(Panel->GetObject());
    }

private:
    Handle<UIManagerBase> _uiManager;
};

} // namespace client
