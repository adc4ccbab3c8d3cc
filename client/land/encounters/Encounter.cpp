/*
 * Builds encounters on the grid and switches them between a figure with an icon above it and the
 * icon alone. The factory's CreateAsync places the object, waits for the figure, adds the icon,
 * starts the appear effect and registers the result with the level manager. The encounter may be
 * destroyed during those waits, so its handle is checked after each one. The mode, the figure and
 * its clip together decide what is visible, where the icon floats and which bounds are reported.
 */
#include "client/land/encounters/Encounter.h"

#include "client/core/assets/ResourceManager.h"
#include "client/land/encounters/EncounterFactoryOptions.h"
#include "client/land/encounters/EncounterIcon.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/config/IConfigProvider.h"

#include <algorithm>
#include <stdexcept>

namespace client {

void Encounter::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    if (_levelManager) {
        GetObject().SetPosition(
            _levelManager->Grid().GridPointToWorldPoint(position, AbstractGrid::AnchorType::Default));
    }
}

void Encounter::SetIconOnly(bool iconOnly) {
    // More than a shortcut: GetIconPosition measures from the icon's present place, so repeating
    // it with the figure shown would give a wrong height.
    if (iconOnly == _isIconOnly) return;
    const Vec3 position = UpdateIconPosition(iconOnly);
    if (Icon) Icon->GetObject().SetLocalPosition(position);
}

// Changes the mode and the figure's visibility as well as returning the icon's place. CreateAsync
// calls it directly because SetIconOnly(false) would return early on a new encounter, whose mode
// is already false.
Vec3 Encounter::UpdateIconPosition(bool iconOnly) {
    _isIconOnly = iconOnly;
    if (_figure) _figure->SetActive(!iconOnly && _mainAnimation);
    return GetIconPosition(iconOnly);
}

// The result is local to the encounter. With the figure's top at 180, the icon at 100 and an icon
// circle 40 high, y is 30 + 80 + 20 = 130.
Vec3 Encounter::GetIconPosition(bool iconOnly) const {
    if (iconOnly) return Vec3(0);
    float y = IconGap;
    if (_figure && Icon) {
        // Inactive children count, because a figure without a clip is hidden by now but still
        // gives the height.
        if (const auto* collider = _figure->GetInChildren<Collider>(Include::Inactive)) {
            y += collider->GetBounds().Max.y - Icon->GetObject().Position().y;
        }
    }
    // The icon stands on that point rather than hanging half into the figure.
    if (Icon) {
        if (const auto* collider = Icon->GetObject().Get<CircleCollider>()) y += collider->GetBounds().Size().y / 2;
    }
    return {0, y, 0};
}

void Encounter::ToggleIcon(bool active) {
    if (Icon) Icon->GetObject().SetActive(active);
}

void Encounter::PlayMainAnimation() {
    // The clip sits on the figure, so having the clip means that there is a figure to show.
    if (!_mainAnimation) return;
    _figure->SetActive(true);
    _mainAnimation->Play("idle");
}

// The key is taken by value because the coroutine can outlast the caller's string. A missing
// effect, or one without a clip, leads straight to the idle loop.
Task<> Encounter::PlayAppearanceAnimation(std::string appearKey) {
    if (const ObjectTemplate* appear = ResourceManager::LoadVFX(appearKey)) {
        Object& appearObject = appear->Instantiate(GetObject());
        // Taken before the wait, since the effect's object may be gone when the coroutine resumes.
        const Handle<Object> appearHandle = appearObject;
        if (auto* clip = appearObject.Get<ClipPlayer>()) {
            clip->SetSortingLayer(engine::SortingLayer(SortingLayerUnit));
            clip->SetSortingOrder(AppearSortingOrder);
            clip->LoopMode = ClipPlayer::Mode::Once;
            clip->Play();
            co_await clip->UntilEnd();
        }
        if (appearHandle) appearHandle->Destroy();
    }
    PlayMainAnimation();
}

void Encounter::OnPointerClick(PointerEventData&) {
    if (_selectionTracker) _selectionTracker->Select(this);
}

Bounds Encounter::GetBounds() const {
    if (_isIconOnly && Icon) return Icon->Renderer().GetBounds();

    std::optional<Bounds> bounds;
    if (_figure) {
        _figure->ForEachInChildren<Renderer>(
            [&](const Renderer& renderer) {
                const Bounds box = renderer.GetBounds();
                // An empty box so far is replaced, not joined. A zero-size first box at (0, 0)
                // followed by one from (50, 0) to (90, 120) gives the second alone, where a union
                // would reach back to (0, 0).
                const bool isEmpty = !bounds || glm::dot(bounds->Size(), bounds->Size()) < 1e-10f;
                bounds = isEmpty ? box : bounds->Union(box);
            },
            Include::Inactive);
    }
    return bounds.value_or(Bounds{});
}

void Encounter::OnDestroy() {
    // Keeps the tracker from holding on to an encounter that is going away.
    if (_selectionTracker) _selectionTracker->Deselect(this);
    _figureHandle.Release();
}

Encounter::Factory::Factory(const IConfigProvider& configProvider, const EncounterFactoryOptions& options,
                            ObjectLevelManagerBase& levelManager, SelectionTracker& selectionTracker)
    : _configProvider(configProvider), _options(options), _levelManager(levelManager),
      _selectionTracker(selectionTracker) {}

bool Encounter::Factory::Knows(std::string_view type) const {
    return _configProvider.EncounterPrototypes().Get(type) != nullptr;
}

// The item is a copy because it is read again after the waits. With `iconOnly` no figure is loaded
// and nothing is waited for.
Task<Handle<Encounter>> Encounter::Factory::CreateAsync(LandEncounterItem item, bool iconOnly) {
    const auto prototype = _configProvider.EncounterPrototypes().Get(item.type);
    // Thrown before the object is made, so an unknown type leaves nothing behind.
    if (!prototype) throw std::runtime_error("Missing construction: " + item.type);

    Object& object = _levelManager->GetObject().CreateChild(item.type);
    object.SetLayer(engine::Layer(Layer));
    auto& encounter = object.Add<Encounter>();
    Handle<Encounter> handle(encounter);
    encounter._levelManager = *_levelManager;
    encounter._selectionTracker = &_selectionTracker;
    // Needs the level manager set above; without it the object would not move to its cell.
    encounter.SetGridPosition(item.pos);
    encounter.Id = item.id;
    encounter.Type = item.type;
    encounter.Prototype = prototype;

    if (!iconOnly) {
        const std::string mainUnit = prototype->MainUnit.empty() ? "default" : std::string(prototype->MainUnit);
        const std::string key = co_await ResourceManager::LocateMainUnitAnimation(mainUnit, "front");
        // Comes before `object` is used again, as that reference is dead once the encounter is
        // destroyed.
        if (!handle) throw Cancelled();
        // Stored in the encounter before the wait, so that OnDestroy can release it even while the
        // figure is still loading.
        handle->_figureHandle = catalogue::Instantiate(key, object);
        const Handle<Object> figure = co_await handle->_figureHandle.AsTask();
        if (!handle || !figure) throw Cancelled();
        figure->SetLayerRecursively(engine::Layer(Layer));
        figure->SetActive(false);
        handle->_figure = figure;
        if (auto* clip = figure->Get<ClipPlayer>()) {
            handle->_mainAnimation = *clip;
            clip->SetSortingLayer(engine::SortingLayer(SortingLayerUnit));
        }
    }

    EncounterIcon& icon = EncounterIcon::Create(_options, object, _options.IconScaleLand, SortingLayerIcon);
    // Must precede UpdateIconPosition, which adds the figure's height only when both figure and
    // icon are set.
    handle->Icon = icon;

    icon.GetObject().SetLocalPosition(handle->UpdateIconPosition(iconOnly));
    if (!iconOnly) {
        // The figure stands still under the appear clip and starts its idle loop once that has played. A figure
        // without a clip has the puff all the same, and stays hidden.
        if (handle->_mainAnimation) handle->_mainAnimation->StopAt("idle");
        // Not awaited: the encounter is registered and returned while the effect is still playing.
        handle->PlayAppearanceAnimation(_options.AppearAnimation).Forget();
    }
    icon.LoadIcon(prototype->icon);

    // Two creations can overlap for one id; the one that finishes last takes the entry and
    // destroys the earlier object.
    if (auto* previous = _levelManager->Encounters.Find(item.id)) {
        // The one that it replaces would otherwise stand on as a ghost that takes taps.
        if (*previous && *previous != handle) (*previous)->GetObject().Destroy();
        *previous = handle;
    } else {
        _levelManager->Encounters.TryAdd(item.id, handle);
    }
    co_return handle;
}

} // namespace client
