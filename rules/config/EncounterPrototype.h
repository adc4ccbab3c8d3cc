#pragma once

#include "rules/config/RewardData.h"
#include "rules/land/LandItems.h"
#include "rules/preconditions/IPrecondition.h"

namespace EVCommon {

/// A unit placed on a battle grid by the configuration or by a player's list of defenders.
struct EncounterUnitConfig {
    String PrototypeName;
    int Rank = 1;
    Vector2i Position;

    bool operator==(const EncounterUnitConfig&) const = default;
};

using EncounterWaves = List<List<EncounterUnitConfig>>;

struct EncounterPrototype {
    enum class ControllerType { AI = 0, Player = 1, RemotePlayer = 2 };
    enum class GridLayout { preview = 0, layout_9 = 1, layout_13 = 2, layout_15 = 3 };

    String name;
    String description;
    String icon;
    String background;
    /// How many units the player places; with 0 the battle starts at once.
    int playerSlots = 0;
    int enemySlots = 0;
    /// The player's side moves first.
    bool isPlayerTurn = false;
    ControllerType playerType = ControllerType::Player;
    ControllerType enemyType = ControllerType::AI;
    List<EncounterUnitConfig> PlayerUnits;
    EncounterWaves EnemyWaves;
    /// The unit that stands for the encounter on a map.
    String MainUnit;
    GridLayout playerLayout = GridLayout::preview;
    GridLayout enemyLayout = GridLayout::preview;
    RewardData reward;
    String Author;
};

/// Random world encounters that spawn by the same settings.
struct EncounterGroup {
    Guid Id;
    int RespawnTime = 0;
    int DespawnTime = 0;
    int MaxCount = 0;
    int GroupKey = 0;
    List<GlobalEncounterItem> Encounters = List<GlobalEncounterItem>::Empty();
    PreconditionList Preconditions = PreconditionList::Empty();
    RewardData Rewards;
};

} // namespace EVCommon
