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

    /// Null when the type has no prototype.
    static Dungeon* Create(const LandDungeonItem& item, const IConfigProvider& configProvider,
                           LandLevelManager& landLevelManager, INetworkManager& networkManager);

    void SetGridPosition(Vector2i position) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    Handle<LandLevelManager> _landLevelManager;
    INetworkManager* _networkManager = nullptr;
};

/// A blocked part of the player's land, which the owner asks the server to clear.
class ZoneBlocker final : public Placeable, public IPointerClickHandler {
public:
    static constexpr std::string_view Layer = "ZoneBlockers";
    static constexpr std::string_view SortingLayer = "ZoneBlockers";

    LandZoneBlockerItem Config;

    static ZoneBlocker& Create(const LandZoneBlockerItem& item, Object& parent, GameController& gameController,
                               INetworkManager& networkManager, LandLevelManager& landLevelManager);

    void SetGridPosition(Vector2i position) override;
    void RequestRemove();
    void OnPointerClick(PointerEventData& event) override;

private:
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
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
