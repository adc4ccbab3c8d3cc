/*
 * Checks scrolling and the lists that reuse a few rows for many items. Rows are named after the
 * item they show, so a test can ask where an item is without knowing which row holds it. Lists of
 * equal rows are filled from an item source; an adapter with its own row holders covers rows whose
 * height depends on their text. Tests scroll, take a Step and compare places.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/lists/ListAdapter.h"
#include "engine/ui/lists/ScrollList.h"
#include "engine/ui/lists/ScrollView.h"
#include "tests/engine/ui/CanvasTest.h"

namespace engine::ui {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Names each row after its item.
class Numbers : public IItemSource {
    // Runs again when a row is reused, so the row's old name disappears and names stay unique
    // among the rows in use.
    void FillRow(Object& row, int index) override { row.Name = "Item" + std::to_string(index); }
};

struct LineHolder : RowHolder {
    using RowHolder::RowHolder;

    // Looked up once when the holder is made, after the base class has been set up, and not with
    // each fill. The row template therefore needs a child named "Message".
    Handle<Text> Message = Find<Text>("Message");
};

class Lines : public ListAdapter<LineHolder> {
public:
    std::vector<std::string> Data;

protected:
    void FillHolder(LineHolder& holder) override {
        holder.Root->Name = "Line" + std::to_string(holder.ItemIndex);
        holder.Message->SetText(Data.at(holder.ItemIndex));
    }
};

class ListsTest : public CanvasTest {
protected:
    ScrollList& ShowList(Axis direction, int lanes, int count) {
        auto& list = Show(Element().Size(450).At(TopLeft).Add<ScrollList>()).Require<ScrollList>();
        list.Direction = direction;
        list.Lanes = lanes;
        list.RowTemplate = TemplateOf(Element().Size(100));
        list.Refill(std::make_shared<Numbers>(), count);
        Step();
        return list;
    }

    static std::size_t RowsMadeBy(const RecyclingList& list) {
        return list.GetObject().Find("Content")->Children().size();
    }
};

TEST_F(ListsTest, AScrollViewClipsTapsGlidesOnAndSpringsBack) {
    int clicks = 0;
    Handle<Button> button;
    const Element content = Column({Element().Height(400).Add<Button>(button), Element().Height(3000)});
    auto& view = Show(Scrolling(Vertical, content).Size(400, 300).At(TopLeft)).Require<ScrollView>();
    const Subscription watch = button->Clicked.Subscribe([&] { ++clicks; });

    // The view ends at y = 1080 - 300 = 780. The button reaches down to 680, so this tap hits its
    // clipped part and must not count.
    TapAt({200, 740});
    // Pulls the content 150 down from its start, which gives a negative position until it springs
    // back. The drag begins and ends on the button without being a click.
    Drag({200, 1000}, {200, 850});
    EXPECT_LT(view.ScrollPosition(), 0);
    Wait(1s);
    EXPECT_EQ(view.ScrollPosition(), 0);
    EXPECT_EQ(clicks, 0);

    TapAt({200, 900});
    EXPECT_EQ(clicks, 1);

    Drag({200, 800}, {200, 1000});
    const float released = view.ScrollPosition();
    Wait(3s);
    EXPECT_GT(view.ScrollPosition(), released + 100);

    Scroll({200, 900}, -1000);
    EXPECT_EQ(view.ScrollPosition(), view.MaxScrollPosition());

    // Without the second child the content is 400 high in a view of 300, so the position has to
    // come back from the old end to 100.
    view.Content->GetObject().Children()[1]->SetActive(false);
    Step();
    EXPECT_EQ(view.ScrollPosition(), 100);
}

TEST_F(ListsTest, AListRecyclesItsRowsAndKeepsThemInOrder) {
    ScrollList& list = ShowList(Vertical, 1, 10'000);
    // Puts item 5000 at the upper edge, so 5001 starts at 100. A view of 450 never touches more
    // than six rows of 100, which bounds the rows made below.
    list.ScrollTo(5000);
    Step();
    EXPECT_THAT(PlaceOf("Item5001"), ElementsAre(0, 100, 450, 100));
    EXPECT_LT(Get("Item5001").SiblingIndex(), Get("Item5002").SiblingIndex());
    EXPECT_FALSE(IsShown("Item0"));
    EXPECT_LE(RowsMadeBy(list), 6);

    list.Reset(2);
    Step();
    EXPECT_THAT(PlaceOf("Item0"), ElementsAre(0, 0, 450, 100));
    EXPECT_FALSE(IsShown("Item2"));
}

TEST_F(ListsTest, AHorizontalListWithLanesGlidesToAnItem) {
    ScrollList& list = ShowList(Horizontal, 3, 100);
    // Three lanes share the height of 450, and items fill one column of lanes after another: item
    // 4 is in the second column and second lane, at 100, 150.
    EXPECT_THAT(PlaceOf("Item4"), ElementsAre(100, 150, 100, 150));

    // Item 30 starts the eleventh column, 1000 units away, so a speed of 1000 takes one second:
    // unfinished after 500 ms, finished after 1100 ms.
    const Task<> glide = list.GlideTo(30, 1000);
    Wait(500ms);
    EXPECT_FALSE(glide.IsDone());
    Wait(600ms);
    EXPECT_TRUE(glide.IsDone());
    EXPECT_THAT(PlaceOf("Item30"), ElementsAre(0, 0, 100, 150));

    const Task<> interrupted = list.GlideTo(99, 100);
    Drag({300, 900}, {250, 900});
    EXPECT_TRUE(interrupted.IsDone());
}

TEST_F(ListsTest, RowsOfAnyHeightFollowEachOtherDownToTheLast) {
    auto& lines = Show(Element().Size(400, 500).At(TopLeft).Add<Lines>()).Require<Lines>();
    lines.RowTemplate = TemplateOf(Column({Label(Style).Named("Message")}));
    for (int i = 0; i < 200; ++i) lines.Data.emplace_back(i % 3 == 0 ? 1 : 10 * (i % 7), 'm');
    // One row far higher than the view. It is the last of 101 rows and the last but one of 102.
    lines.Data[100] = std::string(10'000, 'm');

    for (const int count : {200, 101, 102}) {
        lines.Reset(count);
        lines.ScrollTo(count - 1);
        Step();

        const auto last = PlaceOf("Line" + std::to_string(count - 1));
        // The last row normally ends at the lower edge, 500. The huge one can't fit, so its top is
        // expected at 0, which makes its end equal to its height. The row before it is then out of
        // view and is not compared.
        EXPECT_NEAR(last[1] + last[3], count == 101 ? last[3] : 500, 1) << count;
        if (count == 101) continue;

        const auto before = PlaceOf("Line" + std::to_string(count - 2));
        EXPECT_NEAR(before[1] + before[3], last[1], 1) << count;
    }
}

TEST_F(ListsTest, AListAsksForTheLengthOfItsRowsOrOfItsEmptyLookAndScrollsBeyondTheRoom) {
    // A column as high as its content, up to 600: a heading of 50 and the list, which has 10 of padding on each end.
    const Element column = Column({Element().Height(50), Element().Padding(10).Add<ScrollList>().Flex().Named("List")})
                               .Gap(0)
                               .Width(300)
                               .MaxHeight(600)
                               .At(TopLeft)
                               .Named("Column");
    auto& list = Show(column).Find("List")->Require<ScrollList>();
    list.RowTemplate = TemplateOf(Element().Height(100));
    list.Gap = 10;
    Object& empty = Element().Height(80).Anchors().Build(list.GetObject());
    list.EmptyLook = empty;

    // Heading and padding take 70. To that come the empty look of 80, one row of 100, or three
    // rows with two gaps, 320; forty rows are held at the column's maximum of 600.
    for (const auto& [count, height] : {std::pair{0, 150}, {1, 170}, {3, 390}, {40, 600}}) {
        list.Refill(std::make_shared<Numbers>(), count);
        Step(3);
        EXPECT_EQ(PlaceOf("Column")[3], height) << count;
    }
    list.ScrollTo(39);
    Step();
    // The padding stays below the last row even at the end of the scroll: 600 - 10 = 590.
    EXPECT_EQ(PlaceOf("Item39")[1] + PlaceOf("Item39")[3], 590);
}

} // namespace
} // namespace engine::ui
