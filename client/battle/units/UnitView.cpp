/*
 * Runs a unit's figure, clips, tint and pointer input in battle. The `Reload` methods build the
 * child objects, and a change of grid side builds them again. Playback hangs on `_nextAnimation`:
 * the play methods set it, and `OnAnimationEnd` starts that sequence when the running one stops.
 * Taps go to the level or to its attack marker. A drag moves the scene object freely, but moves
 * the unit's cell only when the new place is free and on the map.
 */
#include "client/battle/units/UnitView.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitBars.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/scene/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Sorting.h"
#include "engine/physics/Physics.h"
#include "engine/sound/Sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace client {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

int RandomFrame(int frameCount) {
    static std::minstd_rand generator(std::random_device{}());
    // With 12 frames the result is 0 to 11. A count of zero gives 0, since the distribution needs
    // its low end not to exceed its high end.
    return frameCount > 0 ? std::uniform_int_distribution<int>(0, frameCount - 1)(generator) : 0;
}

/// The room above a unit's cell at which its bar floats.
constexpr float BarsHeight = 250;

} // namespace

Ref<UnitSkill> UnitView::SelectedSkill() const {
    // The id is an index into the unit's skills; with nothing selected the result is null.
    return SelectedSkillId ? State->GetSkill(*SelectedSkillId) : nullptr;
}

Task<> UnitView::ReloadMainAnimation() {
    // The old figure goes before the wait, so `_mainAnimation` is null until the new one is made,
    // and the methods that play or tint test for that.
    ReleaseMainAnimation();
    const std::string side = State->Side == GridSide::Player ? "back" : "front";
    const std::string key = co_await ResourceManager::LocateMainUnitAnimation(State->PrototypeName, side);

    Object& instance = Assets::Current().Require<ObjectTemplate>(key).Instantiate(GetObject());
    instance.Name = "main";
    _mainObject = instance;
    if (auto* clip = instance.GetInChildren<ClipPlayer>()) {
        _mainAnimation = *clip;
        // The clip plays each sequence once, so that it stops and `OnAnimationEnd` can choose what
        // follows. Looping comes from playing the same sequence again.
        clip->LoopMode = ClipPlayer::Mode::Once;
        Listen(clip->Stopped, &UnitView::OnAnimationEnd);
        clip->Play(AnimationAnchorIdle);
        _nextAnimation = AnimationAnchorIdle;
        // A random first frame keeps units that appear together from idling in step.
        clip->SetCurrentFrame(RandomFrame(clip->FrameCount()));
        // A unit that turns to the other side keeps its highlight.
        ToggleHighlight(_highlight);
    }
    if (auto* collider = instance.GetInChildren<Collider>()) {
        const auto* area = GridView ? GridView->State : nullptr;
        // The figure can be hit by the pointer only while its unit stands on a cell of the map;
        // without a grid or layout the collider is off.
        collider->SetEnabled(area && area->Layout() && area->Layout()->IsGridPointInMap(State->Position()));
    }
}

void UnitView::ReleaseMainAnimation() {
    if (_mainObject) _mainObject->DestroyImmediately();
    _mainObject = nullptr;
    _mainAnimation = nullptr;
}

// Chains sequences: `_nextAnimation` is kept after it starts, so it repeats until another play
// method replaces it. After "damage", for example, "idle" is queued and then runs again and again.
void UnitView::OnAnimationEnd() {
    ClipPlayer& clip = *_mainAnimation;
    // A hurt unit swaps its idle for "idle1", but only if the clip has that sequence.
    if (_nextAnimation == AnimationAnchorIdle && IsHurt && clip.HasSequence(AnimationAnchorIdleHurt)) {
        _nextAnimation = AnimationAnchorIdleHurt;
    }
    // With nothing queued, or a sequence that does not start, the queue is emptied and the clip
    // rests at its beginning.
    if (!_nextAnimation || !clip.Play(*_nextAnimation)) {
        _nextAnimation.reset();
        clip.StopAndRewind();
    }
}

Task<> UnitView::PlayAnimationOnce(std::string animationName) {
    // The event joins the unit and the sequence: a prototype "knight" playing "damage" posts
    // "knight_damage". It is posted even when there is no clip.
    Sound::Current().PostEvent(fmt::format("{}_{}", State->PrototypeName, animationName));
    // Idle is queued before playing, so the unit returns to it when this sequence ends.
    _nextAnimation = AnimationAnchorIdle;
    // If the sequence cannot start, the task ends at once and the caller is not left waiting.
    if (!_mainAnimation || !_mainAnimation->Play(animationName)) co_return;
    co_await _mainAnimation->UntilEnd();
}

void UnitView::PlayAnimationLoop(const std::string& animationName) {
    // Queuing the same name is what makes the loop: each end starts it again.
    _nextAnimation = animationName;
    if (!_mainAnimation) return;
    _mainAnimation->Play(animationName);
    _mainAnimation->GetObject().SetActive(true);
}

Task<> UnitView::PlayTakeDamageAnimation(bool isTookRealDamage) {
    co_await PlayAnimationOnce(AnimationAnchorTakeDamage);
    // The flag is raised after the wait, and `OnAnimationEnd` reads it the next time it chooses an
    // idle.
    if (isTookRealDamage) IsHurt = true;
}

Task<> UnitView::AnimationHitTask() {
    if (!_mainAnimation) co_return;
    co_await _mainAnimation->UntilLabel(AnimationLabelHit);
}

bool UnitView::HasAnimation(std::string_view animationName) const {
    if (!_mainAnimation) return false;
    return std::ranges::any_of(_mainAnimation->GetClip().Sequences(), [&](const Sequence& sequence) {
        return EqualsIgnoringCase(sequence.Name, animationName);
    });
}

void UnitView::ReloadDeathAnimation() {
    if (_deathObject) _deathObject->DestroyImmediately();
    _deathAnimation = nullptr;

    const std::string name = State->PrototypeName + "_death";
    const ObjectTemplate* effect = ResourceManager::LoadVFX(name);
    // The unit's own effect comes first, then the shared default. With neither, `_deathAnimation`
    // stays null and `PlayDeathAnimationOnce` goes straight to hiding the unit.
    if (!effect) effect = ResourceManager::LoadVFX(DefaultDeathAnimation);
    if (!effect) {
        log::Warning("Death animation for unit {} is not found.", State->PrototypeName);
        return;
    }
    Object& instance = effect->Instantiate(GetObject());
    // The name also serves as the sound event at death, so a unit with the default effect still
    // posts its own, such as "knight_death".
    instance.Name = name;
    instance.SetActive(false);
    _deathObject = instance;
    // The instance has just been switched off, so the search must include inactive objects.
    if (auto* clip = instance.GetInChildren<ClipPlayer>(Include::Inactive)) {
        clip->LoopMode = ClipPlayer::Mode::Once;
        _deathAnimation = *clip;
    }
}

// Swaps the main figure for the death effect, waits for it to end, then hides the whole unit. The
// last step also runs when there is no effect.
Task<> UnitView::PlayDeathAnimationOnce() {
    if (Bars) Bars->GetObject().SetActive(false);
    if (_deathObject && _deathAnimation) {
        if (_mainObject) _mainObject->SetActive(false);
        Sound::Current().PostEvent(_deathObject->Name);
        _deathObject->SetActive(true);
        _deathAnimation->Play();
        co_await _deathAnimation->UntilEnd();
        // The effect may have been destroyed during the wait, so its handle is tested again.
        if (_deathObject) _deathObject->SetActive(false);
    }
    GetObject().SetActive(false);
}

void UnitView::ReloadBars() {
    if (Bars) Bars->Remove();
    Bars = nullptr;
    Camera* camera = Camera::Main();
    if (!camera) return;
    Bars = UnitBars::Make(GetObject(), BarsHeight, *camera);
    const auto upgrade = CurrentUpgrade();
    // Without upgrade data the current health doubles as the maximum; the two are then equal and
    // the bar stays hidden.
    Bars->SetHPValues(upgrade ? upgrade->stats.hp : State->HP, State->HP);
}

// The unit's `Side` must already be the new one, as `ReloadMainAnimation` picks the "back" or
// "front" clip from it. The world position is kept, so the figure does not jump when its parent
// changes.
Task<> UnitView::OnChangeGridSide() {
    GetObject().SetParent(GridView->GetObject(), Keep::WorldPosition);
    ReloadBars();
    co_await ReloadMainAnimation();
    ReloadDeathAnimation();
}

Task<> UnitView::UpdateBars(CancellationToken cancellation) {
    if (Bars) co_await Bars->AnimateHPChange(State->HP, cancellation);
    // The bar may have been removed or replaced during the wait, so the handle is read again.
    if (State->IsDead && Bars) Bars->GetObject().SetActive(false);
}

// The point is the unit's position raised by the height of its clip: y 100 with a clip 180 high
// gives 280. Without a clip it is the position itself.
Vec3 UnitView::GetTopPoint() const {
    const Vec3 position = GetObject().Position();
    if (!_mainAnimation) return position;
    const Bounds bounds = _mainAnimation->GetBounds();
    return {position.x, position.y + bounds.Height(), position.z};
}

namespace {

// Indexed by the value of `HighlightState`, so the order must match the enum: `CannotPlace`, 6,
// takes the last entry.
constexpr Color HighlightTints[] = {{1, 1, 1}, {0, 1, 1}, {0, 0.6f, 1}, {1, 1, 0}, {0, 1, 0.6f}, {1, 0, 0}, {1, 0, 1}};

Color HighlightTint(UnitView::HighlightState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(HighlightTints) ? HighlightTints[index] : Color();
}

} // namespace

void UnitView::OnSelect() {
    ToggleHighlight(Level->IsUnitUnderControl(*this) ? HighlightState::Friendly : HighlightState::Enemy);
    // A skill chosen earlier is kept while it can still be used. Otherwise the first usable one is
    // taken, so if skill 0 is not ready and skill 1 is, the choice is 1; if none is usable, it
    // stays empty.
    if (CanUseSkill(SelectedSkill().get())) return;

    SelectedSkillId.reset();
    for (int i = 0; i < std::ssize(State->Skills); ++i) {
        if (CanUseSkill(State->GetSkill(i).get())) {
            SelectedSkillId = i;
            return;
        }
    }
}

bool UnitView::CanUseSkill(const UnitSkill* skill) const {
    // Null is a valid argument and gives false, so the result of `SelectedSkill` can be passed
    // unchecked. `Level` is tested before the calls that need it.
    return skill && Level && Level->IsUnitUnderControl(*this) && State->CanUseSpells() &&
           skill->IsReadyForTurn(Level->TurnID());
}

void UnitView::ToggleHighlight(HighlightState state) {
    if (!_mainAnimation) return;
    // The state is remembered so that a reloaded clip can be given the same tint.
    _highlight = state;
    _mainAnimation->Tint = HighlightTint(state);
}

EncounterUnitConfig UnitView::ToEncounterUnitConfig() const {
    return {.PrototypeName = State->PrototypeName, .Rank = State->Rank, .Position = State->Position()};
}

// Dragging is for the preparing phase only. On an ordinary level it is limited to the player's
// units that are neither static nor neutral; on the arena and on `Defenders` levels any unit can
// be moved.
bool UnitView::IsAbleToDrag() const {
    if (!Level || Level->State() != BattleState::Preparing) return false;
    const bool ownUnit = State->Side == GridSide::Player && !State->IsStatic && !Prototype().IsNeutral;
    return ownUnit || Level->IsArena() || Level->GetLevelType() == LevelType::Defenders;
}

void UnitView::Remove() {
    // The level is told first, while the view still exists.
    if (Level) Level->OnUnitRemoved(*this);
    GetObject().Destroy();
}

void UnitView::OnPointerClick(PointerEventData& event) {
    if (!Level) return;
    UnitView* selected = Level->SelectedUnitView();
    // With a controlled unit selected, a tap on a unit of the other side is an attack: the marker
    // is moved to this cell and handles the click. Other taps select this unit.
    if (selected && Level->IsUnitUnderControl(*selected) && selected->State->Side != State->Side) {
        AttackMarker& marker = Level->GetAttackMarker();
        // With no marker shown there is nothing to aim at.
        if (!marker.GetObject().IsActiveSelf() || !marker.GridView) return;
        marker.SetGridPosition(State->Position());
        marker.OnPointerClick(event);
        return;
    }
    Level->SetSelectedUnitView(this);
}

Vec3 UnitView::PointerWorld(const PointerEventData& event) const {
    Camera* camera = Camera::Main();
    return camera ? Vec3(camera->ScreenToWorldPoint(event.Position), 0) : Vec3(0);
}

void UnitView::OnPointerDown(PointerEventData& event) {
    const Vec3 position = GetObject().Position();
    // Keeps the grip point: a unit at (100, 50) pressed at (110, 45) stores (10, -5), so a pointer
    // at (210, 145) later puts it at (200, 150) instead of jumping to the pointer.
    _dragOffset = PointerWorld(event) - Vec3(position.x, position.y, 0);
}

void UnitView::SetDrawnAbove(bool isAbove) {
    // The sorting group is added only after the figure has loaded, so it may not be there yet.
    if (auto* group = GetObject().Get<SortingGroup>()) group->SetSortingOrder(isAbove ? 1 : 0);
}

void UnitView::OnBeginDrag(PointerEventData&) {
    if (!IsAbleToDrag()) return;
    SetDrawnAbove(true);
    // Nothing has moved yet, so the test uses the unit's present bounds.
    const bool fits = GridView->State->Layout()->IsBoundsInMap(State->Bounds);
    ToggleHighlight(fits ? HighlightState::PreBattle : HighlightState::Broken);
}

void UnitView::OnDrag(PointerEventData& event) {
    if (!IsAbleToDrag()) return;
    // Read before the level is asked to change the grid, so that a change of side can be noticed
    // below.
    const GridSide sideBefore = State->Side;

    const Vec3 pointer = PointerWorld(event);
    if (Level->IsArena()) {
        for (Collider* collider :
             Physics::Current().CollidersAt(Vec2(pointer), LayerMask(Layer(layers::BattleGrids)))) {
            auto* grid = collider->GetObject().Get<BattleGridView>();
            // On the arena the pointer may pass over another grid; the first one found that is not
            // the unit's own is asked to take it.
            if (grid && grid != GridView.Get()) {
                Level->TryChangeUnitGridSide(this, grid->Side).Forget();
                break;
            }
        }
    }

    const Vec3 target = pointer - _dragOffset;
    // The cell comes from the corrected position, not from the pointer, and is the origin of the
    // unit's footprint.
    const Vector2i cell = GridView->WorldPointToGridPoint(target);
    const Bounds2i footprint(cell, Prototype().size);
    const float z = GetObject().Position().z;
    if (!GridView->State->Layout()->IsBoundsInMap(footprint)) {
        // Off the map the unit follows the pointer freely and its cell in `State` is left alone.
        GetObject().SetPosition(Vec3(target.x, target.y, z));
        ToggleHighlight(HighlightState::Broken);
        return;
    }

    // The side counts as well as the cell, because the same coordinates on the other grid are a
    // different place and must be checked for other units.
    if (State->Side != sideBefore || cell != State->Position()) {
        const auto others = GridView->GetUnitsViewsAt(footprint);
        // The unit may find itself in its new footprint when it moves by less than its size, so
        // its own id does not block it.
        const bool isFree = std::ranges::all_of(others, [&](UnitView* view) { return view->State->Id == State->Id; });
        if (isFree) {
            GetObject().SetPosition(GridView->GridPointToWorldPoint(cell));
            State->MoveTo(cell);
            ToggleHighlight(HighlightState::PreBattle);
        } else {
            GetObject().SetPosition(Vec3(target.x, target.y, z));
            ToggleHighlight(HighlightState::CannotPlace);
        }
    } else {
        GetObject().SetPosition(GridView->GridPointToWorldPoint(cell));
        ToggleHighlight(HighlightState::PreBattle);
    }
}

void UnitView::OnEndDrag(PointerEventData& event) {
    // Done before the test, so the drawing order is restored even if the battle started during the
    // drag.
    SetDrawnAbove(false);
    if (!IsAbleToDrag()) return;
    ToggleHighlight(HighlightState::None);

    const Vector2i cell = GridView->WorldPointToGridPoint(PointerWorld(event) - _dragOffset);
    const Bounds2i footprint(cell, Prototype().size);
    const auto others = GridView->GetUnitsViewsAt(footprint);
    const bool stays = GridView->State->Layout()->IsBoundsInMap(footprint) &&
                       std::ranges::all_of(others, [&](UnitView* view) { return view->State->Id == State->Id; });
    if (stays) {
        // Snaps to the last cell that `OnDrag` accepted, as `State` holds it.
        GetObject().SetPosition(GridView->GridPointToWorldPoint(State->Position()));
    } else {
        // A unit dropped off the map or on top of another unit is taken out of the battle.
        Remove();
    }
}

} // namespace client
