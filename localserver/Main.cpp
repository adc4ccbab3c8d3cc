/*
 * Reads the command line, then polls one LocalServer until SIGINT or SIGTERM sets a flag. The loop
 * then ends normally, so the server is destroyed in order. A standard exception on the way is
 * printed and gives exit code 1.
 */
#include "localserver/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace {

// A signal handler may portably write to an object of this type.
volatile std::sig_atomic_t isStopping = 0;

void Stop(int) {
    isStopping = 1;
}

void Serve(localserver::ServerOptions options) {
    // Replaces the fixed default seed, so that runs differ.
    options.Seed = std::random_device()();
    options.OnProblem = [](const std::string& text) { std::cerr << "quorvel-server: " << text << '\n'; };
    options.OnRefusal = [](const std::string& text) { std::cerr << "quorvel-server: refused: " << text << '\n'; };

    localserver::LocalServer server(std::move(options));
    // Asks the server for the port, as option 0 lets it pick one. The flush lets a program reading
    // through a pipe see the line at once.
    std::cout << "Listening on 127.0.0.1:" << server.Port() << '\n' << std::flush;

    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    while (!isStopping) server.Poll(std::chrono::milliseconds(100));
}

} // namespace

int main(int argc, char** argv) try {
    localserver::ServerOptions options{.Port = 7420};

    CLI::App commandLine("Quorvel's local game and sign-in server.", "quorvel-server");
    commandLine.add_option("--port", options.Port, "The port on 127.0.0.1; 0 picks a free one")->capture_default_str();
    commandLine.add_option("--data", options.DataFolder, "The folder in which accounts are saved")->required();
    commandLine.add_option("--content", options.ContentFolder, "The game's content folder")->required();
    // Returns from main by itself after a help request or a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);

    Serve(std::move(options));
} catch (const std::exception& error) {
    std::cerr << "quorvel-server: " << error.what() << '\n';
    return 1;
}
