#pragma once

#include "client/core/Namespaces.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace client {

/// The hit-point bar over a unit: the health left, and after it, for a moment, the part just lost.
class UnitBars final : public Component {
public:
    static constexpr Vec2 Size{170, 18};

    /// Hidden until the unit is first hurt.
    static UnitBars& Make(Object& unit, float height);

    void SetHPValues(int maxHP, int currentHP);
    /// Ends when the lost part has shrunk away.
    Task<> AnimateHPChange(int to, CancellationToken cancellation);

    float Current() const { return _current; }
    float Lost() const { return _lost; }
    int Maximum() const { return _maximum; }

protected:
    void OnCreate() override;

private:
    void Redraw();
    void Show();

    Handle<MeshRenderer> _health;
    Handle<MeshRenderer> _lostPart;
    Tween _transition;
    int _maximum = 1;
    float _current = 0;
    float _lost = 0;
};

} // namespace client
