#pragma once

#include "rules/base/Collections.h"

namespace EVCommon {

class IConfigProvider;
struct Player;

/// The economy's formulas, which client and server must compute alike.
class GameLogic {
public:
    /// The premium currency.
    static constexpr const char* SpecialCurrency = "special";
    /// Slightly above 1/60, so a whole minute costs 2.
    static constexpr double TimeToSpecialCurrencyFactor = 0.01666666753590107;
    /// Seconds in which a producer yields its amounts once.
    static constexpr int ProducerRate = 3600;
    static constexpr int GuildsPerPage = 10;
    static constexpr const char* MainConstruction = "b_hq";

    explicit GameLogic(const IConfigProvider& configProvider) : _configProvider(configProvider) {}

    static int ConvertTimeToSpecialCurrency(double seconds);
    static bool IsCurrencyHasLimit(std::string_view resourceId) { return resourceId != SpecialCurrency; }

    /// No value when one of the resources has no rate.
    Optional<int> ConvertResourcesToSpecialCurrency(const Amounts& amounts) const;

    /// May be negative. An upgrade holds the workers of the level it leaves, so a first construction holds none.
    int GetFreeWorkersCount(const Player& player) const;

private:
    const IConfigProvider& _configProvider;
};

} // namespace EVCommon
