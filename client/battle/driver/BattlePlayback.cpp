// How each of the simulation's events is shown. The next one waits until the last has played, so the pace of the
// battle is set here.

#include "client/battle/driver/BackgroundController.h"
#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/ui/BattleUIManager.h"
#include "client/battle/units/AnimationFactory.h"
#include "client/battle/units/UnitFactory.h"
#include "client/battle/units/UnitView.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/camera/CameraController.h"
#include "client/core/scene/Layers.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/drawing/Sprite.h"
#include "engine/sound/Sound.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace client {

namespace {

// The length of a later wave's entrance, and how many rows beyond its cell each unit starts.
constexpr float WalkInSeconds = 2.0f;
constexpr int WalkInRows = 6;
constexpr float MoveSeconds = 1.0f;
constexpr float CameraSeconds = 0.7f;

// The name is what PlayDamageText looks up the effect's icon by, so a new effect type needs both a
// case here and an icon of that name. A value without a case falls through to "None".
std::string_view EffectName(EffectType type) {
    switch (type) {
    case EffectType::None: return "None";
    case EffectType::Bleed: return "Bleed";
    case EffectType::Stun: return "Stun";
    case EffectType::Penetration: return "Penetration";
    case EffectType::Capture: return "Capture";
    case EffectType::Disorientation: return "Disorientation";
    case EffectType::Suppression: return "Suppression";
    case EffectType::Mark: return "Mark";
    case EffectType::CallOfHunger: return "CallOfHunger";
    case EffectType::Reinforcement: return "Reinforcement";
    }
    return "None";
}

} // namespace

// The object keeps its own z: only x and y come from the target, so a move does not change its
// depth.
Tween BattleLevelManager::MoveToAnimation(Object& object, Vec3 targetPosition, float timeInSec) {
    return Tween::Move(object, Vec3(targetPosition.x, targetPosition.y, object.Position().z), timeInSec);
}

// Placement and spawning both make their views here, so UnitAdded is raised for either. The result
// is null when the factory gives no view, and then no event is raised.
Task<Handle<UnitView>> BattleLevelManager::CreateUnitView(Ref<CombatUnit> unit) {
    const Handle<UnitView> view = co_await _unitViewFactory->CreateAsync(unit, GetGridView(unit->Side));
    if (view) UnitAdded.Raise(*view);
    co_return view;
}

// Finishes only when the event has been shown, which is what holds back the next one in
// DispatchBattleEvents. An exception ends this event alone: the dispatcher reports it and reads
// on. The event is taken by value because the coroutine's frame must own it across the waits, as
// the branches point into it.
Task<> BattleLevelManager::PlayBattleEventAsync(AbstractBattleEvent battleEvent, CancellationToken cancellationToken) {
    if (cancellationToken.IsCancelled()) co_return;

    if (std::holds_alternative<InitBattleEvent>(battleEvent)) {
        for (BattleGridView* grid : {playerGridView.Get(), enemyGridView.Get()}) {
            // The grid keeps a pointer into the tracker, so the tracker must not be replaced while
            // the grids are in use. This event has to be played before those that look for units
            // on the grids.
            grid->State = &(*_battleStateTracker)[grid->Side];
            grid->GenerateVisibleGrid();
        }
    } else if (std::holds_alternative<PreparingBattleEvent>(battleEvent)) {
        co_await PlayPreparing();
    } else if (std::holds_alternative<BattleStartEvent>(battleEvent)) {
        co_await PlayBattleStart();
    } else if (const auto* turn = std::get_if<ChangeTurnBattleEvent>(&battleEvent)) {
        co_await PlayTurnChange(*turn);
    } else if (const auto* surrender = std::get_if<SurrenderBattleEvent>(&battleEvent)) {
        co_await PlaySurrender(*surrender, cancellationToken);
    } else if (std::holds_alternative<SkipBattleEvent>(battleEvent)) {
        // A skipped turn shows nothing.
    } else if (const auto* spawn = std::get_if<SpawnUnitsEvent>(&battleEvent)) {
        co_await PlaySpawn(*spawn);
    } else if (const auto* damage = std::get_if<DamageBattleEvent>(&battleEvent)) {
        co_await PlayDamage(*damage, cancellationToken);
    } else if (const auto* effect = std::get_if<EffectBattleEvent>(&battleEvent)) {
        co_await PlayEffect(*effect, cancellationToken);
    } else if (const auto* move = std::get_if<MoveBattleEvent>(&battleEvent)) {
        co_await PlayMoves(*move, cancellationToken);
    }
}

Task<> BattleLevelManager::PlayPreparing() {
    Sound::Current().SetState("BattleState", "PreBattle");
    // Leaving Unknown also calls OnCompleteInitialization, and it lets FrameForScreen act from
    // here on.
    SetState(BattleState::Preparing);
    co_await FrameGrids(BattleUIManager::PlacementPanelHeight);
}

Task<> BattleLevelManager::PlayBattleStart() {
    SetState(BattleState::InProgress);
    Sound::Current().SetState("BattleState", "Battle");
    co_await FrameGrids(BattleUIManager::UnitPanelHeight);
}

// Picks the smallest view that holds both grids with their margins above the panel, then aims it
// so that the panel ends where the content begins. Without a camera or any cells it returns an
// empty tween. The caller may await the result or let it run.
Tween BattleLevelManager::FrameGrids(float panelHeight) {
    // Room for the tallest figure over the back row's middle, and beside the grids, in world units.
    constexpr float HeadRoom = 300;
    constexpr float SideRoom = 40;
    // What the screen's top edge keeps free, as a share of the screen's height.
    constexpr float TopRoom = 0.02f;

    if (!_cameraController) return {};
    std::optional<Bounds> cells;
    for (BattleGridView* grid : {playerGridView.Get(), enemyGridView.Get()}) {
        if (const auto bounds = grid->GetBounds()) cells = cells ? cells->Union(*bounds) : *bounds;
    }
    if (!cells) return {};

    // Every cell and the unit standing on it must stay in view above the panel at the foot of the screen, at any
    // window shape: the width decides on a squarish screen, the height with the panel on a long one.
    Camera& camera = _cameraController->GetCamera();
    const float aspect = camera.Aspect();
    // Canvas units times the canvas scale give pixels: a panel 135 high at scale 2 on a screen
    // 1080 pixels high takes 0.25 of it. The share must stay below 1 - TopRoom, or the division
    // below loses its meaning.
    const float panelShare = panelHeight * ui::ScreenCanvas::Scale() / Graphics::Current().ScreenSize().y;
    // Headroom is measured from the middle of the top row. With cells 100 high it adds 300 - 50 =
    // 250 above the grid; for very tall cells the grid's own edge wins.
    const float top = std::max(cells->Max.y, cells->Max.y - BattleGridView::GridElementSize.y / 2 + HeadRoom);
    const Bounds content{{cells->Min.x - SideRoom, cells->Min.y}, {cells->Max.x + SideRoom, top}};
    // The size is half the view's height. Content 700 high with a panel share of 0.25 needs 700 /
    // (2 * 0.73), about 479. Content 1600 wide needs 450 at an aspect of 16:9, so the height
    // decides there, but 800 at an aspect of 1, where the width decides. The camera's maximum caps
    // both, and content may then reach past the view.
    const float size =
        std::min(std::max(content.Height() / (2 * (1 - panelShare - TopRoom)), content.Width() / (2 * aspect)),
                 _cameraController->MaxOrthographicSize);
    // The view's bottom edge lies at target.y - size, which is 2 * size * panelShare below the
    // content, exactly the panel's height. With a size of 480 and a share of 0.25, the centre sits
    // 240 above the content's bottom and the panel covers the 240 below it.
    Vec2 target{content.Center().x, content.Min.y + size * (1 - 2 * panelShare)};

    // The view must not leave the background, as the camera's own moves never do.
    const Bounds room = Background->GetBounds().Grown(-Vec2(size * aspect, size));
    // The room is where the view's centre may lie. When the view is larger than the background on
    // an axis, its minimum passes its maximum; std::clamp is undefined for such a range, so the
    // view is centred on that axis instead.
    target = {room.Min.x > room.Max.x ? room.Center().x : std::clamp(target.x, room.Min.x, room.Max.x),
              room.Min.y > room.Max.y ? room.Center().y : std::clamp(target.y, room.Min.y, room.Max.y)};

    // A framing that a new shape of window overtakes stops where it is.
    _framing.Kill();
    Object& view = camera.GetObject();
    // Zoom and move both start at 0 and last equally long, so they run as one motion. The tween is
    // kept so that the next call can stop it.
    return _framing = Tween::Sequence(*this)
                          .Insert(0, _cameraController->ZoomTo(size, CameraSeconds))
                          .Insert(0, Tween::Move(view, Vec3(target, view.Position().z), CameraSeconds));
}

void BattleLevelManager::FrameForScreen() {
    if (_battleState == BattleState::Unknown) return;
    // An ended battle is framed as one in progress, above the unit panel.
    FrameGrids(_battleState == BattleState::Preparing ? BattleUIManager::PlacementPanelHeight
                                                      : BattleUIManager::UnitPanelHeight);
}

// Starts the loops without waiting for them. The count tells the caller whether there is anything
// to watch: dead units and figures without a win animation do not add to it.
int BattleLevelManager::PlayVictoryAnimation(GridSide side) {
    int unitsPlaying = 0;
    for (const auto& view : GetGridView(side).UnitViews) {
        if (!view || view->State->IsDead || !view->HasAnimation(UnitView::AnimationNameWin)) continue;
        view->PlayAnimationLoop(UnitView::AnimationNameWin);
        ++unitsPlaying;
    }
    return unitsPlaying;
}

Task<> BattleLevelManager::PlaySurrender(SurrenderBattleEvent battleEvent, CancellationToken token) {
    SetState(BattleState::Ended);
    // A retreat from an empty grid raises a second surrender; the battle is left only once.
    if (_hasLeft) co_return;
    // The side that did not surrender celebrates. If none of its units can, the count is 0 and the
    // battle is left without the delay.
    if (PlayVictoryAnimation(Opposite(battleEvent.Side)) > 0) co_await WithCancellation(Delay(EndBattleDelay), token);
    LeaveBattle();
}

// Wave 0 appears in place, while later waves walk in together. Units that are already dead get no
// view in either case.
Task<> BattleLevelManager::PlaySpawn(SpawnUnitsEvent battleEvent) {
    WaveChanged.Raise(battleEvent.Side, battleEvent.CurrentWave, battleEvent.TotalWaveCount);
    const bool isInstant = battleEvent.CurrentWave == 0;
    BattleGridView& grid = GetGridView(battleEvent.Side);

    std::vector<Task<Handle<UnitView>>> creations;
    for (const auto& unit : battleEvent.Units) {
        if (unit->IsDead) continue;
        if (UnitView* existing = grid.GetUnitViewById(unit->Id)) {
            // A view placed before the battle keeps standing and takes over the simulation's unit
            // as its state, so that later changes to that unit reach it.
            existing->State = unit;
        } else {
            creations.push_back(CreateUnitView(unit));
        }
    }
    // The walk below finds views by id on the grid, so they must all have been made first.
    co_await WhenAll(std::move(creations));
    if (isInstant) co_return;

    const Tween sequence = Tween::Sequence(*this);
    for (const auto& unit : battleEvent.Units) {
        if (unit->IsDead) continue;
        UnitView* view = grid.GetUnitViewById(unit->Id);
        // Creation can end without a view; such a unit is skipped and the others still walk in.
        if (!view) continue;
        const Vector2i cell = unit->Position();
        Object& object = view->GetObject();
        // Only the row differs from the goal: a unit bound for cell (1, 2) starts at (1, 8).
        object.SetPosition(grid.GridPointToWorldPoint({cell.x, cell.y + WalkInRows}));
        view->PlayAnimationLoop(UnitView::AnimationAnchorWalk);
        sequence.Insert(0, MoveToAnimation(object, grid.GridPointToWorldPoint(cell), WalkInSeconds)
                               .OnComplete([handle = Handle<UnitView>(*view)] {
                                   if (handle) handle->PlayAnimationLoop(UnitView::AnimationAnchorIdle);
                               }));
    }
    co_await sequence;
}

// The attacker's animation and the hits play side by side, and deaths follow once both are done.
// Without an attacker on the grid the hits themselves are not shown, but fatal ones still play
// their deaths.
Task<> BattleLevelManager::PlayDamage(DamageBattleEvent battleEvent, CancellationToken token) {
    UnitView* attacker =
        battleEvent.UnitId ? GetGridView(battleEvent.SourceSide).GetUnitViewById(*battleEvent.UnitId) : nullptr;
    if (attacker) {
        std::vector<Task<>> parts;
        if (const auto skill = attacker->State->GetSkill(battleEvent.SkillId)) {
            parts.push_back(attacker->PlayAnimationOnce(skill->Prototype->animation));
        }
        parts.push_back(PlayTargetDamage(*attacker, battleEvent, token));
        co_await WhenAll(std::move(parts));
    }
    co_await PlayDeathIfDamageIsFatal(battleEvent.Hits);
}

// An effect has no attacker to wait for and no impact to show, so its hits start together with
// bars and texts only.
Task<> BattleLevelManager::PlayEffect(EffectBattleEvent battleEvent, CancellationToken token) {
    if (battleEvent.Hits.empty()) co_return;
    std::vector<Task<>> hits;
    hits.reserve(battleEvent.Hits.size());
    for (const DamageInfo& hit : battleEvent.Hits) hits.push_back(PlayUnitDamageInfo(hit, std::nullopt, token));
    co_await WhenAll(std::move(hits));
    co_await PlayDeathIfDamageIsFatal(battleEvent.Hits);
}

// All moves share one sequence and start at 0, so the units walk at the same time and the event
// lasts as long as one move. A unit without a view is passed over.
Task<> BattleLevelManager::PlayMoves(MoveBattleEvent battleEvent, CancellationToken token) {
    const Tween sequence = Tween::Sequence(*this);
    for (const auto& move : battleEvent.MoveInfos) {
        UnitView* view = GetGridView(move.Side).GetUnitViewById(move.UnitId);
        if (!view) continue;
        sequence.Insert(0,
                        MoveToAnimation(view->GetObject(), view->GridView->GridPointToWorldPoint(move.To), MoveSeconds)
                            .SetEase(Ease::Linear)
                            .OnComplete([handle = Handle<UnitView>(*view)] {
                                if (handle) handle->PlayAnimationLoop(UnitView::AnimationAnchorIdle);
                            }));
        // The walk loops until the tween's completion switches the figure back to idle.
        view->PlayAnimationLoop(UnitView::AnimationAnchorWalk);
    }
    co_await sequence.KillOn(token);
}

Task<> BattleLevelManager::PlayTargetDamage(Handle<UnitView> attacker, DamageBattleEvent battleEvent,
                                            CancellationToken token) {
    // Read before the wait, because the attacker's view may be gone by the time it ends. Nothing
    // after the wait touches the attacker.
    const auto skill = attacker->State->GetSkill(battleEvent.SkillId);
    // Holds the hits back until the attacker's animation reports its moment of impact.
    co_await attacker->AnimationHitTask();

    std::string impact = skill && !skill->Prototype->damageAnimation.empty()
                             ? std::string(skill->Prototype->damageAnimation)
                             : UnitView::DefaultImpactAnimation;
    std::vector<Task<>> hits;
    hits.reserve(battleEvent.Hits.size());
    for (const DamageInfo& hit : battleEvent.Hits) hits.push_back(PlayUnitDamageInfo(hit, impact, token));
    co_await WhenAll(std::move(hits));
}

// Plays all that one hit shows at its target: flinch, impact, bars and text together. Callers
// start one of these for each hit and wait for them all. Without an impact name that part is left
// out.
Task<> BattleLevelManager::PlayUnitDamageInfo(DamageInfo hit, std::optional<std::string> impact,
                                              CancellationToken token) {
    BattleGridView& grid = GetGridView(hit.GridSide);
    UnitView* target = hit.AffectedUnitId ? grid.GetUnitViewById(*hit.AffectedUnitId) : nullptr;

    std::vector<Task<>> parts;
    // The simulation runs ahead, so the target may already be dead in its state while this hit is
    // still being shown. It then skips the flinch, and PlayDeathIfDamageIsFatal shows the death
    // afterwards.
    if (target && !target->State->IsDead) parts.push_back(target->PlayTakeDamageAnimation(hit.Damage > 0));
    if (impact) {
        const std::string sided = fmt::format("{}_{}", *impact, hit.GridSide == GridSide::Player ? "back" : "front");
        // The search goes from the most specific effect to the most general. For "slash" on the
        // player's side it tries "slash_back", then "slash", then the default. If none of them
        // loads, the hit still shows its bars and text.
        std::string key = sided;
        if (!ResourceManager::LoadVFX(key)) key = *impact;
        if (!ResourceManager::LoadVFX(key)) key = UnitView::DefaultImpactAnimation;
        if (ResourceManager::LoadVFX(key)) parts.push_back(PlayImpactAnimation(key, grid, hit.Position));
    }
    parts.push_back(PlayTargetBarsAnimation(hit, token));
    parts.push_back(PlayDamageText(hit, token));
    co_await WhenAll(std::move(parts));
}

// The template is looked up again by key, so nothing but the key has to be kept by the caller.
Task<> BattleLevelManager::PlayImpactAnimation(std::string impactKey, Handle<BattleGridView> gridView,
                                               Vector2i position) {
    const ObjectTemplate* impact = ResourceManager::LoadVFX(impactKey);
    if (!impact) co_return;
    ClipPlayer& clip = _animationFactory->Spawn(*impact);
    // The scene may destroy the clip during the wait below, so it is given back to the factory
    // only while the handle still holds.
    Handle<ClipPlayer> handle = clip;
    clip.SetSortingLayer(SortingLayer(layers::VFX));
    // The wait for the end relies on this: a looping clip would have none.
    clip.LoopMode = ClipPlayer::Mode::Once;
    clip.GetObject().SetParent(gridView->GetObject());
    clip.GetObject().SetPosition(gridView->GridPointToWorldPoint(position));
    // The sound event bears the template's own name, so renaming an effect also changes which
    // sound it asks for.
    Sound::Current().PostEvent(impact->Name);

    clip.Play();
    co_await clip.UntilEnd();
    if (handle) _animationFactory->Despawn(*impact, *handle);
}

Task<> BattleLevelManager::PlayTargetBarsAnimation(DamageInfo hit, CancellationToken token) {
    // A hit on an empty cell has no unit, and so no bars to update.
    if (token.IsCancelled() || !hit.AffectedUnitId) co_return;
    if (UnitView* target = GetGridView(hit.GridSide).GetUnitViewById(*hit.AffectedUnitId)) {
        co_await target->UpdateBars(token);
    }
}

Task<> BattleLevelManager::PlayDamageText(DamageInfo hit, CancellationToken token) {
    BattleGridView& grid = GetGridView(hit.GridSide);
    // The text starts at the cell and, if a unit stands there, rises to the top of its figure; x
    // stays on the cell's middle.
    Vec3 position = grid.GridPointToWorldPoint(hit.Position);
    if (UnitView* target = hit.AffectedUnitId ? grid.GetUnitViewById(*hit.AffectedUnitId) : nullptr) {
        position.y = target->GetTopPoint().y;
    }

    std::vector<Tween> texts;
    switch (hit.Type) {
    case DamageInfoType::Normal:
    case DamageInfoType::Critical:
    case DamageInfoType::PartialMiss:
    case DamageInfoType::Cover:
        // The sign is turned for display: a damage of 25 reads "-25", and a negative damage of -10
        // reads "10".
        texts.push_back(_battleUIManager->ShowDamageText(hit.Position, fmt::format("{}", -hit.Damage), position,
                                                         hit.Type, nullptr));
        break;
    case DamageInfoType::Miss:
        texts.push_back(
            _battleUIManager->ShowDamageText(hit.Position, "Miss!", position, DamageInfoType::Miss, nullptr));
        break;
    // Adds no text of its own, though effects on the hit would still show their icons below.
    case DamageInfoType::NoUnit: break;
    case DamageInfoType::EffectOnly:
        texts.push_back(
            _battleUIManager->ShowDamageText(hit.Position, "", position, DamageInfoType::EffectOnly, nullptr));
        break;
    default: throw std::out_of_range("A hit of an unknown type");
    }

    // Each icon is held until its text has finished; a cancelled playback lets them go with the frame.
    std::vector<AssetHandle<Sprite>> icons;
    icons.reserve(hit.Effects.size());
    // Each effect gets a text of its own with an icon and no words, so a normal hit with two
    // effects shows three. Loading blocks here until the icon is ready, since the text needs the
    // sprite at once.
    for (const UnitEffect& effect : hit.Effects) {
        const Sprite* icon =
            icons.emplace_back(ResourceManager::LocateEffectIcon(EffectName(effect.Type))).WaitForCompletion();
        texts.push_back(_battleUIManager->ShowDamageText(hit.Position, "", position, DamageInfoType::Normal, icon));
    }

    std::vector<Task<>> waits;
    waits.reserve(texts.size());
    // Cancellation kills the texts themselves, not just the wait for them.
    for (const Tween& text : texts) waits.push_back(text.KillOn(token).AsTask());
    co_await WhenAll(std::move(waits));
    for (AssetHandle<Sprite>& icon : icons) icon.Release();
}

// Goes by the hit's own IsFatal flag, not by the unit's state, which may have turned dead before
// the playback reached the fatal hit. The deaths play together, and the event ends when the last
// one has finished.
Task<> BattleLevelManager::PlayDeathIfDamageIsFatal(std::vector<DamageInfo> hits) {
    std::vector<Task<>> deaths;
    for (const DamageInfo& hit : hits) {
        if (!hit.IsFatal || !hit.AffectedUnitId) continue;
        if (UnitView* view = GetGridView(hit.GridSide).GetUnitViewById(*hit.AffectedUnitId)) {
            deaths.push_back(view->PlayDeathAnimationOnce());
        }
    }
    co_await WhenAll(std::move(deaths));
}

} // namespace client
