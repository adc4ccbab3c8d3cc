#pragma once

#include "protocol/Bytes.h"
#include "rules/battle/Commands.h"
#include "rules/config/MemoryConfigProvider.h"
#include "rules/player/IPlayerContext.h"

#include <boost/json/value.hpp>

/// Reads the recordings that recorded/README.md describes, from that folder or from the one in `RECORDED_DIR`.
namespace recordings {

/// What an operation must raise and leave behind.
struct Outcome {
    std::vector<std::string> Events;
    /// In hex.
    std::string Snapshot;
};

struct Step {
    /// "ai", "hint" or "script".
    std::string By;
    EVCommon::GridSide Side;
    EVCommon::AbstractCommand Command;
    Outcome After;
};

/// Also provides the player who fought it.
struct Battle : EVCommon::IPlayerProvider {
    std::string Encounter;
    int Seed = 0;
    EVCommon::Ref<EVCommon::Player> Profile;
    Outcome Opening;
    std::vector<Step> Steps;
    boost::json::value Result;

    EVCommon::Ref<EVCommon::Player> Player() const override { return Profile; }
};

boost::json::value LoadJson(const std::string& fileName);
EVCommon::MemoryConfigProvider LoadConfig();
std::vector<Battle> LoadBattles();

std::string TextOf(const boost::json::value& object, std::string_view member);

} // namespace recordings
