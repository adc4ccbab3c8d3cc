#pragma once

#include "client/core/config/IClientConfigProvider.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"
#include "rules/config/MemoryConfigProvider.h"

#include <memory>

namespace client {

/// The game's static data, read from the catalogue's JSON files.
class CatalogConfigProvider final : public BasicConfigProvider<IClientConfigProvider>, public Owner {
public:
    explicit CatalogConfigProvider(SettingsOverrides overrides) : _overrides(std::move(overrides)) {}

    /// Replaces everything. A missing file leaves its table absent; a malformed one fails the task.
    Task<> LoadConfigs(ProgressCallback progress);

    const List<BuildMenuCategoryData>& BuildMenuCategories() const override { return _buildMenu; }
    const client::GlobalProjectSettings& GlobalProjectSettings() const override { return _settings; }
    /// A new one with each load, as every other table.
    const BattleGridLayoutProvider& BattleGridLayouts() const override { return *_gridLayouts; }

private:
    SettingsOverrides _overrides;
    std::unique_ptr<const BattleGridLayoutProvider> _gridLayouts = std::make_unique<BattleGridLayoutProvider>();
    List<BuildMenuCategoryData> _buildMenu;
    client::GlobalProjectSettings _settings;
};

namespace CatalogExtensions {
/// Any failure reads as an empty text.
Task<std::string> LoadTextAssetAsString(std::string path);
} // namespace CatalogExtensions

} // namespace client
