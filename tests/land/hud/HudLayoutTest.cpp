/*
 * Collects the screen rectangles of buttons, counters and marks and fails where two of them
 * overlap. Each test brings the land into some state and hands its check to a helper, which
 * repeats it at four screen sizes in two languages and saves a picture of each. The rectangles are
 * gathered inside the check, because a new size or language lays the screen out again and older
 * ones no longer hold. Overlap is allowed in one place, behind the frame of an open window.
 */
#include "client/land/aspects/Upgradable.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/context/ConstructionInterfacePanel.h"
#include "client/land/hud/LandInterfacePanel.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/ui/UIManager.h"
#include "engine/drawing/Graphics.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Box.h"
#include "tests/land/LandTest.h"

#include <fmt/format.h>

namespace client {
namespace {

using namespace std::chrono_literals;

/// What stands on the screen over the land: the HUD, the context buttons, the plate and countdown of the selected
/// building and the windows that the HUD opens keep clear of one another at every shape and in either language.
class HudLayoutTest : public LandTest {
protected:
    // The name is more than a label for messages: pieces of equal name are taken for the same
    // piece and not compared.
    struct Piece {
        std::string Name;
        Rect Area;
    };

    static Rect AreaOf(const Object& object) { return object.Require<ui::Box>().ScreenRect(); }

    /// The tap targets and the counters of a panel that are shown.
    static std::vector<Piece> PiecesOf(const Object& panel) {
        std::vector<Piece> pieces;
        panel.ForEachInChildren<ui::Box>([&](const ui::Box& box) {
            const Object& object = box.GetObject();
            const bool isPiece = object.Get<ui::Control>() || object.Name.starts_with("Counter_");
            // A counter without a control of its own passes only when no control lies above it
            // either, as both lookups are then null. A counter inside a button is therefore left
            // out, the button already standing for it.
            if (isPiece && object.IsActiveInHierarchy() &&
                object.GetInParents<ui::Control>() == object.Get<ui::Control>())
                pieces.push_back({object.Path(), box.ScreenRect()});
        });
        return pieces;
    }

    static void ExpectApart(const std::vector<Piece>& some, const std::vector<Piece>& others) {
        for (const Piece& one : some) {
            for (const Piece& other : others) {
                // The same panel is often passed as two separately gathered lists, where the
                // addresses differ for one and the same object. The path in the name is what keeps
                // a piece from being compared with itself there.
                if (&one != &other && one.Name != other.Name)
                    EXPECT_FALSE(one.Area.Overlaps(other.Area)) << one.Name << " lies on " << other.Name;
            }
        }
    }

    // Runs the check eight times, so it must be repeatable and must look up whatever the layout
    // moves. An ASSERT inside it leaves just the check: the picture is still saved and the next
    // shape still runs.
    template <class Check>
    void AtEveryShape(const std::string& name, Check check) {
        const std::pair<Vec2, const char*> screens[] = {{{1024, 768}, "en"},  {{1024, 768}, "ru"}, {{1920, 1080}, "en"},
                                                        {{1920, 1080}, "ru"}, {{1600, 720}, "en"}, {{1600, 720}, "ru"},
                                                        {{2400, 1080}, "en"}, {{2400, 1080}, "ru"}};
        for (const auto& [size, locale] : screens) {
            SCOPED_TRACE(fmt::format("{} at {} in {}", name, size.x, locale));
            SetScreenSize(size);
            Localization::Current().SelectLocale(locale);
            // Both the size and the language have changed by now, and the wait lets the layout
            // come to rest before it is measured.
            Wait(1200ms);
            check();
            // The width alone tells the sizes apart, so two sizes of equal width would overwrite
            // each other's pictures.
            SavePicture(fmt::format("hud-layout-{}-{}-{}", name, size.x, locale));
        }
        // Back to the language and size that the steps after the loop count on.
        Localization::Current().SelectLocale("en");
        SetScreenSize({1920, 1080});
        Step();
    }

    std::vector<Piece> Hud() const { return PiecesOf(Resolve<UIManager>().LandInterface->GetObject()); }
};

TEST_F(HudLayoutTest, NothingOfTheHudOrTheSelectedBuildingsPlateLiesOnAnother) {
    // Gives the headquarters the countdown that is measured in the second half, once the building
    // is selected.
    UpgradeTheHeadquarters();
    SignIn();
    AtEveryShape("hud", [&] { ExpectApart(Hud(), Hud()); });

    Construction& hq = Building("b_hq");
    Tap(hq.GetObject());
    ASSERT_TRUE(IsShown("SpeedUpButton"));
    AtEveryShape("selected", [&] {
        const std::vector<Piece> marks = {
            {"plate", AreaOf(Resolve<UIManager>().ConstructionTitle->GetObject())},
            {"countdown", AreaOf(hq.Upgradable->UpgradingBar->GetObject())},
        };
        ExpectApart(marks, Hud());
        ExpectApart(marks, PiecesOf(Resolve<UIManager>().ConstructionInterfacePanel->GetObject()));
    });
}

TEST_F(HudLayoutTest, ABuildingLowInTheViewKeepsItsPlateAndCountdownAboveTheButtons) {
    server.EditProfile([&](EVCommon::Player& player) {
        LandCompositionItem& cottage = ItemOf(player, "b_cottage");
        cottage.upgradeConfig = MakeRef<UpgradeConfig>();
        // Starts at the present time, so that the countdown is still running while all the shapes
        // are gone through.
        cottage.upgradeConfig->StartUpgrade(Now(), 3600);
    });
    SignIn();
    Construction& cottage = Building("b_cottage");
    const ConstructionInterfacePanel& context = *Resolve<UIManager>().ConstructionInterfacePanel;
    AtEveryShape("low", [&] {
        // The view goes as far as it can towards bringing the cottage under the context buttons, then under the HUD's
        // bottom row, and the cottage is chosen there.
        for (const Vec2 place : {Vec2(0.5f, 0.05f), Vec2(0.9f, 0.05f)}) {
            SCOPED_TRACE(fmt::format("towards {} {}", place.x, place.y));
            // The place is a fraction of the screen, measured from the bottom left: (0.5, 0.05) at
            // 1920 by 1080 is the point (960, 54). It is worked out for each shape, as the pixels
            // differ.
            Drag(PointOn(cottage.GetObject()), Graphics::Current().ScreenSize() * place);
            Tap(cottage.GetObject());
            Wait(500ms);
            ASSERT_TRUE(IsShown("SpeedUpButton"));
            const Bounds bounds = cottage.GetBounds();
            // Makes sure of the premise: the top of the building is lower than the top of the
            // buttons. If the drag had not brought it there, the checks below would pass without
            // any crowding.
            ASSERT_LT(ScreenPointOf({bounds.Center().x, bounds.Max.y}).y, AreaOf(*context.Buttons).Max.y);

            const std::vector<Piece> marks = {
                {"plate", AreaOf(Resolve<UIManager>().ConstructionTitle->GetObject())},
                {"countdown", AreaOf(cottage.Upgradable->UpgradingBar->GetObject())},
            };
            // The plate and the countdown are compared with each other too, as both belong to the
            // same building.
            ExpectApart(marks, marks);
            ExpectApart(marks, Hud());
            ExpectApart(marks, PiecesOf(context.GetObject()));
        }
    });
}

TEST_F(HudLayoutTest, AWindowOpenedFromTheHudLaysNothingOnTheCountersOrButtonsBesideIt) {
    SignIn();
    for (const char* button :
         {"ArmyButton", "QuestButton", "ChatButton", "GuildsButton", "PreferencesButton", "BuildButton"}) {
        SCOPED_TRACE(button);
        Tap(button);
        AtEveryShape(button, [&] {
            // Behind the frame the HUD is covered, and anything may lie there; beside it the HUD shows.
            const Object& frame = Get("Window");
            const Rect covered = AreaOf(frame);
            // Taken from the frame's parent, so pieces of the window that stand outside its frame
            // are checked as well.
            for (const Piece& own : PiecesOf(*frame.Parent())) {
                for (const Piece& hud : Hud()) {
                    if (!own.Area.Overlaps(hud.Area)) continue;
                    const Rect shared = own.Area.Intersection(hud.Area);
                    // With upright rectangles two opposite corners are enough: if both are inside
                    // the frame, so is all that lies between. For a frame that ends at x = 900, an
                    // overlap from 880 to 920 fails by its right corner.
                    EXPECT_TRUE(covered.Contains(shared.Min) && covered.Contains(shared.Max))
                        << own.Name << " lies on " << hud.Name;
                }
            }
        });
        PressBack();
        Wait(500ms);
        // A window left open would cover the next button, and the failure would then show up under
        // the wrong name.
        ASSERT_FALSE(IsShown("Window"));
    }
}

} // namespace
} // namespace client
