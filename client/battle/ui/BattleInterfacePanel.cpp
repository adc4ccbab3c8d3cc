/*
 * Runs the battle overlay from events: the scene driver reports its state, its waves and whether
 * the player may act, and the handlers switch parts of the overlay on and off in answer. Clicks go
 * the other way, as requests to the driver, with a question to the player first for surrender and
 * auto battle. LoadData fills in the encounter and the player, and the author's name is a label
 * that coroutines fade in and out. Initialize has to come before OnCreate, which already listens
 * to the driver.
 */
#include "client/battle/ui/BattleInterfacePanel.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Kit.h"
#include "client/core/kit/Texts.h"
#include "client/core/modal/Questions.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/layout/Box.h"

#include <limits>

namespace client {

using namespace std::chrono_literals;

// The driver and the UI manager are kept in handles, the game controller as a plain pointer that
// LoadData uses unchecked, so it must outlive the panel.
void BattleInterfacePanel::Initialize(GameController& gameController, BattleLevelManager& battleLevelManager,
                                      UIManagerBase& uiManager) {
    _gameController = &gameController;
    _battleLevelManager = battleLevelManager;
    _uiManager = uiManager;
}

// Clicks that lead to a question or a fade start coroutines, and Forget lets these run on with
// nobody awaiting them. The button handles must be bound by now, since their Clicked events are
// read here.
void BattleInterfacePanel::OnCreate() {
    Listen(FinishTurnButton->Clicked, &BattleInterfacePanel::OnSkipTurnClick);
    Listen(SurrenderButton->Clicked, [this] { OnSurrender().Forget(); });
    Listen(AutoButton->Clicked, [this] { OnAutoClick().Forget(); });
    Listen(AuthorLabelTrigger->Clicked, [this] { AuthorLabelGlimpse().Forget(); });
    Listen(_battleLevelManager->WaveChanged, &BattleInterfacePanel::BattleLevelManagerOnWaveChanged);
    // A second listener to StateChanged beside the one in OnEnable: this one is not tied to the
    // panel being enabled and serves the wave counter.
    Listen(_battleLevelManager->StateChanged, &BattleInterfacePanel::BattleLevelManagerOnBattleStarted);
}

void BattleInterfacePanel::OnEnable() {
    ListenWhileEnabled(_battleLevelManager->PlayerInteractiveChanged,
                       &BattleInterfacePanel::BattleLevelManagerOnPlayerInteractiveChanged);
    ListenWhileEnabled(_battleLevelManager->StateChanged, &BattleInterfacePanel::BattleLevelManagerOnStateChanged);
    // What happened while the panel was disabled has to be caught up by hand: the turn controls
    // start hidden until the driver reports that the player may act, and the author label follows
    // the current state.
    BattleLevelManagerOnPlayerInteractiveChanged(false);
    BattleLevelManagerOnStateChanged(_battleLevelManager->State());
}

// The encounter and the player may both be missing: without an encounter the enemy icon stays as
// it is and the author is an empty text, without a player the level is blank.
void BattleInterfacePanel::LoadData() {
    const auto& encounter = _battleLevelManager->Encounter;
    if (encounter) EnemyIcon->LoadImage(ResourceManager::LocateEncounterIcon(encounter->icon));

    const auto player = _gameController->Player();
    if (player) {
        Level->SetNumber(player->Level());
    } else {
        Level->SetText("");
    }
    EnemyPanel->SetActive(_battleLevelManager->GetLevelType() != LevelType::Defenders);
    // Hidden until the battle starts; BattleLevelManagerOnBattleStarted then decides by the number
    // of waves.
    WavePanel->SetActive(false);
    AuthorLabel->String.SetVariable("0", encounter ? encounter->Author.Text() : std::string());
    // The alpha is reset as well as the object switched off, because AuthorLabelShow fades from
    // the alpha it finds.
    SetAuthorAlpha(0);
    AuthorLabelText->SetActive(false);
}

void BattleInterfacePanel::OnSkipTurnClick() {
    if (_battleLevelManager) _battleLevelManager->TrySkipCommand();
}

Task<> BattleInterfacePanel::OnSurrender() {
    // Setting up the defence is no battle, so leaving it is no defeat: it asks in words of its own.
    const bool isDefence = _battleLevelManager && _battleLevelManager->GetLevelType() == LevelType::Defenders;
    const bool agreed =
        isDefence ? co_await OpenModalInterfaceAsync(*_uiManager, kit::UiText("ui.battle.confirm.leave_defence.title"),
                                                     kit::UiText("ui.battle.confirm.leave_defence.desc"))
                  : co_await ShowLeaveBattleModal(*_uiManager);
    if (!agreed) co_return;
    // Hidden before the command goes out, so that an agreed surrender is not asked for again. The
    // driver is tested after the wait, as it may have gone while the question was open.
    SurrenderButton->GetObject().SetActive(false);
    if (_battleLevelManager) _battleLevelManager->TrySurrenderCommand();
}

Task<> BattleInterfacePanel::OnAutoClick() {
    // Blocks a second question while the first is open; after a refusal the button works again.
    AutoButton->SetInteractable(false);
    const bool agreed = co_await ShowAutoBattleModal(*_uiManager);
    if (agreed) {
        AutoButton->GetObject().SetActive(false);
        _battleLevelManager->EnableAutoBattleForCurrentSide();
    }
    AutoButton->SetInteractable(true);
}

void BattleInterfacePanel::BattleLevelManagerOnPlayerInteractiveChanged(bool isPlayerActive) {
    // AutoButton lies outside TurnControls in the template, so it has to be switched by itself.
    TurnControls->SetActive(isPlayerActive);
    AutoButton->GetObject().SetActive(isPlayerActive);
}

void BattleInterfacePanel::BattleLevelManagerOnStateChanged(BattleState state) {
    if (state == BattleState::Preparing) AuthorLabelShow().Forget();
    if (state == BattleState::InProgress) AuthorLabelHide().Forget();
}

void BattleInterfacePanel::BattleLevelManagerOnBattleStarted(BattleState state) {
    if (state == BattleState::InProgress) WavePanel->SetActive(_shouldShowWavesCount);
}

// A total of 1 keeps the counter hidden, 2 or more lets it appear, though at the start of the
// battle and not here: an enemy wave at index 0 of 3 sets the flag and the number 1, and WavePanel
// shows once InProgress arrives.
void BattleInterfacePanel::BattleLevelManagerOnWaveChanged(GridSide side, int waveIndex, int totalWaveCount) {
    if (side != GridSide::Enemy) return;
    _shouldShowWavesCount = totalWaveCount > 1;
    // Counted from 1; a server's last possible index stays the last number.
    WaveNumber->String.SetVariable("0", waveIndex == std::numeric_limits<int>::max() ? waveIndex : waveIndex + 1);
}

bool BattleInterfacePanel::HasAuthor() const {
    const auto& encounter = _battleLevelManager->Encounter;
    return encounter && !encounter->Author.empty();
}

void BattleInterfacePanel::SetAuthorAlpha(float alpha) {
    AuthorLabelText->Require<ui::Box>().Alpha = alpha;
}

Task<> BattleInterfacePanel::AuthorLabelShow() {
    if (!HasAuthor()) co_return;
    AuthorLabelText->SetActive(true);
    // From where it stands, so that a label already shown does not blink out.
    const float from = AuthorLabelText->Require<ui::Box>().Alpha;
    // From a start of 0.4, t at 0.5 gives 0.4 + 0.6 * 0.5 = 0.7; t at 1 gives full alpha from any
    // start.
    co_await Tween::Run(*this, 0.5f, [this, from](float t) {
        SetAuthorAlpha(from + (1 - from) * t);
    }).SetEase(Ease::InCubic);
}

// Scales down from the present alpha, so a half-shown label does not jump to full first. The
// object stays active at alpha 0; LoadData is what switches it off.
Task<> BattleInterfacePanel::AuthorLabelHide() {
    if (!HasAuthor()) co_return;
    const float from = AuthorLabelText->Require<ui::Box>().Alpha;
    co_await Tween::Run(*this, 0.3f, [this, from](float t) { SetAuthorAlpha(from * (1 - t)); }).SetEase(Ease::OutCubic);
}

Task<> BattleInterfacePanel::AuthorLabelGlimpse() {
    if (!HasAuthor()) co_return;
    co_await AuthorLabelShow();
    co_await Delay(5000ms);
    co_await AuthorLabelHide();
}

// Binds the panel's handles while it describes the layout. The methods above mostly use them
// without a test, so a part taken out here has to go there too.
ui::Element BattleInterfaceTemplate(BattleInterfacePanel& panel) {
    const ui::Element enemy =
        ui::Column({
                       kit::Tappable(panel.AuthorLabelTrigger, kit::Plate(kit::CatalogIcon(panel.EnemyIcon)))
                           .Named("AuthorLabelTrigger"),
                       kit::Plate(kit::OverWorld({panel.AuthorLabel, "ui.battle.author"}))
                           .Bind(panel.AuthorLabelText)
                           .Named("AuthorLabelText"),
                       kit::Number(panel.EnemyLevel).Hidden(),
                   })
            .Bind(panel.EnemyPanel)
            .Named("EnemyPanel");

    const ui::Element turn = ui::Row({
        kit::HudButton(panel.AutoButton, "Sprites/Icon/auto", "ui.battle.auto").Named("AutoButton"),
        ui::Row({kit::HudButton(panel.FinishTurnButton, "Sprites/Icon/skip", "ui.battle.finish_turn")
                     .Named("FinishTurnButton")})
            .Bind(panel.TurnControls)
            .Named("TurnControls"),
    });

    return kit::Hud({
        // As on the land: the button in the corner, the player's level beside it.
        ui::Row({kit::HudButton(panel.SurrenderButton, "Sprites/Icon/surrender", "ui.battle.surrender")
                     .Named("SurrenderButton"),
                 kit::Medal(panel.Level).Named("Level")})
            .Centered()
            .At(ui::TopLeft),
        enemy.At(ui::TopRight),
        kit::Plate(kit::Amount(kit::Icon("Sprites/Icon/wave"), {panel.WaveNumber, "ui.battle.wave"}))
            .Bind(panel.WavePanel)
            .Named("WavePanel")
            .At(ui::Top),
        turn.At(ui::BottomRight),
    });
}

} // namespace client
