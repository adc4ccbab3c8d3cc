/*
 * Builds the displays of numbers that change: badges, resource counters, prices and the rows of
 * pools. Most use ui::Embed, which hands the component to a builder; the builder sets its options
 * and binds its handles to the texts and images made there. The component then works through those
 * handles, so a look that drops a binding leaves its component without that part.
 */
#include "client/core/kit/Counters.h"

#include "client/core/kit/Bars.h"
#include "client/core/kit/Surfaces.h"

namespace client::kit {

namespace {

// The width is a minimum, so a longer number widens the badge. It starts hidden.
ui::Element BadgeLook(BadgeCounter& badge) {
    const ui::Element look = ui::Stack({SmallNumber(badge.Text).Named("Count")}).Background("Sprites/Ui/badge");
    return OnCorner(look.Padding({14, 0, 14, 2}).MinSize(56, 0).Height(52)).Hidden();
}

/// The counter stays active, and so keeps listening, while its badge is hidden.
template <class Counter>
ui::Element CountingBadge() {
    // The wrapper fills the button, because the badge inside pins itself to the corner of its
    // direct parent, which is this wrapper.
    return ui::Embed<Counter>({}, [](Counter& counter) { return ui::Stack({Badge(counter.BadgeCounter)}).Anchors(); });
}

// Shared by Cost and TimeCost, so a change here alters both kinds of price.
ui::Element CostLook(ResourceCostComponent& cost) {
    cost.ColorEnough = colors::White;
    cost.ColorNotEnough = colors::Red;
    return Amount(Icon(cost.Icon), cost.Count)
        .Gap(4)
        .Holding({Number(Words::Plain("!")).Bind(cost.NotAvailableMarker).Hidden().Named("NotAvailableMarker")});
}

// Pinned by its own top right corner to the counter's bottom right, so it hangs below the counter
// and grows to the left and down.
ui::Element ResourceInfo(PlayerResourceComponent& counter) {
    const auto line = [](const char* key, Handle<ui::Text>& label, Handle<ui::Text>& value) {
        return ui::Row({Caption(key).MaxLines(1).Flex().Bind(label), Body(value).Tint(colors::Accent)});
    };

    // A line whose two texts are hidden has no height, so the column has no gaps.
    return Note(ui::Column({
                               Heading({counter.ResourceNameLocalized, ClientText()}),
                               line("ui.resource.per_hour", counter.ProducePerHourLabel, counter.ProducePerHour),
                               line("ui.resource.storage", counter.StorageCapacityLabel, counter.StorageCapacity),
                           })
                    .Gap(0))
        .Width(WideCard)
        .Pin(ui::BottomRight, ui::TopRight)
        .Bind(counter.InfoPanel)
        .Hidden()
        .Named("InfoPanel");
}

} // namespace

ui::Element Badge(ui::Slot<BadgeCounter> badge) {
    return ui::Embed(std::move(badge), BadgeLook);
}

ui::Element DeadUnitsBadge() {
    return CountingBadge<ArmyCounter>();
}

ui::Element QuestsBadge() {
    return CountingBadge<QuestCounter>();
}

ui::Element ResourceCounter(std::string resourceId) {
    return ui::Embed<PlayerResourceComponent>({}, [resourceId](PlayerResourceComponent& counter) {
        // The id also picks the sprite and the object's name: "special" gives
        // "Sprites/Resource/r_special" and "Counter_special".
        counter.ResourceId = resourceId;

        // The bar starts empty, so it shows no false amount before the counter fills it.
        const ui::Element fill =
            BarFill(colors::Teal).Bind(counter.Fill).With<ui::Image>([](ui::Image& image) { image.FillAmount = 0; });
        // The track starts 44 from the left and the text 44 further in, at 88 before any padding
        // of the track. That clears the icon, which is 84 wide and overlaps the track's start.
        const ui::Element count = Number(counter.Count).Anchors().Margin({44, 0, 16, 0}).TextAt(ui::Right);
        return ui::Stack(
                   {
                       BarTrack({fill.Margin({20, 0, 0, 0}), count.Named("Count")}).Height(56).Margin({44, 0, 0, 0}),
                       Icon("Sprites/Resource/r_" + resourceId, 84).At(ui::Left).Bind(counter.Icon),
                       ResourceInfo(counter),
                   })
            .Size(290, TouchSize)
            .BlockTaps()
            .Named("Counter_" + resourceId);
    });
}

ui::Element Cost(ui::Slot<ResourceCostComponent> cost) {
    return ui::Embed(std::move(cost), CostLook);
}

ui::Element TimeCost(ui::Slot<TimeCostComponent> cost) {
    // CostLook takes a ResourceCostComponent, so this relies on a TimeCostComponent being usable
    // as one.
    return ui::Embed<TimeCostComponent>(std::move(cost), CostLook);
}

ui::Element CatalogIcon(ui::Slot<CatalogImage> image, float size) {
    return Icon("", size).Add<CatalogImage>(std::move(image));
}

ui::Element CategoryButton(ui::Slot<UnitCategoryButton> button, const UnitTypeFilter& filters) {
    return ui::Embed<UnitCategoryButton>(std::move(button), [filters](UnitCategoryButton& made) {
        made.unitTypeFilter = filters;

        // At least one mapping is required, since the first gives the button its picture and
        // caption.
        const UnitTypeLocalizationItem& first = filters.UnitTypeMappings.at(0);
        return HudButton(made.Button, first.Image, {made.Text, first.LocalizedString})
            .Holding({OnCorner(Medal(made.Count))})
            .With<Object>([&made](Object& object) { made.Image = object.Find("Icon")->Require<ui::Image>(); });
    });
}

ui::Element ResourceTemplate(Resource& row) {
    return Card(ui::Column({Icon(row.Icon, MediumIcon), Number(row.Count).Named("Count")}).Gap(0))
        .MinSize(168, 0)
        .At(ui::Center);
}

ui::Element UnitIconTemplate(UnitIcon& row) {
    const ui::Element count = Number(row.Count).Pin(ui::BottomRight, ui::BottomRight).Offset(-12, 6).Named("Count");
    // The socket pads its content by TightGap on each side, so the icon is smaller by twice that
    // and the whole comes to LargeIcon.
    return Socket(Icon(row.Icon, LargeIcon - 2 * TightGap)).Holding({count}).Size(LargeIcon);
}

} // namespace client::kit
