#pragma once

#include "rules/base/Ref.h"
#include "rules/base/Timestamp.h"

namespace EVCommon {

class IConfigProvider;
struct Player;

class IPlayerProvider {
public:
    virtual ~IPlayerProvider() = default;

    /// Absent before the first profile arrives.
    virtual Ref<EVCommon::Player> Player() const = 0;
};

/// What preconditions and the world map's rules are judged against.
class IPlayerContext : public IPlayerProvider {
public:
    virtual const IConfigProvider& ConfigProvider() const = 0;
    virtual Timestamp CurrentServerTime() const = 0;
};

} // namespace EVCommon
