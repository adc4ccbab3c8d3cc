#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/map/MapInterface.h"
#include "client/land/map/MapLevelManager.h"
#include "client/land/ui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"
#include "rules/land/LandPrototype.h"
#include "rules/player/Player.h"
#include "rules/player/PlayerDeltaUpdate.h"
#include "tests/support/client/ClientTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace client {

/// The player's own land against the local server, quests out of the way.
class LandTest : public support::ClientTest {
protected:
    using Anchor = AbstractGrid::AnchorType;

    LandTest() { server.SkipAllQuests(); }

    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }

    /// The bubbles of the scene's UI manager: each asker of the container gets a director of its own.
    FloatingBubbleDirector& Bubbles() {
        if (World::Current().ActiveScene()->Name() == "MapScene") return Resolve<MapUIManager>().FloatingBubbles();
        return Resolve<UIManager>().FloatingBubbles();
    }

    /// The server's clock, which is the test's.
    Timestamp Now() const {
        return Timestamp::FromUnixTime(std::chrono::duration_cast<TimeSpan>(Clock.UtcNow().time_since_epoch()));
    }

    /// Before the sign-in: every producer of the land begins anew now, so that no bubble takes a tap.
    void RestartProduction() {
        server.EditProfile([&](EVCommon::Player& player) {
            for (const auto& item : player.Land->composition.OrEmpty()) {
                if (item->producer) item->producer->StartedAt = Now();
            }
        });
    }

    /// The newcomer's building of that type, as the server holds it.
    LandCompositionItem& ItemOf(EVCommon::Player& player, std::string_view type) {
        for (const auto& item : player.Land->composition.OrEmpty()) {
            if (item->type == type) return *item;
        }
        throw std::out_of_range(std::string(type));
    }

    /// A place this many cells down the y axis where the building would stand alone.
    Vector2i FreePlaceFor(const Construction& building) {
        for (int dy = 2; dy < 12; ++dy) {
            const Vector2i place = building.GridPosition() + Vector2i{0, dy};
            bool isFree = true;
            for (int x = place.x - building.Size().x + 1; x <= place.x; ++x) {
                for (int y = place.y - building.Size().y + 1; y <= place.y; ++y)
                    isFree = isFree && !Driver().IsCellOccupied({x, y});
            }
            if (isFree) return place;
        }
        throw std::logic_error("No room");
    }

    /// Drags the building by whole cells.
    void DragBuilding(Construction& building, Vector2i to) {
        AbstractGrid& grid = Driver().Grid();
        const Vec2 from = PointOn(building.GetObject());
        const Vec2 delta = Vec2(grid.GridPointToWorldPoint(to, Anchor::Default)) -
                           Vec2(grid.GridPointToWorldPoint(building.GridPosition(), Anchor::Default));
        Drag(from, from + ScreenPointOf(delta) - ScreenPointOf({0, 0}));
    }

    /// Before the sign-in: the built content in a folder of the test's own, whose configuration may be edited and to
    /// which assets may be added.
    const std::filesystem::path& OwnContent() {
        namespace fs = std::filesystem;
        if (Content == _content.Path()) return Content;
        Content = _content.Path();
        for (const auto& entry : fs::directory_iterator(ContentFolder())) {
            if (entry.path().filename() != "Config") fs::create_symlink(entry, Content / entry.path().filename());
        }
        fs::copy(ContentFolder() / "Config", Content / "Config");
        return Content;
    }

    /// Before the sign-in: the built content, with one file passed through the edit.
    void EditContent(const std::filesystem::path& file, const std::function<void(std::string&)>& edit) {
        namespace fs = std::filesystem;
        OwnContent();
        if (const fs::path folder = *file.begin(); fs::is_symlink(Content / folder)) {
            fs::remove(Content / folder);
            fs::copy(ContentFolder() / folder, Content / folder, fs::copy_options::recursive);
        }
        std::stringstream text;
        text << std::ifstream(Content / file).rdbuf();
        std::string edited = text.str();
        edit(edited);
        std::ofstream(Content / file, std::ios::trunc) << edited;
    }

    /// Before the sign-in: the built content, with the buildings' configuration passed through the edit.
    void EditBuildings(const std::function<void(std::string&)>& edit) { EditContent("Config/Buildings.json", edit); }

    /// A drill ground that the server spawns at random on the player's own land, and the update that tells of it.
    std::pair<RandomEncounterState, PlayerDeltaUpdateResponse> RandomEncounterSpawned(Vector2i pos = {4, 14}) {
        const RandomEncounterState spawned{
            .Encounter = {.Map = server.Profile().Land->name,
                          .Encounter = {.id = Guid::NewGuid(), .type = "arena", .pos = pos}},
            .SpawnedAt = Now()};
        auto changes = MakeRef<RandomEncounterChangeSet>();
        changes->Add(RandomEncounterChangeSet::ChangeType::Added, spawned);
        return {spawned, PlayerDeltaUpdateResponse{.Data = {.RandomEncounters = changes}}};
    }

    /// Before the sign-in: the headquarters on its way to level 2, with an hour to go.
    void UpgradeTheHeadquarters() {
        server.EditProfile([&](EVCommon::Player& player) {
            LandCompositionItem& hq = ItemOf(player, "b_hq");
            hq.level = 2;
            hq.upgradeConfig = MakeRef<UpgradeConfig>();
            hq.upgradeConfig->StartUpgrade(Now(), 3600);
        });
    }

    /// Before the sign-in: the world-map producer's defenders beaten now, its work begun `working` ago.
    void BeatProducer(const Guid& producer, std::chrono::hours working) {
        server.EditProfile([&](EVCommon::Player& player) {
            player.GlobalMapState->Producers[producer] = {.StartedAt = Now() - working, .EncounterKilledAt = Now()};
        });
    }

    /// After the sign-in: asks for the player's own land again and stops in the frame in which the new land scene
    /// loads its map, so that what the server sends next arrives while the land is built.
    void ReopenTheOwnLandUpToItsMap() {
        server.IsPaused = true;
        Resolve<INetworkManager>().SendRequest(LandRequest{.Id = Game().Player()->Id});
        server.IsPaused = false;
        Settle();
        Step();
    }

    Construction& Building(std::string_view type) {
        for (const auto& [id, construction] : Driver().Constructions) {
            if (construction && construction->Type == type) return *construction;
        }
        throw std::out_of_range(std::string(type));
    }

    /// From the player's own land to the first friend's, by the world map, as a player goes there.
    void VisitTheFirstFriend() {
        Tap("MapButton");
        WaitForScene("MapScene");
        const auto entrances =
            Resolve<MapLevelManager>().GetObject().GetScene().Root().Find("MapLevelManager/LandEntrances")->Children();
        // The player's own land comes first.
        if (entrances.size() < 2) throw std::logic_error("No friend's land on the map");
        const Object& land = *entrances[1];
        DragToMiddle(Get("MapLevelManager/Background"), land.Position());
        Tap(land);
        WaitForScene("LandScene");
    }

private:
    TemporaryFolder _content;
};

} // namespace client
