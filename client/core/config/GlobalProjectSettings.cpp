/*
 * Merges the command line's overrides into the stored JSON record: a server given there wins,
 * while EnableCheats can switch cheats on but not off.
 */
#include "client/core/config/GlobalProjectSettings.h"

#include "engine/assets/Assets.h"
#include "engine/data/Json.h"

namespace client {

GlobalProjectSettings GlobalProjectSettings::Load(const SettingsOverrides& overrides) {
    constexpr const char* File = "GlobalProjectSettings.json";

    const auto json = engine::Json::Parse(engine::Assets::Current().RequireText(File), File);
    const auto features = json["Features"];
    // The argument of value_or is evaluated in any case, so the stored servers are read even when
    // overrides replace them. A feature switch without a stored value counts as off.
    return {.GameServer = overrides.GameServer.value_or(json["GameServer"].AsString()),
            .AuthServer = overrides.AuthServer.value_or(json["AuthServer"].AsString()),
            .Features = {.IsChatFeatureEnabled = features["IsChatFeatureEnabled"].AsBool(false),
                         .IsDefendersFeatureEnabled = features["IsDefendersFeatureEnabled"].AsBool(false),
                         .IsGuildsFeatureEnabled = features["IsGuildsFeatureEnabled"].AsBool(false),
                         .IsCheatsEnabled = overrides.EnableCheats || features["IsCheatsEnabled"].AsBool(false)}};
}

} // namespace client
