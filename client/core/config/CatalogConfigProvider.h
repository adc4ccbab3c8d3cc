#pragma once

#include "client/core/config/IClientConfigProvider.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"
#include "rules/config/MemoryConfigProvider.h"

namespace client {

/// The game's static data, read from the catalogue's JSON files.
class CatalogConfigProvider final : public BasicConfigProvider<IClientConfigProvider>, public Owner {
public:
    explicit CatalogConfigProvider(SettingsOverrides overrides) : _overrides(std::move(overrides)) {}

    /// Replaces everything. A missing file leaves its table absent; a malformed one fails the task.
    Task<> LoadConfigs(ProgressCallback progress);

    const List<BuildMenuCategoryData>& BuildMenuCategories() const override { return _buildMenu; }
    const client::GlobalProjectSettings& GlobalProjectSettings() const override { return _settings; }

private:
    SettingsOverrides _overrides;
    List<BuildMenuCategoryData> _buildMenu;
    client::GlobalProjectSettings _settings;
};

namespace CatalogExtensions {
/// Any failure reads as an empty text.
Task<std::string> LoadTextAssetAsString(std::string path);
} // namespace CatalogExtensions

} // namespace client
