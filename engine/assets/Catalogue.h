#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/tasks/Progress.h"

#include <vector>

/// The asynchronous way to the content. The catalogue is the folder of `Assets`, so it never has updates or downloads.
/// A load of a key that does not exist fails with a `DataError`, and is announced as missing.
namespace engine::catalogue {

/// The names of the catalogues that have updates.
Task<std::vector<std::string>> CheckForUpdates(ProgressCallback progress = {});
Task<> ApplyUpdates(std::vector<std::string> catalogues, ProgressCallback progress = {});
Task<> DownloadDependencies(std::string key, ProgressCallback progress = {});

/// The first of the keys that names an object template. Those that do not are no misses.
Task<std::optional<std::string>> Locate(std::vector<std::string> keys);

/// A text file, or a settings record by its name without ".json". One that does not exist is no miss: the caller
/// decides what its absence means.
Task<std::optional<std::string>> FindText(std::string key);

template <class T>
AssetHandle<T> Load(std::string key) {
    return AssetHandle<T>(std::move(key));
}

/// In the next frame, makes a copy of the template under the parent, with the template's local placement.
InstanceHandle Instantiate(std::string key, Object& parent, ProgressCallback progress = {});

} // namespace engine::catalogue
