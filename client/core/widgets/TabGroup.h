#pragma once

#include "client/core/Namespaces.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace client {

class TabGroup;

/// A clickable tab that owns a panel.
class Tab : public ui::Widget, public IPointerClickHandler {
public:
    Handle<Object> Panel;
    Handle<client::TabGroup> TabGroup;

    /// Shows or hides the panel, not the tab.
    void SetActive(bool state) const { Panel->SetActive(state); }

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override { GetBox().IsTapTarget = true; }
};

/// Shows the panel of one of its tabs at a time.
class TabGroup : public Component {
public:
    Handle<Tab> ActiveTab;
    std::vector<Handle<Tab>> Tabs;

    void CycleForward() { CycleBy(1); }
    void CycleBackward() { CycleBy(-1); }
    void NotifyTabClicked(Tab& clicked);

    void AddTab(Tab& tab);
    void RemoveTab(Tab& tab);

protected:
    void OnStart() override;

    virtual void OnTabActivated(Tab&) {}
    virtual void OnTabDeactivated(Tab&) {}

private:
    void CycleBy(int step);
};

} // namespace client
