#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

// Each record has one table, from which the readers and writers of both forms follow. Its rows, in key order, are:
//
//   table.Field(key, name, member, options)   on the wire and in JSON
//   table.WireOnly(key, member)
//   table.JsonOnly(name, member, options)
//   table.Derived(name, getter, options)      written to JSON, ignored when read
namespace protocol {

struct FieldOptions {
    /// What JSON leaves out and fills in, for a number or an enumeration. The wire always fills in zero.
    int Default = 0;
    bool AlwaysWritten = false;
    /// Masked in the log.
    bool Secret = false;
};

/// Specialised per record as a lambda that hands each row to the table.
template <class Record>
inline constexpr auto Layout = nullptr;

template <class T>
concept HasLayout = !std::is_null_pointer_v<decltype(Layout<T>)>;

/// An enumeration's names in JSON, from the value 0 up. They are always read; only a few types are written so.
template <class Enum>
inline constexpr auto EnumNames = std::array<const char*, 0>{};

template <class Enum>
inline constexpr bool IsWrittenByName = false;

/// One class of a union or of a polymorphic family, under its key.
template <auto KeyValue, class Class>
struct Case {
    static constexpr auto Key = KeyValue;
    using Type = Class;

    std::string_view Name;
};

/// Specialised per union with its `Name` on the wire and `ForEachCase`, which lists its key table.
template <class Union>
struct UnionLayout;

template <class T>
concept IsUnion = requires { UnionLayout<T>::Name; };

/// Specialised per abstract class with `ForEachCase`, which lists the classes that the JSON member "type" selects.
template <class Base>
struct FamilyLayout;

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

/// A value behind `*` that may be absent.
template <class T>
concept Nullable = IsInstanceOf<T, EVCommon::Optional> || IsInstanceOf<T, EVCommon::Ref> ||
                   IsInstanceOf<T, EVCommon::List> || IsInstanceOf<T, EVCommon::Map> || std::same_as<T, EVCommon::Set>;

template <class T>
concept Sequence = IsInstanceOf<T, std::vector> || std::same_as<T, EVCommon::StringSet>;

template <class T>
concept Mapping = requires { typename T::mapped_type; };

/// What a `Nullable` holds.
template <Nullable T>
using Content = std::remove_cvref_t<decltype(*std::declval<T&>())>;

/// Makes a `Nullable` present.
template <Nullable T>
T Present(Content<T>&& content) {
    if constexpr (IsInstanceOf<T, EVCommon::Ref>)
        return std::make_shared<Content<T>>(std::move(content));
    else
        return T(std::move(content));
}

} // namespace protocol
