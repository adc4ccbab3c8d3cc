// An empty window, opened and drawn as the game opens and draws its own: what the game's memory is measured against.
// It clears and shows a frame each 60th of a second until it is interrupted or terminated.

#include "engine/drawing/Window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

volatile std::sig_atomic_t isStopping = 0;

void Stop(int) {
    isStopping = 1;
}

} // namespace

int main() try {
    engine::Window window({.Title = "Quorvel"});
    // After the window, whose opening puts in handlers of its own that would only queue the signal as an event.
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);

    engine::DrawList frame;
    while (!isStopping) {
        frame.Clear();
        frame.BeginPass(nullptr, window.PixelSize(), {0.2f, 0.3f, 0.2f, 1});
        window.Present(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
} catch (const std::exception& error) {
    std::cerr << "quorvel-empty-window: " << error.what() << '\n';
    return EXIT_FAILURE;
}
