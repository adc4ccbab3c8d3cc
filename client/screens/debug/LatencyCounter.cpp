/*
 * Shows the latency as text and the connection as its colour, each updated by its own network
 * events while enabled.
 */
#include "client/screens/debug/LatencyCounter.h"

#include "client/core/network/INetworkManager.h"
#include "client/core/widgets/TextComponentExtensions.h"

namespace client {

namespace {

constexpr Color Connected{0, 1, 0, 1};
constexpr Color Disconnected{1, 0, 0, 1};

} // namespace

void LatencyCounter::OnEnable() {
    // The event's value is ignored, as ShowLatency reads the last latency itself and so also
    // serves the first display.
    ListenWhileEnabled(_networkManager->LatencyChanged, [this](int) { ShowLatency(); });
    ListenWhileEnabled(_networkManager->Connected, [this](INetworkManager&) { ShowConnected(true); });
    ListenWhileEnabled(_networkManager->Disconnected, [this](INetworkManager&) { ShowConnected(false); });
    // Events report only later changes, so the present state is drawn once here.
    ShowLatency();
    ShowConnected(_networkManager->IsConnected());
}

void LatencyCounter::ShowLatency() {
    SetTextFormat(*_text, _preparedFormat, _networkManager->LastLatency());
}

void LatencyCounter::ShowConnected(bool isConnected) {
    _text->SetColor(isConnected ? Connected : Disconnected);
}

} // namespace client
