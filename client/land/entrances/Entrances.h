#pragma once

#include "client/land/objects/Placeable.h"
#include "rules/land/LandItems.h"

namespace EVCommon {
class IConfigProvider;
}

namespace client {

class GameController;
class INetworkManager;
class LandLevelManager;
class ObjectLevelManagerBase;

/// The way into a dungeon, on a land. A tap visits it; a drag pans the land.
class Dungeon final : public Placeable, public IPointerClickHandler, public IDragHandler {
public:
    static constexpr std::string_view Layer = "Dungeons";
    static constexpr std::string_view SortingLayer = "Dungeons";

    std::string Type;
    /// Of the land that it leads to.
    Guid Id;

    class Factory;

    void Initialize(INetworkManager& networkManager, LandLevelManager& landLevelManager);

    void SetGridPosition(Vector2i position) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    Handle<LandLevelManager> _landLevelManager;
    INetworkManager* _networkManager = nullptr;
};

/// Makes the dungeons' entrances under the land's driver.
class Dungeon::Factory final {
public:
    Factory(const IConfigProvider& configProvider, LandLevelManager& landLevelManager);

    /// Null when the type has no prototype.
    Dungeon* Create(const LandDungeonItem& item);

private:
    const IConfigProvider& _configProvider;
    Handle<LandLevelManager> _landLevelManager;
};

/// A blocked part of the player's land, which the owner asks the server to clear.
class ZoneBlocker final : public Placeable, public IPointerClickHandler {
public:
    static constexpr std::string_view Layer = "ZoneBlockers";
    static constexpr std::string_view SortingLayer = "ZoneBlockers";

    LandZoneBlockerItem Config;

    class Factory;

    void SetGridPosition(Vector2i position) override;
    void RequestRemove();
    void OnPointerClick(PointerEventData& event) override;

private:
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    Handle<LandLevelManager> _landLevelManager;
};

/// Makes the blocked zones of the land under the scene's parent for them.
class ZoneBlocker::Factory final {
public:
    Factory(Object& parent, GameController& gameController, INetworkManager& networkManager,
            LandLevelManager& landLevelManager);

    ZoneBlocker& Create(const LandZoneBlockerItem& item);

private:
    Handle<Object> _parent;
    GameController& _gameController;
    INetworkManager& _networkManager;
    Handle<LandLevelManager> _landLevelManager;
};

/// A player's land on the world map; a tap visits it.
class LandEntrance final : public Placeable, public IPointerClickHandler {
public:
    class Factory;

    const LandEntranceItem& Item() const { return _landEntranceItem; }

    void SetGridPosition(Vector2i position) override;
    void OnPointerClick(PointerEventData& event) override;

private:
    LandEntranceItem _landEntranceItem;
    Handle<ObjectLevelManagerBase> _levelManager;
    INetworkManager* _networkManager = nullptr;
};

/// Makes the lands of the world map under the scene's parent for them.
class LandEntrance::Factory final {
public:
    Factory(Object& parent, INetworkManager& networkManager, ObjectLevelManagerBase& levelManager);

    LandEntrance& Create(const LandEntranceItem& item);

private:
    Handle<Object> _parent;
    INetworkManager& _networkManager;
    Handle<ObjectLevelManagerBase> _levelManager;
};

} // namespace client
