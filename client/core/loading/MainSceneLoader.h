#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Arguments.h"

namespace client {

class GameController;
class LoginInterface;

/// Starts "LoadingScene": connects with the stored token, or else shows the login screen.
class MainSceneLoader final : public Component {
public:
    void Initialize(GameController& gameController, Lazy<LoginInterface> loginInterface);

protected:
    void OnStart() override;

private:
    GameController* _gameController = nullptr;
    Lazy<LoginInterface> _loginInterface;
};

} // namespace client
