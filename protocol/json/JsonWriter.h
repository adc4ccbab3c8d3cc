/*
 * Turns a value into a boost::json value, choosing the rule from its type at compile time.
 * WriteJson sends a record to WriteRecord, which runs the record's Layout against a table; the
 * table passes its rows to a lambda that drops defaults and stores the rest. Members go back into
 * WriteJson, so nested records, lists and maps unfold by recursion. The Secrets choice travels
 * down with them, except into map keys.
 */
#pragma once

#include "protocol/json/TimeText.h"
#include "protocol/layouts/Layout.h"
#include "rules/base/Guid.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace protocol {

enum class Secrets { Written, Masked };

template <class T>
boost::json::value WriteJson(const T& value, Secrets secrets);

/// Hands the rows that JSON has to `Visit(name, member, options)`.
template <class Visit>
struct JsonWriteTable {
    // Holds a copy of the callable. The one WriteRecord passes captures by reference, so the copy
    // still fills the same object.
    Visit Row;

    void Field(std::size_t, std::string_view name, const auto& member, FieldOptions options = {}) {
        Row(name, member, options);
    }
    void JsonOnly(std::string_view name, const auto& member, FieldOptions options = {}) { Row(name, member, options); }
    // The getter runs here, at the moment of writing; ZeroTestTable ignores such rows and never
    // calls it.
    void Derived(std::string_view name, const auto& getter, FieldOptions options = {}) { Row(name, getter(), options); }
    void WireOnly(std::size_t, const auto&) {}
};

// Declared before ZeroTestTable because the two call each other.
template <class T>
bool IsDefault(const T& value, int declaredDefault = 0);

/// Finds out whether every stored member of a record is zero or absent.
struct ZeroTestTable {
    bool IsZero = true;

    void Field(std::size_t key, std::string_view, const auto& member, FieldOptions = {}) { WireOnly(key, member); }
    void JsonOnly(std::string_view, const auto& member, FieldOptions = {}) { WireOnly(0, member); }
    // Row options are not consulted here. A nested record whose Workers is 1 counts as non-zero,
    // although its own "workers" row would be left out.
    void WireOnly(std::size_t, const auto& member) { IsZero = IsZero && IsDefault(member); }
    void Derived(std::string_view, const auto&, FieldOptions = {}) {}
};

template <class T>
bool IsDefault(const T& value, int declaredDefault) {
    if constexpr (Nullable<T>) {
        return !value;
    } else if constexpr (Sequence<T>) {
        // A list that exists is kept even when empty, and comes out as [].
        return false;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // With a declared default of 1, the value 1 is default and 0 is not.
        return value == static_cast<T>(declaredDefault);
    } else if constexpr (HasLayout<T>) {
        ZeroTestTable table;
        Layout<T>(table, value);
        return table.IsZero;
    } else {
        return value == T{};
    }
}

template <HasLayout T>
boost::json::value WriteRecord(const T& record, Secrets secrets) {
    boost::json::object object;
    const auto writeRow = [&](std::string_view name, const auto& member, FieldOptions options) {
        if (!options.AlwaysWritten && IsDefault(member, options.Default)) return;
        // A masked member is never converted. A secret at its default was already dropped above,
        // so "***" also tells that something was set.
        object[name] = options.Secret && secrets == Secrets::Masked ? "***" : WriteJson(member, secrets);
    };
    JsonWriteTable<decltype(writeRow)> table{writeRow};
    Layout<T>(table, record);
    return object;
}

// Tries all cases without stopping. If none matches, the result stays null; if one case derives
// from another, the later match wins.
template <class Base>
boost::json::value WriteFamily(const Base& value, Secrets secrets) {
    boost::json::value written;
    FamilyLayout<Base>::ForEachCase([&]<class Case>(Case) {
        if (const auto* record = dynamic_cast<const Case::Type*>(&value)) written = WriteRecord(*record, secrets);
    });
    return written;
}

template <class Enum>
boost::json::value WriteEnum(Enum value, bool byName) {
    const auto index = static_cast<std::size_t>(value);
    // Names are looked up by number, so 2 gives the third name. A number past the end, or a
    // negative one, which turns into a huge index, is written as a number.
    if (byName && index < EnumNames<Enum>.size()) return EnumNames<Enum>.at(index);
    return static_cast<int>(value);
}

// JSON keys must be text. A string is taken as it is, since serializing it would add quotes; a
// number such as 12 becomes "12".
template <class Key>
std::string WriteKey(const Key& key) {
    boost::json::value text;
    if constexpr (std::is_enum_v<Key>)
        text = WriteEnum(key, true);
    else
        text = WriteJson(key, Secrets::Written);
    return text.is_string() ? std::string(text.get_string()) : boost::json::serialize(text);
}

// The order of the tests matters: abstract types must leave before the later branches, and absent
// values become null before anything is dereferenced.
template <class T>
boost::json::value WriteJson(const T& value, Secrets secrets) {
    if constexpr (Nullable<T>) {
        return value ? WriteJson(*value, secrets) : nullptr;
    } else if constexpr (std::is_abstract_v<T>) {
        return WriteFamily(value, secrets);
    } else if constexpr (HasLayout<T>) {
        return WriteRecord(value, secrets);
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        // The alternative is written bare, with no wrapper that names it.
        return std::visit([&](const auto& record) { return WriteRecord(record, secrets); }, value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteEnum(value, IsWrittenByName<T>);
    } else if constexpr (Sequence<T>) {
        boost::json::array array;
        // Items are not tested for defaults, so an absent one becomes null and the positions hold.
        for (const auto& item : value) array.push_back(WriteJson(item, secrets));
        return array;
    } else if constexpr (Mapping<T>) {
        boost::json::object object;
        for (const auto& [key, item] : value) object[WriteKey(key)] = WriteJson(item, secrets);
        return object;
    } else if constexpr (std::same_as<T, EVCommon::String>) {
        return value.has_value() ? WriteJson(value.Text(), secrets) : nullptr;
    } else if constexpr (std::same_as<T, EVCommon::Guid>) {
        return boost::json::string(value.ToString());
    } else if constexpr (std::same_as<T, EVCommon::Timestamp>) {
        return boost::json::string(FormatTimestamp(value));
    } else if constexpr (std::same_as<T, EVCommon::TimeSpan>) {
        return boost::json::string(FormatTimeSpan(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        return boost::json::string(std::string_view(value));
    }
}

} // namespace protocol
