/*
 * Offers the catalogue's coroutine interface over the content `Assets::Current()` holds: the
 * update and download calls report full progress and finish, while the lookups ask `Assets`
 * directly.
 */
#include "engine/assets/Catalogue.h"

namespace engine::catalogue {

namespace {

Task<> NothingToDo(const ProgressCallback& progress) {
    Report(progress, 1);
    return CompletedTask();
}

} // namespace

Task<std::vector<std::string>> CheckForUpdates(ProgressCallback progress) {
    co_await NothingToDo(progress);
    co_return {};
}

Task<> ApplyUpdates(std::vector<std::string>, ProgressCallback progress) {
    co_await NothingToDo(progress);
}

Task<> DownloadDependencies(std::string, ProgressCallback progress) {
    co_await NothingToDo(progress);
}

Task<std::optional<std::string>> Locate(std::vector<std::string> keys) {
    for (std::string& key : keys) {
        // The first match wins, so the order of the keys is their priority. Moving the key out is
        // fine, as the coroutine owns the vector and ends here.
        if (Assets::Current().Find<ObjectTemplate>(key)) co_return std::move(key);
    }
    co_return std::nullopt;
}

Task<std::optional<std::string>> FindText(std::string key) {
    co_return Assets::Current().FindText(key);
}

InstanceHandle Instantiate(std::string key, Object& parent, ProgressCallback progress) {
    return {std::move(key), parent, std::move(progress)};
}

} // namespace engine::catalogue
