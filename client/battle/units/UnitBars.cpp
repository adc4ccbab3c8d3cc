#include "client/battle/units/UnitBars.h"

#include "client/core/kit/Theme.h"
#include "client/core/scene/Layers.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace client {

namespace {

Mesh Box(float left, float width, float height) {
    return Mesh({{left, -height / 2}, {left + width, -height / 2}, {left + width, height / 2}, {left, height / 2}},
                {0, 1, 2, 0, 2, 3});
}

MeshRenderer& AddPart(Object& bar, std::string name, Color color, int order) {
    auto& renderer = bar.CreateChild(std::move(name)).Add<MeshRenderer>();
    renderer.Tint = color;
    renderer.SetSortingLayer(SortingLayer(layers::Units));
    renderer.SetSortingOrder(order);
    return renderer;
}

} // namespace

UnitBars& UnitBars::Make(Object& unit, float height) {
    Object& bar = unit.CreateChild("Bars");
    bar.SetLocalPosition(Vec3(0, height, -1));
    auto& track = AddPart(bar, "Track", kit::colors::Ink, 10);
    const Vec2 border{4, 4};
    track.SetMesh(Box(-Size.x / 2 - border.x, Size.x + 2 * border.x, Size.y + 2 * border.y));
    AddPart(bar, "Health", kit::colors::Green, 11);
    AddPart(bar, "Lost", kit::colors::Red, 11);
    bar.SetActive(false);
    return bar.Add<UnitBars>();
}

void UnitBars::OnCreate() {
    _health = GetObject().Find("Health")->Require<MeshRenderer>();
    _lostPart = GetObject().Find("Lost")->Require<MeshRenderer>();
    Redraw();
}

void UnitBars::Show() {
    if (!GetObject().IsActiveSelf()) GetObject().SetActive(true);
}

void UnitBars::SetHPValues(int maxHP, int currentHP) {
    _maximum = maxHP;
    _current = static_cast<float>(currentHP);
    _lost = 0;
    if (maxHP != currentHP) Show();
    Redraw();
}

Task<> UnitBars::AnimateHPChange(int to, CancellationToken cancellation) {
    const float old = _current;
    if (std::abs(old - static_cast<float>(to)) < 1) co_return;

    Show();
    _current = static_cast<float>(to);
    _lost = old - _current;
    Redraw();

    // A later change restarts the same shrinking, so only the latest one shows.
    _transition.Kill();
    _transition = Tween::To(
                      *this, [this] { return _lost; },
                      [this](float lost) {
                          _lost = lost;
                          Redraw();
                      },
                      0.f, 1.f)
                      .SetDelay(0.3f)
                      .KillOn(cancellation);
    co_await _transition;
}

void UnitBars::Redraw() {
    if (!_health) return;
    const float scale = Size.x / static_cast<float>(std::max(_maximum, 1));
    const float health = std::clamp(_current, 0.f, static_cast<float>(_maximum)) * scale;
    const float lost = std::clamp(_lost, 0.f, static_cast<float>(_maximum) - health / scale) * scale;
    _health->SetMesh(Box(-Size.x / 2, health, Size.y));
    _lostPart->SetMesh(Box(-Size.x / 2 + health, lost, Size.y));
}

} // namespace client
