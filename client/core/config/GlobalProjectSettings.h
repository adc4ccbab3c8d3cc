#pragma once

#include <optional>
#include <string>

namespace client {

/// What the command line says in place of the stored settings.
struct SettingsOverrides {
    std::optional<std::string> GameServer;
    std::optional<std::string> AuthServer;
    bool EnableCheats = false;
};

struct GlobalProjectSettings {
    struct FeatureSet {
        bool IsChatFeatureEnabled = false;
        bool IsDefendersFeatureEnabled = false;
        bool IsGuildsFeatureEnabled = false;
        bool IsCheatsEnabled = false;
    };

    std::string GameServer;
    std::string AuthServer;
    FeatureSet Features;

    /// Reads the catalogue's record. Throws when it is missing or damaged.
    static GlobalProjectSettings Load(const SettingsOverrides& overrides);
};

} // namespace client
