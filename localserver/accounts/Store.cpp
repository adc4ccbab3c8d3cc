/*
 * Loads accounts and guilds from a subfolder each into maps at construction, and later writes
 * single records back, one file per id. Callers change the maps directly, and a change reaches the
 * disk only through Save or RemoveGuild. With an empty folder path the maps work alone.
 */
#include "localserver/accounts/Store.h"

#include "localserver/data/Files.h"
#include "protocol/Json.h"

#include <fmt/core.h>

namespace localserver {

namespace fs = std::filesystem;

namespace {

constexpr const char* AccountsFolder = "accounts";
constexpr const char* GuildsFolder = "guilds";

// Takes the first free number, so earlier damaged copies survive: if x.json.damaged-1 exists,
// x.json becomes x.json.damaged-2. The new ending also keeps the file out of the next load.
fs::path SetAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;

        fs::rename(file, aside);
        return aside;
    }
}

} // namespace

Store::Store(fs::path folder, const ProblemHandler& report) : _folder(std::move(folder)) {
    if (_folder.empty()) return;

    LoadAll(AccountsFolder, report, [this](const std::string& text) {
        const Account account = Account::FromJson(text);
        // The key comes from the profile inside the file, not from the file's name.
        Accounts[account.Profile->Id] = account;
    });
    LoadAll(GuildsFolder, report, [this](const std::string& text) {
        const auto guild = protocol::FromJson<GuildInfo>(text);
        // The exception sends the file down the same path as one that does not parse.
        if (!guild->Members || !guild->PendingInvites) throw std::runtime_error("The guild is incomplete");
        Guilds[guild->Id] = guild;
    });
}

void Store::LoadAll(const char* kind, const ProblemHandler& report,
                    const std::function<void(const std::string&)>& load) {
    fs::create_directories(_folder / kind);
    // Listed in full before loading, because SetAside renames files in this folder and a running
    // iterator may or may not notice that.
    const std::vector<fs::path> files(fs::directory_iterator(_folder / kind), {});

    for (const fs::path& file : files) {
        // Also passes over a draft ending in .json.new that an interrupted ReplaceFile left
        // behind.
        if (file.extension() != ".json") continue;

        try {
            load(ReadFile(file));
        } catch (const std::exception& error) {
            report(fmt::format("A damaged save was set aside as {}: {}", SetAside(file).string(), error.what()));
        }
    }
}

void Store::Save(const Account& account) const {
    if (!_folder.empty()) ReplaceFile(FileOf(AccountsFolder, account.Profile->Id), account.ToJson());
}

void Store::Save(const Ref<GuildInfo>& guild) const {
    if (!_folder.empty()) ReplaceFile(FileOf(GuildsFolder, guild->Id), protocol::ToJson(*guild));
}

void Store::RemoveGuild(Guid id) {
    // The file goes first: if removing it throws, the guild is still in the map.
    if (!_folder.empty()) fs::remove(FileOf(GuildsFolder, id));
    Guilds.erase(id);
}

fs::path Store::FileOf(const char* kind, Guid id) const {
    return _folder / kind / (id.ToString() + ".json");
}

} // namespace localserver
