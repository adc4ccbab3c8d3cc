/*
 * Fills and drives the screen of a building that trains or heals units: a row of unit cards above
 * the slots of its queue. Load keeps the building's aspect and calls Refresh, which refills both
 * lists through two item sources that hand an id or a slot number to the row components. Clicks go
 * out through the aspect or as network requests, and change events bring the new state back to the
 * rows. Between events, Update counts the running jobs down from server time. OnEnable subscribes
 * to nothing without an aspect, so Load has to come before Show.
 */
#include "client/land/screens/QueueInterface.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Bars.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Lists.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/modal/Questions.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/text/TimeHelper.h"
#include "client/core/widgets/ResourceCostComponent.h"
#include "client/core/widgets/SectionSlider.h"
#include "client/land/aspects/QueueAspect.h"
#include "client/land/constructions/Construction.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/lists/ScrollList.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/config/UnitPrototype.h"
#include "rules/player/Player.h"

#include <fmt/format.h>

#include <cmath>

namespace client {

namespace {

/// The healer's five slots stand last first; the trainer has one.
constexpr int HealerSlots = 5;

// Used both for the height of a slot's card and for the height of the list around it, so the two
// stay in step.
constexpr float SlotLength = kit::TouchSize + 2 * kit::TightGap;
/// A unit's card: its portrait and name, its price below, and a line on what it lacks.
constexpr float UnitCardLength = kit::LargeIcon + kit::TouchSize + 2 * kit::WideGap;
/// The healer's list shows at least this many places.
constexpr int HealerUnitPlaces = 4;

// The cast gives null for another kind of aspect, so whatever is not a Healer is treated as a
// trainer throughout.
bool IsHealer(const QueueAspect& aspect) {
    return dynamic_cast<const Healer*>(&aspect) != nullptr;
}

// Owns its copy of the ids but holds the aspect by handle, which is tested on every fill because
// the aspect may be gone while the list still has its source.
class UnitSource final : public ui::IItemSource {
public:
    UnitSource(std::vector<std::string> units, QueueAspect& aspect) : _units(std::move(units)), _aspect(aspect) {}

    void FillRow(Object& row, int index) override {
        if (!_aspect) return;
        if (auto* unit = row.Get<QueueUnitRow>()) {
            // An index past the end becomes an empty id, which LoadUnit shows as an empty bed on
            // the healer's screen.
            unit->LoadUnit(index < std::ssize(_units) ? _units[index] : std::string(), *_aspect);
        }
    }

private:
    std::vector<std::string> _units;
    Handle<QueueAspect> _aspect;
};

class SlotSource final : public ui::IItemSource {
public:
    explicit SlotSource(QueueAspect& aspect) : _aspect(aspect) {}

    void FillRow(Object& row, int index) override {
        if (!_aspect) return;
        // Turns the healer's order round: row 0 shows slot 4 and row 4 shows slot 0. This holds
        // only while the list is filled with exactly HealerSlots rows.
        const int slot = IsHealer(*_aspect) ? HealerSlots - 1 - index : index;
        if (auto* item = row.Get<QueueSlotRow>()) item->Load(*_aspect, slot);
    }

private:
    Handle<QueueAspect> _aspect;
};

// Returns a reference into the prototype, so the caller must keep the prototype alive for as long
// as it reads the cost.
const Amounts& CostOf(const UnitPrototype& prototype, bool isHealer) {
    return isHealer ? prototype.healCost : prototype.buildCost;
}

} // namespace

void QueueUnitRow::Initialize(GameController& gameController, UIManagerBase& uiManager) {
    _gameController = &gameController;
    _uiManager = &uiManager;
}

// One listener serves the row however often it is refilled, because OnClick reads whatever
// LoadUnit stored last.
void QueueUnitRow::OnCreate() {
    Listen(Button->Clicked, &QueueUnitRow::OnClick);
}

// Rows are reused for other units, so a full load sets texts and visibility both ways, and never
// relies on what the last unit left.
void QueueUnitRow::LoadUnit(std::string unitId, QueueAspect& aspect) {
    _aspect = aspect;
    _internalName = std::move(unitId);
    // Locked until the preconditions have been checked. If the id has no prototype, the early
    // return below leaves it so, and OnClick does nothing.
    _isLocked = true;
    const auto prototype = _gameController->ConfigProvider().UnitPrototypes().Get(_internalName);
    const bool isHealer = IsHealer(aspect);
    // The empty bed is the healer's alone: a trainer's row for a unit it cannot show keeps what it showed.
    UnitBlock->SetActive(prototype || !isHealer);
    EmptyBlock->SetActive(!prototype && isHealer);
    if (!prototype) {
        if (isHealer) Button->SetInteractable(false);
        return;
    }

    const auto player = _gameController->Player();
    // Entry is null when there is no player, no army or no such unit in it. A default UnitConfig
    // then stands in, so the lines below can read units without further tests.
    const UnitConfig* entry = player && player->army ? player->army.Find(_internalName) : nullptr;
    const UnitConfig units = entry ? *entry : UnitConfig{};
    TitleLocalized->SetReferenceKey(prototype->name);
    Icon->SetSprite(ResourceManager::LoadUnitIcon(prototype->icon));
    // A unit still to be trained counts as rank 1; a wounded one shows the rank it has.
    RankLevel->SetNumber(entry || isHealer ? units.Level : 1);
    // The count appears only from two up: three wounded show "x3", a single one shows nothing. The
    // empty text also clears the count of a unit shown here before.
    if (isHealer && units.DeadCount > 1) {
        UnitCount->SetText(fmt::format("x{}", units.DeadCount));
    } else {
        UnitCount->SetText("");
    }

    const int seconds = isHealer ? prototype->healTime : prototype->buildTime;
    Time->SetOrHide("time", seconds);
    const Amounts& cost = CostOf(*prototype, isHealer);
    // Gold shows whenever the cost names it, even at 0.
    const int* gold = cost ? cost->Find("gold") : nullptr;
    // The pointer is tested rather than the amount, so a cost that names gold at 0 still fills the
    // counter.
    if (gold) Money->Set("gold", *gold);
    Money->SetActive(gold != nullptr);
    ResourcePanel->SetActive(ShowResourcesBesideGold(Resources, cost) > 0);

    // Healing needs no preconditions: the unit was trained once.
    const auto unmet =
        isHealer ? PreconditionList{} : _gameController->GetUnmetPreconditions(prototype->BuildPreconditions);
    // A null list counts as no unmet precondition, and for the healer the list is always the empty
    // one made above.
    _isLocked = !unmet.OrEmpty().empty();
    // A reference to the label's own string, so LocalizePrecondition writes straight into the
    // label. The key is cleared first, or an unlocked row would keep the reason of the unit before
    // it.
    LocalizedString& why = LockedTextLocalized->String;
    why.SetKey("");
    // Only the first unmet precondition is named. With three unmet, the next one appears after the
    // first is met and the row is loaded again.
    if (_isLocked)
        _gameController->PreconditionProcessor().LocalizePrecondition(why, unmet.OrEmpty().front(), *_gameController);
    // The reason and the price exclude each other: a locked unit shows the text, an unlocked one
    // its cost and rank.
    LockedTextLocalized->GetObject().SetActive(_isLocked);
    CostPanel->SetActive(!_isLocked);
    RankIcon->SetActive(!_isLocked);
    Button->SetInteractable(!_isLocked);
}

// Runs straight through when the resources suffice, and otherwise waits for the player to agree to
// pay the shortfall in special currency. The row may be refilled during that wait, so all that is
// needed afterwards is copied into locals first.
Task<> QueueUnitRow::OnClick() {
    if (_isLocked || !_aspect) co_return;
    auto* trainer = dynamic_cast<Trainer*>(_aspect.Get());
    auto* healer = dynamic_cast<Healer*>(_aspect.Get());
    // A full training queue ends the click before a price is worked out or a question opened.
    if (trainer && trainer->GetQueueFreeSlots() <= 0) co_return;
    const auto prototype = _gameController->ConfigProvider().UnitPrototypes().Get(_internalName);
    if (!prototype) co_return;

    // A copy, because _internalName may name another unit by the time the question is answered.
    const std::string unit = _internalName;
    // Holds the raw pointers found above, which are good only while the aspect lives. Hence the
    // test of the handle before the call that follows the wait.
    const auto add = [trainer, healer, unit](bool withSpecials) {
        if (trainer) trainer->Train(unit, withSpecials);
        if (healer) healer->Heal(unit, withSpecials);
    };
    const auto player = _gameController->Player();
    const Amounts missing = player ? player->GetMissingResources(CostOf(*prototype, healer != nullptr)) : Amounts{};
    // Nothing is missing, so the order goes out at once, without leave to spend special currency.
    if (missing.OrEmpty().empty()) {
        add(false);
        co_return;
    }
    // Without a price for the shortfall there is nothing to ask, and the click ends here.
    const auto price = _gameController->Logic().ConvertResourcesToSpecialCurrency(missing);
    if (!price) co_return;
    // Follows the aspect that was clicked, even if the row's own _aspect is changed meanwhile.
    const Handle<QueueAspect> aspect = _aspect;
    const bool agreed = co_await OpenSpendSpecialsConfirmInterfaceAsync(*_uiManager, missing, *price);
    // The building may have gone while the question was open. Nothing after the wait reads a
    // member of the row.
    if (agreed && aspect) add(true);
}

void QueueSlotRow::Initialize(GameController& gameController, INetworkManager& networkManager, TimeHelper& timeHelper) {
    _gameController = &gameController;
    _networkManager = &networkManager;
    _timeHelper = &timeHelper;
}

// The handlers read _aspect and _slot at the time of the click, so they suit whichever slot the
// row holds then.
void QueueSlotRow::OnCreate() {
    Listen(SuccessButton->Clicked, [this] {
        if (_aspect) _aspect->Collect(_slot);
    });
    // The icon is a second way to collect, and takes the visible success button as the sign that
    // the job is ready.
    Listen(IconButton->Clicked, [this] {
        if (_aspect && SuccessButton->GetObject().IsActiveSelf()) _aspect->Collect(_slot);
    });
    Listen(RemoveButton->Clicked, [this] {
        if (_aspect) _aspect->Remove(_slot);
    });
    // The request names the building alone and carries no slot number.
    Listen(SpeedUpButton->Clicked, [this] {
        if (_aspect)
            _networkManager->SendRequest(
                ConstructionTrainInstantRequest{.ConstructionId = _aspect->GetConstruction().Id});
    });
}

// Picks one of three faces for the slot. All three are hidden first, so an early return leaves the
// row blank instead of showing its former content.
void QueueSlotRow::Load(QueueAspect& aspect, int slot) {
    _aspect = aspect;
    _slot = slot;
    // Cleared before anything can return, since Update would otherwise go on counting down the job
    // this row showed before.
    _queueItem = nullptr;
    const auto queue = aspect.GetQueue();
    const int max = aspect.GetMaxQueueSize();
    Unit->SetActive(false);
    Empty->SetActive(false);
    Blocked->SetActive(false);
    const Construction& construction = aspect.GetConstruction();
    if (IsHealer(aspect) && (!construction.Prototype || !construction.Prototype->upgrades)) return;
    // With two jobs queued and room for three, slots 0 and 1 show units, slot 2 is free, and slots
    // 3 and 4 are blocked.
    if (slot < std::ssize(queue)) {
        CurrentState = State::Unit;
        const auto prototype = _gameController->ConfigProvider().UnitPrototypes().Get(queue[slot]->ItemId);
        // State is already Unit here, but _queueItem is still null, and that keeps Update away
        // from the blank row.
        if (!prototype) return;
        _queueItem = queue[slot];
        Icon->SetSprite(ResourceManager::LoadUnitIcon(prototype->icon));
        const auto remaining = static_cast<float>(_queueItem->SecondsRemainAt(_gameController->CurrentServerTime()));
        Slider->SetMinValue(0);
        // The bar measures time passed, not time left: a job of 60 seconds with 45 remaining
        // stands at 15.
        Slider->SetMaxValue(static_cast<float>(_queueItem->Duration()));
        // Also for a job that is ready already, which the frame's refresh no longer touches.
        Slider->Set(0, static_cast<float>(_queueItem->Duration()) - remaining);
        Unit->SetActive(true);
        // Has to come before the next line and before Update, as both read the _isReady that it
        // sets.
        ShowReady(remaining <= 0);
        // A healed unit that is ready loses its bar at once, while a trained one keeps it full.
        Slider->GetObject().SetActive(!_isReady || !IsHealer(aspect));
        // Writes the time and the price now, so that a reused row does not show those of its last
        // job until the next frame.
        Update();
    } else if (slot < max) {
        CurrentState = State::Empty;
        Empty->SetActive(true);
    } else {
        LevelRequired->String.SetVariable("0", aspect.GetRequiredLevelForQueue(slot));
        Blocked->SetActive(true);
    }
}

// Sets everything that differs between a running and a finished job. Load calls it with either
// value, Update only at the moment the job ends.
void QueueSlotRow::ShowReady(bool isReady) {
    _isReady = isReady;
    SuccessButton->SetActive(isReady);
    // Removing and collecting exclude each other, so a finished job can no longer be cancelled
    // from here.
    RemoveButton->SetActive(!isReady);
    const bool isHealer = _aspect && IsHealer(*_aspect);
    // Only training has this button on the slot. The healer's screen has a single one below the
    // list, for the whole queue.
    SpeedUpButton->SetActive(!isReady && !isHealer);
    // Once ready, a tap on the icon collects too. A unit in training keeps its colours meanwhile; a wounded one is
    // grey.
    IconButton->GreysWhenDisabled = isHealer;
    IconButton->SetInteractable(isReady);
    // A trained unit says it is ready; a healed one just drops its bar.
    ReadyText->GetObject().SetActive(isReady && !isHealer);
    // The exact opposite of the condition for ReadyText. The two labels lie on top of each other
    // in the template, so just one may be visible.
    ElapsedText->GetObject().SetActive(!isReady || isHealer);
    // A healed unit's row keeps its time, run out, where the bar stood.
    if (isReady && _queueItem)
        _timeHelper->WriteSecondsTo(*ElapsedText, _queueItem->SecondsRemainAt(_gameController->CurrentServerTime()));
}

// Works out the time left from the server clock on every call instead of subtracting frame times,
// so no error builds up.
void QueueSlotRow::Update() {
    if (CurrentState != State::Unit || !_queueItem) return;
    const bool isHealer = _aspect && IsHealer(*_aspect);
    // Once ready, a job stays ready until Load is called again, and the time is no longer
    // computed.
    if (_isReady) {
        // A healed unit's bar stands full for the frame in which the job ends, and goes in the next.
        if (isHealer) Slider->GetObject().SetActive(false);
        return;
    }
    const auto remaining = static_cast<float>(_queueItem->SecondsRemainAt(_gameController->CurrentServerTime()));
    Slider->Set(0, static_cast<float>(_queueItem->Duration()) - remaining);
    // The bar was filled just above. ShowReady also writes the run-out time for a last time, so
    // the lines below can be skipped.
    if (remaining <= 0) {
        ShowReady(true);
        return;
    }
    // A healing job shows the nearest whole second; a training job drops the fraction.
    _timeHelper->WriteSecondsTo(*ElapsedText, isHealer ? std::nearbyint(remaining) : remaining);
    // Priced anew from the time still left, so the figure follows the countdown.
    SpeedUpCost->SetNumber(GameLogic::ConvertTimeToSpecialCurrency(remaining));
}

void QueueInterface::Initialize(GameController& gameController, INetworkManager& networkManager,
                                TimeHelper& timeHelper) {
    _gameController = &gameController;
    _networkManager = &networkManager;
    _timeHelper = &timeHelper;
}

void QueueInterface::OnCreate() {
    // Only the healer's template binds this button. On the trainer's screen the handle stays
    // empty, and both this function and Update take that as the sign to do nothing.
    if (SpeedUpButton) {
        Listen(SpeedUpButton->Clicked, [this] {
            if (_aspect)
                _networkManager->SendRequest(
                    ConstructionHealInstantRequest{.ConstructionId = _aspect->GetConstruction().Id});
        });
    }
}

// Healer and trainer need different events. The healer's list of units depends on who is wounded,
// so it is rebuilt; the trainer's comes from the prototype, and refreshing the rows in place is
// enough.
void QueueInterface::OnEnable() {
    if (!_aspect) return;
    if (IsHealer(*_aspect)) {
        // Healing reaches the army through the building's own change.
        ListenWhileEnabled(_aspect->GetConstruction().ConstructionChanged, [this] { Refresh(); });
        return;
    }
    // The army decides the rank shown on the unit cards, and the slots do not read it.
    ListenWhileEnabled(_gameController->ArmyChanged, [this] { UnitListView->RefreshRows(); });
    // The aspect is tested again when the event arrives, as it may have gone since, and the id
    // keeps out the change of any other building.
    ListenWhileEnabled(_aspect->GetConstruction().ConstructionChanged, [this](const Construction& changed) {
        if (_aspect && changed.Id == _aspect->GetConstruction().Id) QueueListView->RefreshRows();
    });
}

// The title takes the building's name as variable 0 and its level as variable 1.
void QueueInterface::Load(QueueAspect& aspect) {
    _aspect = aspect;
    const Construction& construction = aspect.GetConstruction();
    TitleLocalized->String.SetVariable("0", LocalizedString(construction.NameTable, construction.NameKey));
    TitleLocalized->String.SetVariable("1", construction.Level);
    Refresh();
}

// Gives both lists new sources, which is needed when the set of units changes and not just what
// their rows show.
void QueueInterface::Refresh() {
    if (!_aspect) return;
    const Construction& construction = _aspect->GetConstruction();
    const bool isHealer = IsHealer(*_aspect);
    // A trainer gets one row whatever its queue size. The healer's count must stay HealerSlots,
    // because SlotSource reverses the index by that number.
    QueueListView->Refill(std::make_shared<SlotSource>(*_aspect), isHealer ? HealerSlots : 1);

    // The healer's list is padded with empty ids: two treatable kinds give two cards and two empty
    // beds, while five give five cards and no bed.
    std::vector<std::string> units;
    if (isHealer) {
        const auto level = construction.CurrentLevelUpgradeData();
        const auto player = _gameController->Player();
        const auto& prototypes = _gameController->ConfigProvider().UnitPrototypes();
        // A building level without healer data, or a player without an army, leaves the list to
        // the padding alone.
        if (level && level->Healer && player && player->army) {
            for (const auto& [id, config] : *player->army) {
                const auto prototype = prototypes.Get(id);
                // The prototype is tested before its type is read, so an army entry unknown to the
                // configuration is passed over.
                if (config.DeadCount > 0 && prototype && level->Healer->CanHealUnitType(prototype->type))
                    units.push_back(id);
            }
        }
        while (std::ssize(units) < HealerUnitPlaces) units.emplace_back();
        // The maximum set here is what Update subtracts the remaining time from, so it has to
        // match the current queue. Without a queue it is 0.
        if (TotalQueueBar) {
            TotalQueueBar->SetMaxValue(_aspect->Queue() ? static_cast<float>(_aspect->Queue()->TotalDuration()) : 0);
            TotalQueueBar->SetMinValue(0);
        }
    } else if (construction.Prototype) {
        units = construction.Prototype->GetTrainableUnitTypeList();
    }
    // Taken before the vector is moved. Within the call below the order of evaluating arguments is
    // not fixed, so size() there could read an emptied vector.
    const int count = static_cast<int>(units.size());
    UnitListView->Refill(std::make_shared<UnitSource>(std::move(units), *_aspect), count);
}

// Keeps the healer's total time, price and bar running. The slot rows count for themselves.
void QueueInterface::Update() {
    if (!SpeedUpButton || !_aspect) return;
    const QueueState* queue = _aspect->Queue();
    // With no queue or no items there is nothing to finish, so the texts are blanked, the button
    // disabled and the bar emptied.
    if (!queue || !queue->Items) {
        SpeedUpCost->SetText("");
        TotalQueueTime->SetText("");
        SpeedUpButton->SetInteractable(false);
        TotalQueueBar->Set(0, 0);
        return;
    }
    const double seconds = queue->SecondsRemainAt(_gameController->CurrentServerTime());
    SpeedUpCost->SetNumber(GameLogic::ConvertTimeToSpecialCurrency(seconds));
    // Nothing is left to buy once the time has run out, even if healed units still wait to be
    // collected.
    SpeedUpButton->SetInteractable(seconds > 0);
    _timeHelper->WriteSecondsTo(*TotalQueueTime, seconds);
    // With a total of 300 seconds and 120 left, the bar stands at 180.
    TotalQueueBar->Set(0, TotalQueueBar->MaxValue() - static_cast<float>(seconds));
}

namespace {

// Lays out the card and binds its parts to the handles that LoadUnit writes to. The unit and the
// empty bed share one place, and LoadUnit activates exactly one of them.
ui::Element UnitRowTemplate(QueueUnitRow& row) {
    std::vector<ui::Element> resources;
    resources.reserve(row.Resources.size());
    // By reference, so that kit::Cost is given the row's own handles and not copies that end with
    // the loop.
    for (auto& slot : row.Resources) resources.push_back(kit::Cost(slot));
    const ui::Element unit =
        ui::Column({
                       ui::Row({kit::Icon(row.Icon, kit::LargeIcon),
                                ui::Column({kit::Heading({row.TitleLocalized, kit::ClientText()}),
                                            ui::Row({kit::Caption("ui.queue.rank"), kit::Caption(row.RankLevel),
                                                     kit::Caption(row.UnitCount)})
                                                .Gap(kit::TightGap)
                                                .Bind(row.RankIcon)})
                                    .Flex()})
                           .Gap(kit::TightGap),
                       ui::Column({
                                      ui::Row({kit::Cost(row.Money), kit::TimeCost(row.Time)}).Gap(kit::TightGap),
                                      ui::Row(std::move(resources)).Gap(kit::TightGap).Bind(row.ResourcePanel),
                                  })
                           .Bind(row.CostPanel),
                       kit::Caption({row.LockedTextLocalized, ""}),
                   })
            .Bind(row.UnitBlock);
    // A place that no wounded unit takes reads as an empty bed, drawn where a unit's portrait and name would stand.
    const ui::Element empty =
        ui::Column({ui::Row({kit::Socket(ui::Element().Size(kit::LargeIcon - 2 * kit::TightGap)).Named("EmptyPortrait"),
                             kit::Heading("ui.queue.empty_bed").Flex()})
                        .Gap(kit::TightGap)})
            .Bind(row.EmptyBlock);
    return kit::Tappable<ui::Button>(row.Button, kit::Card(ui::Stack({unit, empty})))
        .Width(kit::WideCard)
        .Named("QueueUnitRow");
}

// The three faces of a slot lie in one stack. QueueSlotRow::Load shows at most one, so they never
// overlap on screen.
ui::Element SlotRowTemplate(QueueSlotRow& row) {
    const ui::Element unit =
        ui::Row(
            {
                kit::Tappable<ui::Button>(row.IconButton, kit::Icon(row.Icon, kit::MediumIcon)).Named("IconButton"),
                ui::Column({ui::Stack({kit::SmallNumber(row.ElapsedText),
                                       kit::Caption({row.ReadyText, "ui.queue.ready"}).Named("ReadyText")}),
                            kit::SectionBar(row.Slider)})
                    .Flex(),
                kit::IconButton(row.SpeedUpButton, "Sprites/Icon/speed_up", kit::Tone::Primary)
                    .Holding({kit::SmallNumber(row.SpeedUpCost).At(ui::Bottom)})
                    .Named("SpeedUpButton"),
                kit::IconButton(row.RemoveButton, "Sprites/Ui/Glyph/cross", kit::Tone::Danger).Named("RemoveButton"),
                kit::IconButton(row.SuccessButton, "Sprites/Icon/collect", kit::Tone::Primary).Named("SuccessButton"),
            })
            .Centered()
            .Gap(kit::TightGap)
            .Bind(row.Unit);
    return kit::Card(ui::Stack({
                         unit,
                         kit::Caption("ui.queue.free").Bind(row.Empty),
                         kit::Caption({row.LevelRequired, "ui.queue.blocked"}).Bind(row.Blocked),
                     }))
        .Height(SlotLength)
        .Named("QueueSlotRow");
}

/// Every slot of the queue is in view, so that the running job is never scrolled away, and the window is no higher.
ui::Element QueueWindow(QueueInterface& screen, const char* title, int slots, ui::Element footer) {
    // The healer's five slots go in two lanes, and the height below rounds up: (5 + 2 - 1) / 2
    // gives 3 lines. A single slot gives one lane and one line.
    const int lanes = slots > 1 ? 2 : 1;
    return kit::Window(
        {screen.TitleLocalized, title},
        ui::Column({
                       kit::List(screen.UnitListView, ui::TemplateOf(UnitRowTemplate), {.Direction = ui::Horizontal})
                           .Height(kit::ListLength(1, UnitCardLength)),
                       kit::List(screen.QueueListView, ui::TemplateOf(SlotRowTemplate), {.Lanes = lanes})
                           .Height(kit::ListLength((slots + lanes - 1) / lanes, SlotLength))
                           .Named("QueueListView"),
                       std::move(footer),
                   })
            .Gap(kit::Gap),
        kit::WindowSize::Wide);
}

} // namespace

// The empty footer leaves the total bar and its button unbound. The 1 matches the number of rows
// that Refresh asks for.
ui::Element TrainerTemplate(TrainerPanel& screen) {
    return QueueWindow(screen, "ui.queue.trainer", 1, ui::Row({}));
}

// Binds the button together with the time, price and bar. Update tests only the button before it
// writes to the other three, so they must be bound as a set.
ui::Element HealerTemplate(HealerInterfacePanel& screen) {
    return QueueWindow(
        screen, "ui.queue.healer", HealerSlots,
        ui::Row(
            {kit::Caption("ui.queue.total"), kit::SmallNumber(screen.TotalQueueTime),
             kit::SectionBar(screen.TotalQueueBar).Flex(),
             kit::PremiumButton(screen.SpeedUpButton, "ui.queue.finish", screen.SpeedUpCost).Named("SpeedUpButton")})
            .Centered()
            .Gap(kit::TightGap));
}

// Load goes before Show, so the aspect is in place when OnEnable looks for it and the lists are
// filled before the panel appears.
ModalHandle<TrainerPanel> OpenTrainerInterface(UIManagerBase& uiManager, Trainer& trainer) {
    auto handle = uiManager.CreateModal<TrainerPanel>();
    handle.Panel->Load(trainer);
    handle.Show();
    return handle;
}

// Keeps the same order as the trainer's: without an aspect, OnEnable would not subscribe to the
// building's changes.
ModalHandle<HealerInterfacePanel> OpenHealerInterface(UIManagerBase& uiManager, Healer& healer) {
    auto handle = uiManager.CreateModal<HealerInterfacePanel>();
    handle.Panel->Load(healer);
    handle.Show();
    return handle;
}

} // namespace client
