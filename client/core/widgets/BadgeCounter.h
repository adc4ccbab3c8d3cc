#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Text.h"

namespace client {

class GameController;
class QuestManager;

/// A number on a button, hidden while there is nothing to count.
class BadgeCounter : public Component {
public:
    Handle<ui::Text> Text;

    void UpdateValue(int count);
};

/// Shows on its badge how many of the player's units are dead.
class ArmyCounter : public Component {
public:
    Handle<client::BadgeCounter> BadgeCounter;

    void Initialize(GameController& gameController) { _gameController = &gameController; }

protected:
    void OnEnable() override;

private:
    void Refresh();

    GameController* _gameController = nullptr;
};

/// Shows on its badge how many quests the player has.
class QuestCounter : public Component {
public:
    Handle<client::BadgeCounter> BadgeCounter;

    void Initialize(QuestManager& questManager) { _questManager = &questManager; }

protected:
    void OnEnable() override;

private:
    void Refresh();

    QuestManager* _questManager = nullptr;
};

} // namespace client
