#pragma once

#include "tests/support/HarnessTest.h"
#include "tests/support/client/ClientHarness.h"

#include <set>
#include <string>
#include <string_view>

namespace client {
class BattleLevelManager;
class Construction;
class LandLevelManager;
} // namespace client

namespace journey {

/// The steps of a player who plays the story through by taps: each looks at what is shown and taps it, waits only as
/// long as a player would, and leaves a numbered picture of each screen, so that the pictures page through the game.
/// Everything that went wrong on the way fails the step that saw it.
class Walkthrough : public support::ClientHarness {
protected:
    Walkthrough();

    enum class Shown { EachTime, FirstTime };

    /// Draws the screen to the next numbered picture, once nothing on it is wrong; one that is shown the same way
    /// each time is drawn the first time alone, but looked at for what is wrong each time.
    void Picture(std::string_view name, Shown shown = Shown::EachTime);
    /// Fails on a problem, or on a string key shown in place of its text.
    void ExpectNothingWrong();

    /// Taps through the dialogue on show, with a picture of its first line.
    void ReadDialogue(std::string_view name);

    /// Opens the quests and taps the "Go to" of the first task whose line reads so.
    void GoTo(std::string_view task);

    /// The battle offered by the encounter pop-up on show: fills the squad, one of each kind first, leaves the rest
    /// to the army's own orders, checks that the client and the server saw the same battle, and goes back to where it
    /// began.
    void Fight();
    /// The same from the battle's scene on, which ends back in `home`; true when it is won.
    bool PlayBattle(const std::string& home);

    /// Drags a list that runs across to one end: towards the left (-1) shows its end.
    void ScrollList(std::string_view path, float toward);

    /// Moves the camera to the encounter of that type in this scene, taps it and fights its battle.
    void FightEncounter(std::string_view type);

    /// Goes into the battle of the encounter pop-up on show, and retreats before it begins.
    void Retreat();

    /// On the land: a building's card, the army and a unit's details, the preferences, the guilds and the chat.
    void LookAround();
    /// From the world map, the land of the first friend, a sparring match with its defenders, and home again.
    void VisitAFriend();
    /// Ends the program and the server and starts both again on the same data: the land, the army, the
    /// resources and the quests are as they were.
    void RestartAndFindEverythingAsItWas();

    /// Chooses the building from the open build menu, puts it where it stands free and waits until it is built.
    void Build(std::string_view name);
    /// Drags the preview to the nearest place where it stands free.
    void PlaceFree(client::Construction& preview);
    /// From the building chosen by the last "Go to": its trainer's screen, a unit put in the queue, and collected
    /// when it is ready.
    void Train(std::string_view unit);
    /// Heals every fallen unit at the infirmary: the one chosen by the last "Go to", or else the one a tap chooses.
    void HealArmy();
    /// From the building chosen by the last "Go to": its upgrade screen, paid and waited out.
    void Upgrade();
    /// On the army screen, promotes each kind of unit that has earned it and is paid for without the premium
    /// currency, and collects the promotions.
    void PromoteArmy();
    /// Waits on the land until the building's work is done and taps its bubble.
    void CollectWorkOf(client::Construction& building);

    client::LandLevelManager& Land() const;
    client::BattleLevelManager& Battle() const;
    client::Construction& Building(std::string_view type) const;

    /// Throws, with what is on the screen, unless it is so: the rest of the story cannot go on without it.
    void Require(bool isSo, std::string_view what) const;
    [[noreturn]] void Fail(std::string_view what) const;

    /// The first of those objects whose texts hold that one.
    engine::Object& WithText(std::string_view path, std::string_view text) const;

private:
    int _pictures = 0;
    std::set<std::string, std::less<>> _pictured;
};

} // namespace journey
