#pragma once

#include "rules/base/Collections.h"

namespace EVCommon {

struct ConversionRates {
    /// How much of each resource one unit of the premium currency buys.
    Amounts Currencies = Amounts::Empty();
    /// Unused: time has a fixed price.
    float Time = 0;

    Optional<int> GetCurrencyRate(std::string_view resourceId) const {
        if (const int* rate = Currencies.Find(resourceId)) return *rate;
        return {};
    }
};

} // namespace EVCommon
