/*
 * Drives the build menu by taps against the local server, from the choice of a building to the
 * server's answer, and checks the menu's parts by themselves. A tap on an item closes the menu and
 * leaves a selected preview in move mode; ButtonOK sends it to the server as a
 * CreateConstructionRequest, and ButtonCancel drops it without a request. Gold and wood are set
 * before the sign-in, so that the player can pay for the item tapped. The last tests open the menu
 * at a given building, or load a row and a panel made straight from their templates.
 */
#include "client/core/assets/ResourceManager.h"
#include "client/core/config/IClientConfigProvider.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/config/ConstructionPrototype.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class BuildTest : public LandTest {};

TEST_F(BuildTest, ABuildingChosenFromTheMenuIsPlacedAndConfirmedByTheServer) {
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    const std::size_t before = Driver().Constructions.size();
    Tap("BuildButton");
    ASSERT_TRUE(IsShown("BuildMenuRootPanel"));
    EXPECT_EQ(FindAll("CategoryTabs/CategoryTab").size(),
              Game().ConfigProvider().BuildMenuCategories().OrEmpty().size());
    SavePicture("build_menu");

    Tap("BuildMenuConstructionItem");
    EXPECT_FALSE(IsShown("BuildMenuRootPanel"));
    ASSERT_TRUE(Driver().IsMoveMode);
    SavePicture("build_preview");

    // The preview is reached through the selection, as it has no id to look it up by. The cast to
    // a reference throws if something other than a building is selected.
    auto& preview = dynamic_cast<Construction&>(*Resolve<SelectionTracker>().CurrentSelected());
    EXPECT_TRUE(preview.Id.IsZero());
    DragBuilding(preview, FreePlaceFor(preview));
    Tap("ButtonOK");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<CreateConstructionRequest>(), SizeIs(1));
    EXPECT_EQ(Driver().Constructions.size(), before + 1);
    EXPECT_FALSE(Driver().IsMoveMode);
    SavePicture("built");
}

TEST_F(BuildTest, CancellingThePlacementTakesThePreviewAway) {
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    const std::size_t children = Driver().Constructions.size();
    Tap("BuildButton");
    Tap("BuildMenuConstructionItem");
    ASSERT_TRUE(Driver().IsMoveMode);
    Tap("ButtonCancel");
    Step();
    EXPECT_FALSE(Driver().IsMoveMode);
    EXPECT_EQ(Driver().Constructions.size(), children);
    // Cancelling is settled on the client alone: the server must not hear of a building that was
    // only tried out.
    EXPECT_THAT(server.Received<CreateConstructionRequest>(), IsEmpty());
    EXPECT_TRUE(IsShown("BuildButton"));
}

TEST_F(BuildTest, ARefusedBuildingLeavesTheLand) {
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    Tap("BuildButton");
    Tap("BuildMenuConstructionItem");
    auto& preview = dynamic_cast<Construction&>(*Resolve<SelectionTracker>().CurrentSelected());
    DragBuilding(preview, FreePlaceFor(preview));
    // Spent elsewhere before the request arrives.
    server.IsPaused = true;
    Tap("ButtonOK");
    server.EditProfile([](EVCommon::Player& player) { player.resources = Amounts{{{"gold", 0}, {"wood", 0}}}; });
    // The held request now meets an empty purse, although the client could still afford the
    // building when OK was tapped.
    server.IsPaused = false;
    Settle();
    Step(2);
    EXPECT_THAT(server.Refusals, SizeIs(1));
    EXPECT_FALSE(Resolve<SelectionTracker>().CurrentSelected());
    // Counts the scene's objects against the land's own list, so that a refused preview left
    // standing without an entry would show.
    EXPECT_EQ(Driver().GetObject().GetScene().Root().Find("LandLevelManager/Constructions")->Children().size(),
              Driver().Constructions.size());
}

TEST_F(BuildTest, TheMenuOpensAtTheBuildingThatAnOrderAsksFor) {
    SignIn();
    const auto& categories = Game().ConfigProvider().BuildMenuCategories().OrEmpty();
    ASSERT_GE(categories.size(), 2u);
    // Taken from the second category, because a menu that merely opened at its first one would
    // otherwise pass.
    const std::string wanted = categories[1].items.OrEmpty().back();
    const Task<> shown = ShowConstructionInBuildMenu(Resolve<UIManagerBase>(), wanted);
    Wait(std::chrono::seconds(2));
    EXPECT_TRUE(shown.IsDone());
    auto& menu = Resolve<BuildMenuRootPanel>();
    EXPECT_EQ(menu.CurrentBuildMenuCategory, 1);

    // An unknown building has nothing to wait for: the task is done at once, and the menu goes
    // from category 1 back to 0.
    const Task<> missing = ShowConstructionInBuildMenu(Resolve<UIManagerBase>(), "b_nowhere");
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(menu.CurrentBuildMenuCategory, 0);
}

TEST_F(BuildTest, ACategoryRowNamesTheCategoryAtItsPlaceAndPassesOverOthers) {
    SignIn();
    const auto& categories = Game().ConfigProvider().BuildMenuCategories().OrEmpty();
    ASSERT_GE(categories.size(), 2u);
    auto& row = Instantiate(ui::TemplateOf(BuildMenuRootItemTemplate), Get("ScreenCanvas"));
    Step();
    row.LoadData(1);
    EXPECT_EQ(row.Title->GetText(), categories[1].title);
    EXPECT_EQ(row.Icon->GetSprite(), ResourceManager::LoadConstructionIcon(categories[1].icon));
    // The nearest indices outside either end: with 4 categories, -1 and 4. The row keeps what
    // index 1 gave it.
    for (const int outside : {-1, static_cast<int>(categories.size())}) {
        row.LoadData(outside);
        EXPECT_EQ(row.Title->GetText(), categories[1].title);
    }
    const std::size_t sent = server.Requests().size();
    Tap(row.Button->GetObject());
    Settle();
    EXPECT_THAT(Resolve<UIManagerBase>().ModalStack(), IsEmpty());
    EXPECT_EQ(server.Requests().size(), sent);
}

TEST_F(BuildTest, ACategoryPanelListsTheCategorysBuildingsWhileItIsShown) {
    SignIn();
    const auto& category = Game().ConfigProvider().BuildMenuCategories().OrEmpty().at(0);
    auto& panel = Instantiate(ui::TemplateOf(BuildMenuCategoryPanelTemplate), Get("ScreenCanvas"));
    panel.LoadData(category);
    Step(2);
    EXPECT_EQ(panel.Title->GetText(), category.title);
    EXPECT_EQ(panel.Icon->GetSprite(), ResourceManager::LoadConstructionIcon(category.icon));
    EXPECT_EQ(panel.List->Count(), std::ssize(category.items.OrEmpty()));
    // Asks only for some item in the scene, while Count above covers the whole category.
    EXPECT_THAT(FindAll("BuildMenuCategoryPanel/BuildMenuConstructionItem"), Not(IsEmpty()));

    // Hiding the panel empties its list, so the buildings have to be loaded while it is shown.
    panel.GetObject().SetActive(false);
    EXPECT_EQ(panel.List->Count(), 0);
}

} // namespace
} // namespace client
