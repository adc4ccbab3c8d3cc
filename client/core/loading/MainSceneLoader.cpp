/*
 * Chooses how the session begins once the scene starts: a stored token leads straight to
 * connecting, an empty one to the login screen. Initialize must run before OnStart, which uses
 * both members unchecked.
 */
#include "client/core/loading/MainSceneLoader.h"

#include "client/core/login/LoginInterface.h"
#include "client/core/state/GameController.h"
#include "engine/base/Log.h"

namespace client {

void MainSceneLoader::Initialize(GameController& gameController, Lazy<LoginInterface> loginInterface) {
    _gameController = &gameController;
    _loginInterface = std::move(loginInterface);
}

void MainSceneLoader::OnStart() {
    if (_gameController->Token().empty()) {
        _loginInterface->SetActive(true);
        log::Info("Waiting for the player to sign in");
    } else {
        _gameController->Connect().Forget();
    }
}

} // namespace client
