#pragma once

#include "client/core/Namespaces.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/injection/Pool.h"
#include "rules/grid/Vector2i.h"

namespace client {

/// The colours of the marker's cells.
struct BattleCellConfig {
    Color TargetColor = Color::Hex(0xff6f52, 0.55f);
    Color BlockedColor = Color::Hex(0x5a5a5a, 0.45f);
    Color DamageColor = Color::Hex(0xb03a2e, 0.55f);
    Color PositiveColor = Color::Hex(0x9bdc55, 0.55f);
    Color PartialColor = Color::Hex(0xffb83e, 0.55f);

    static const BattleCellConfig& Default();
};

/// One coloured diamond of the attack marker.
class BattleCell final : public Component {
public:
    using Pool = engine::Pool<BattleCell>;

    /// The marker's cells are 13 at most.
    static constexpr int PoolSize = 13;

    /// From the marker's cell.
    Vector2i PositionOffset;

    bool CanHitThere() const { return _canHitThere; }
    void SetCanHitThere(bool value);
    bool IsPositive() const { return _isPositive; }
    void SetIsPositive(bool value);
    /// Nothing sets it yet.
    bool IsPartial() const { return _isPartial; }
    void SetIsPartial(bool value);

    Color CurrentColor() const;

    /// The template of the pool's cells.
    static BattleCell& Make(Object& parent);

protected:
    void OnCreate() override;

private:
    void Recolor();

    Handle<MeshRenderer> _renderer;
    bool _canHitThere = false;
    bool _isPositive = false;
    bool _isPartial = false;
};

} // namespace client
