/*
 * Declares the view that joins a simulated unit to its scene object. The creator must set `State`,
 * `Level` and `GridView` before the figure is loaded. Clips and child objects are held by handles
 * that may be null, before loading or when the unit has no such clip, so they are tested before
 * use.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/input/Handlers.h"
#include "rules/battle/CombatUnit.h"

#include <optional>
#include <string>

namespace client {

class BattleGridView;
class BattleLevelManager;
class UnitBars;

/// One unit in battle: its clip, its health bar and its tint. It turns taps into selection or attack, and drags
/// before the battle into placement. It reads the simulation's live unit and changes it only while placing.
class UnitView final : public Component, public IPointerClickHandler, public IDragHandler, public IPointerDownHandler {
public:
    static constexpr const char* AnimationAnchorIdle = "idle";
    static constexpr const char* AnimationAnchorIdleHurt = "idle1";
    static constexpr const char* AnimationAnchorTakeDamage = "damage";
    static constexpr const char* AnimationAnchorWalk = "walk";
    static constexpr const char* AnimationNameWin = "win";
    static constexpr const char* AnimationLabelHit = "hit";
    static constexpr const char* DefaultImpactAnimation = "impact_hit_000";
    static constexpr const char* DefaultDeathAnimation = "impact_hit_000";

    // The numbers index the tint table in the source file, so a new state needs an entry there at
    // the same place.
    enum class HighlightState {
        None = 0,
        PreBattle = 1,
        Friendly = 2,
        Neutral = 3,
        Enemy = 4,
        Broken = 5,
        CannotPlace = 6
    };

    Handle<BattleGridView> GridView;
    Handle<BattleLevelManager> Level;
    Ref<CombatUnit> State;
    // An index into `State->Skills`; empty while no skill is chosen.
    std::optional<int> SelectedSkillId;
    /// Set once the unit has taken real damage.
    bool IsHurt = false;
    // Null when there was no main camera at the time the bars were made.
    Handle<UnitBars> Bars;

    // Needs `State` to be set, as it is dereferenced without a test.
    const UnitPrototype& Prototype() const { return *State->Prototype; }
    Ref<const UnitUpgradeData> CurrentUpgrade() const { return State->CurrentUpgrade(); }
    Ref<UnitSkill> SelectedSkill() const;

    // Animation
    Task<> ReloadMainAnimation();
    void ReloadDeathAnimation();
    void ReloadBars();
    // The name is taken by value because the task may outlive the caller's string.
    Task<> PlayAnimationOnce(std::string animationName);
    void PlayAnimationLoop(const std::string& animationName);
    Task<> PlayTakeDamageAnimation(bool isTookRealDamage);
    /// Ends when the running animation reaches its label "hit", stops or starts over.
    Task<> AnimationHitTask();
    Task<> PlayDeathAnimationOnce();
    // Compares names without regard to case, and gives false when there is no clip.
    bool HasAnimation(std::string_view animationName) const;
    Task<> OnChangeGridSide();
    Task<> UpdateBars(CancellationToken cancellation);
    Vec3 GetTopPoint() const;

    ClipPlayer* MainAnimation() const { return _mainAnimation.Get(); }
    // What starts when the running sequence ends; empty when the clip is to rest.
    const std::optional<std::string>& NextAnimation() const { return _nextAnimation; }

    // Selection and commands
    void OnSelect();
    void OnDeselect() { ToggleHighlight(HighlightState::None); }
    bool CanUseSkill(const UnitSkill* skill) const;
    void ToggleHighlight(HighlightState state);
    EncounterUnitConfig ToEncounterUnitConfig() const;
    // Checked at every stage of a drag, since the battle can leave its preparing phase between two
    // events.
    bool IsAbleToDrag() const;
    // Tells the level, then destroys the unit's object.
    void Remove();

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnDestroy() override { ReleaseMainAnimation(); }

private:
    void OnAnimationEnd();
    void ReleaseMainAnimation();
    void SetDrawnAbove(bool isAbove);
    Vec3 PointerWorld(const PointerEventData& event) const;

    Handle<ClipPlayer> _mainAnimation;
    Handle<Object> _mainObject;
    Handle<ClipPlayer> _deathAnimation;
    // The death effect, made in advance and kept inactive until the unit dies.
    Handle<Object> _deathObject;
    std::optional<std::string> _nextAnimation;
    // Outlives the clip, so that it can be applied to the next one.
    HighlightState _highlight = HighlightState::None;
    // From the unit's position to the pointer, in world units, taken at pointer down.
    Vec3 _dragOffset{0};
};

} // namespace client
