#pragma once

#include "protocol/FormatError.h"
#include "rules/config/IConfigProvider.h"

namespace EVCommon {
struct BuildMenuCategoryData;
}

// The JSON form. Reading throws `FormatError` with the member's path and then yields nothing; an empty text and `null`
// read as absent. Writing leaves out the members that have their default.
namespace protocol {

/// json/ConfigJson.cpp and json/RecordJson.cpp list the types it serves.
template <class T>
struct JsonCodec {
    static EVCommon::Ref<T> Read(std::string_view text);
    static std::string Write(const T& value);
};

/// Reads a record: a saved `Player` or `GuildInfo`, the file of `ConversionRates` or of `GlobalMapComposition`.
template <class Record>
EVCommon::Ref<Record> FromJson(std::string_view text) {
    return JsonCodec<Record>::Read(text);
}

/// Secrets are written as they are: for a log there is `ToLogText`.
template <class T>
std::string ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Reads the file of the constructions, units, encounters, dungeons or quests.
template <class Prototype>
EVCommon::PrototypeMap<Prototype> ReadPrototypes(std::string_view text) {
    const auto prototypes = FromJson<EVCommon::PrototypeMap<Prototype>>(text);
    if (!prototypes) return {};
    return std::move(*prototypes);
}

EVCommon::List<EVCommon::BuildMenuCategoryData> ReadBuildMenu(std::string_view text);

} // namespace protocol
