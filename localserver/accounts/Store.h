#pragma once

#include "localserver/accounts/Account.h"
#include "rules/guild/GuildInfo.h"

#include <filesystem>
#include <functional>
#include <map>

namespace localserver {

/// Hears of what went wrong without stopping the server.
using ProblemHandler = std::function<void(const std::string&)>;

/// The accounts and guilds, each saved in a file of its own.
class Store {
public:
    /// Without a folder nothing is saved. A file that cannot be read is reported and set aside.
    Store(std::filesystem::path folder, const ProblemHandler& report);

    std::map<Guid, Account> Accounts;
    std::map<Guid, Ref<GuildInfo>> Guilds;

    void Save(const Account& account) const;
    void Save(const Ref<GuildInfo>& guild) const;
    void RemoveGuild(Guid id);

private:
    std::filesystem::path FileOf(const char* kind, Guid id) const;
    void LoadAll(const char* kind, const ProblemHandler& report, const std::function<void(const std::string&)>& load);

    std::filesystem::path _folder;
};

} // namespace localserver
