/*
 * Declares a label that takes its text from the game controller, to which it keeps a plain pointer
 * without owning it.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Text.h"

namespace client {

class GameController;

/// The client's version.
class VersionOverlay final : public Component {
public:
    Handle<ui::Text> Text;

    void Initialize(GameController& gameController) { _gameController = &gameController; }

protected:
    void OnStart() override;

private:
    GameController* _gameController = nullptr;
};

} // namespace client
