/*
 * Checks the camera's travel to a building through the task it returns: pending on the way, done
 * after the wait, with the building selected only if it still exists.
 */
#include "client/land/selection/SelectionTracker.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

class ShowTest : public LandTest {
protected:
    /// A building of the newcomer's land that the player may select.
    Construction& SelectableBuilding() {
        // Empty entries are skipped, and finding nothing throws, so a test never goes on without a
        // building.
        for (const auto& [id, construction] : Driver().Constructions) {
            if (construction && construction->CanBeSelected()) return *construction;
        }
        throw std::logic_error("Nothing to select");
    }
};

TEST_F(ShowTest, TheCameraTravelsToTheBuildingAndSelectsIt) {
    SignIn();
    Construction& building = SelectableBuilding();
    const Task<> shown = Driver().ShowConstructionByType(building.Type);
    EXPECT_FALSE(shown.IsDone());
    Wait(std::chrono::seconds(1));
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), &building);

    // With no building of the type there is nowhere to travel, so the task is done at once.
    const Task<> missing = Driver().ShowConstructionByType("b_nowhere");
    EXPECT_TRUE(missing.IsDone());
}

TEST_F(ShowTest, ABuildingTakenAwayWhileTheCameraTravelsIsNotSelected) {
    SignIn();
    Construction& building = SelectableBuilding();
    // Copied now, because the building is destroyed below and its reference must not be read
    // afterwards.
    const Guid id = building.Id;
    const Task<> shown = Driver().ShowConstruction(building);
    server.Push(DestroyConstructionResponse{.id = id});
    Wait(std::chrono::seconds(1));
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(Driver().Constructions.Find(id), nullptr);
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), nullptr);
}

} // namespace
} // namespace client
