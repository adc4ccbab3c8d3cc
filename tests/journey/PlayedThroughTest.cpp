#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/level/LandLevelManager.h"
#include "rules/player/Player.h"
#include "tests/journey/Walkthrough.h"

namespace journey {
namespace {

using namespace std::chrono_literals;
using namespace testing;

using PlayedThroughTest = support::Fixture<Walkthrough>;

TEST_F(PlayedThroughTest, ANewcomerPlaysTheStoryToItsEndByTapsAlone) {
    // Sign in with an empty data folder.
    Launch();
    Picture("login");
    Tap("RegisterButton");
    WaitForScene("LandScene");
    ReadDialogue("dialogue");
    Picture("land");

    // Uninvited Guests: two scouts on the land, fought with lent troops.
    GoTo("Win the battle");
    Fight();
    ReadDialogue("quest-done");

    // Canvas and Rope: a Ranger Camp from the build menu.
    ReadDialogue("quest-start");
    GoTo("Build: Ranger Camp");
    Build("Ranger Camp");
    ReadDialogue("quest-done");
    LookAround();

    // Hats and Rifles, and Tea and Bandages: two quests at once.
    ReadDialogue("quest-start");
    GoTo("Train: Ranger");
    Train("Ranger");
    GoTo("Train: Ranger");
    Train("Ranger");
    GoTo("Build: Infirmary");
    Build("Infirmary");
    GoTo("Heal: Ranger");
    HealArmy();
    ReadDialogue("quest-done");
    GoTo("Win the battle");
    Retreat();
    GoTo("Win the battle");
    Fight();
    ReadDialogue("quest-done");
    HealArmy();

    // Raising the Roof.
    ReadDialogue("quest-start");
    GoTo("Upgrade to level 2: Expedition Hall");
    Upgrade();
    GoTo("Build: Smelter");
    Build("Smelter");
    ReadDialogue("quest-done");
    RestartAndFindEverythingAsItWas();

    // The Forest Road: the first battle on the world map.
    ReadDialogue("quest-start");
    GoTo("Upgrade to level 2: Ranger Camp");
    Upgrade();
    GoTo("Train: Sapper");
    Train("Sapper");
    PromoteArmy();
    GoTo("Win the battle");
    Fight();
    ReadDialogue("quest-done");
    Picture("world-map");
    Tap("HomeButton");
    WaitForScene("LandScene");
    HealArmy();
    VisitAFriend();
    HealArmy();

    // Full Steam.
    ReadDialogue("quest-start");
    GoTo("Build: Steam Works");
    Build("Steam Works");
    GoTo("Train: Field Gun");
    Train("Field Gun");
    GoTo("Win the battle");
    Fight();
    ReadDialogue("quest-done");
    Tap("HomeButton");
    WaitForScene("LandScene");
    HealArmy();

    // Iron Legs.
    ReadDialogue("quest-start");
    GoTo("Upgrade to level 3: Expedition Hall");
    Upgrade();
    GoTo("Upgrade to level 2: Steam Works");
    Upgrade();
    GoTo("Train: Strider");
    Train("Strider");
    ReadDialogue("quest-done");

    // The Baron of Scrap wants more than the army has: the dungeon first.
    ReadDialogue("quest-start");
    DragToMiddle(Land().GetObject(), Get("LandLevelManager/d_quarry").Position());
    Tap("LandLevelManager/d_quarry");
    WaitForScene("LandScene");
    Picture("dungeon");
    FightEncounter("e_diggers");
    Tap("LandButton");
    WaitForScene("LandScene");
    HealArmy();
    PromoteArmy();
    GoTo("Win the battle");
    Fight();
    ReadDialogue("quest-done");
    Tap("HomeButton");
    WaitForScene("LandScene");
    HealArmy();

    // A Bell for Quorvel.
    ReadDialogue("quest-start");
    GoTo("Build: Founders");
    Build("Founders");
    ReadDialogue("quest-done");
    Picture("the-end");

    // Every order is carried out.
    Tap("QuestButton");
    Step(2);
    Picture("no-more-orders");
    EXPECT_THAT(TextOf("QuestsView"), HasSubstr("No orders for now"));
    for (const auto& quest : Game().Player()->Quests.OrEmpty()) EXPECT_FALSE(quest.IsActive) << quest.QuestId;
    EXPECT_NO_THROW(Building("b_monument")) << "The bell does not stand";
}

} // namespace
} // namespace journey
