/*
 * Checks which types resolve to one shared instance and which to a new one at each request, first
 * on the land and then on the map. Two template helpers do this by comparing the addresses of two
 * resolves in a row, and a third counts the pooled battle cells. The last test opens screens
 * through their opener functions and compares the returned panel with the top of the modal stack.
 * Each test signs in before it resolves anything.
 */
#include "client/battle/grid/BattleCell.h"
#include "client/land/aspects/QueueAspect.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/move/MoveInterfacePanel.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "client/land/screens/QueueInterface.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

class BindingsTest : public LandTest {
protected:
    template <class T>
    void ExpectOnePerScene() {
        // Names the type in a failure, which would otherwise show just two addresses.
        SCOPED_TRACE(typeid(T).name());
        EXPECT_EQ(&Resolve<T>(), &Resolve<T>());
    }

    template <class T>
    void ExpectOnePerAsker() {
        SCOPED_TRACE(typeid(T).name());
        EXPECT_NE(&Resolve<T>(), &Resolve<T>());
    }

    /// The scene's battle cells, all made at once and waiting under their group.
    void ExpectBattleCells() {
        EXPECT_EQ(Resolve<BattleCell::Pool>().TotalCount(), BattleCell::PoolSize);
        const Object* cells = World::Current().ActiveScene()->Root().Find("BattleCell (inactive)");
        // A failed assertion leaves this helper alone, and the calling test runs on; here it keeps
        // the next line from following a null pointer.
        ASSERT_TRUE(cells);
        EXPECT_EQ(std::ssize(cells->Children()), BattleCell::PoolSize);
    }
};

TEST_F(BindingsTest, TheLandsScreensAreOnePerSceneAndItsBubblesAndMoveOverlayOnePerAsker) {
    SignIn();
    ExpectOnePerScene<ConstructionTitle>();
    ExpectOnePerScene<EncounterInterface>();
    ExpectOnePerScene<HealerInterfacePanel>();
    ExpectOnePerScene<TrainerPanel>();
    ExpectOnePerScene<ConstructionInfoInterface>();
    ExpectOnePerScene<ConstructionUpgradeInterface>();
    ExpectOnePerScene<BuildMenuRootPanel>();
    ExpectOnePerAsker<FloatingBubbleDirector>();
    ExpectOnePerAsker<ConfirmMovePanel>();
    ExpectOnePerAsker<MoveInterfacePanel>();

    // The land's manager holds what it was given.
    auto& manager = Resolve<UIManager>();
    // Comparing addresses works because both types are one per scene, as checked above; with one
    // per asker the resolve here would make another object.
    EXPECT_EQ(manager.ConstructionTitle.Get(), &Resolve<ConstructionTitle>());
    EXPECT_EQ(manager.EncounterInterface.Get(), &Resolve<EncounterInterface>());
    ExpectBattleCells();
}

TEST_F(BindingsTest, TheMapHasTheQueueScreensAndBattleCellsOfItsOwn) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    // Bound in every game scene; those that need the land's driver can be made on the land alone.
    ExpectOnePerScene<HealerInterfacePanel>();
    ExpectOnePerScene<TrainerPanel>();
    ExpectOnePerAsker<FloatingBubbleDirector>();
    auto& manager = Resolve<MapUIManager>();
    EXPECT_EQ(manager.ConstructionTitle.Get(), &Resolve<ConstructionTitle>());
    EXPECT_EQ(manager.EncounterInterface.Get(), &Resolve<EncounterInterface>());
    ExpectBattleCells();
}

TEST_F(BindingsTest, EachOpenerOfTheLandsScreensHandsBackThePanelItPutsOnTop) {
    // Done before sign-in, so that the land already holds both buildings when the client loads it.
    server.EditProfile([](EVCommon::Player& player) {
        for (const auto& [type, pos] : {std::pair{"b_barracks", Vector2i{-2, 12}}, {"b_infirmary", Vector2i{3, 12}}}) {
            player.Land->composition->push_back(
                MakeRef<LandCompositionItem>({.id = Guid::NewGuid(), .type = type, .pos = pos, .level = 1}));
        }
    });
    SignIn();
    auto& manager = Resolve<UIManagerBase>();
    Construction& barracks = Building("b_barracks");
    // The back of the modal stack is its top. Closing everything at the end gives the next opener
    // an empty stack, so a panel left from an earlier call can't pass for the new one.
    const auto expectOnTop = [&](const Component& panel) {
        SCOPED_TRACE(panel.GetObject().Path());
        ASSERT_FALSE(manager.ModalStack().empty());
        EXPECT_EQ(manager.ModalStack().back().Get(), &panel.GetObject());
        EXPECT_TRUE(panel.GetObject().IsActiveSelf());
        manager.CloseAllModals();
    };
    expectOnTop(*OpenConstructionInfoInterface(manager, barracks).Panel);
    expectOnTop(*OpenConstructionUpgradeInterface(manager, barracks).Panel);
    // The trainer and healer openers take the building's component, not the building, so each
    // building must carry the one dereferenced here.
    expectOnTop(*OpenTrainerInterface(manager, *barracks.Trainer).Panel);
    expectOnTop(*OpenHealerInterface(manager, *Building("b_infirmary").Healer).Panel);
    expectOnTop(*OpenBuildMenuRoot(manager).Panel);
}

} // namespace
} // namespace client
