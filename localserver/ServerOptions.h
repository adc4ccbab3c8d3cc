#pragma once

#include "localserver/net/Listener.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace localserver {

struct ServerOptions {
    /// On 127.0.0.1; 0 picks a free one.
    std::uint16_t Port = 0;
    /// Holds `Config/` and `Server/`.
    std::filesystem::path ContentFolder;
    /// Where accounts are saved; when empty, they are not.
    std::filesystem::path DataFolder;

    std::function<std::chrono::system_clock::time_point()> Clock = std::chrono::system_clock::now;
    /// Decides the seeds of battles, the rolls of rewards and the places of random encounters.
    unsigned Seed = 1;

    /// Hears of a battle out of step, a damaged save, or a failure of the server's own.
    std::function<void(const std::string&)> OnProblem;
    /// Hears of each request before it is handled, and of why one was refused.
    std::function<void(const EVCommon::IRequest&)> OnRequest;
    std::function<void(const std::string&)> OnRefusal;
    std::function<void(const Handshake&)> OnHandshake;
    /// May change each message before it goes out, for a test of what else a server may send or leave out. A
    /// message left empty is not sent.
    std::function<void(std::vector<EVCommon::IResponse>&)> BeforeSending;
};

} // namespace localserver
