#pragma once

#include "engine/ui/lists/Scroller.h"

namespace engine::ui {

/// Scrolls one child box, which keeps the length that it prefers.
class ScrollView : public Scroller {
public:
    Handle<Box> Content;

protected:
    void OnEnable() override;
    float ContentLength() const override { return Content->Size()[Direction]; }
    void OnScrolled() override;

private:
    void OnResized();
};

} // namespace engine::ui
