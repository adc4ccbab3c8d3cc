#pragma once

#include "protocol/wire/WireReader.h"
#include "protocol/wire/WireWriter.h"
#include "rules/base/Guid.h"
#include "rules/base/String.h"
#include "rules/base/Timestamp.h"

#include <concepts>

namespace protocol {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// `std::string` is a map's key, which unlike a `String` cannot be absent.
template <class T>
concept Builtin =
    OneOf<T, int, bool, std::string, EVCommon::String, EVCommon::Guid, EVCommon::Timestamp, EVCommon::TimeSpan>;

/// The wire form of the values that records are made of.
template <Builtin T>
struct BuiltinFormatter {
    static void Serialize(WireWriter& writer, const T& value);
    static T Deserialize(WireReader& reader);
};

} // namespace protocol
