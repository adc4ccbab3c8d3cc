/*
 * Builds random protocol responses that are valid in type but not in sense. `Make` picks a branch
 * from the shape of the type and recurses through members, cases and items, with the depth held in
 * `Nonsense` to keep it finite. At the leaves it asks the `Any...` methods, which mix edge values
 * with the names and ids that the caller has put into `Names` and `Ids`. `ListDropper` is a
 * separate pass over a finished response: it walks the same layouts and takes collections out.
 */
#include "tests/journey/Nonsense.h"

#include "protocol/layouts/ResponseLayouts.h"

#include <array>
#include <limits>
#include <utility>

namespace journey {

namespace {

using namespace protocol;

// Declared ahead because the helpers below call it for their parts, while it calls them for whole
// unions and families.
template <class T>
T Make(Nonsense& nonsense);

/// Fills in each member that travels on the wire, and leaves some at their defaults.
struct FillTable {
    Nonsense& nonsense;

    void Field(std::size_t, std::string_view, auto& member, FieldOptions = {}) { Fill(member); }
    void WireOnly(std::size_t, auto& member) { Fill(member); }
    void JsonOnly(std::string_view, auto&, FieldOptions = {}) {}
    void Derived(std::string_view, const auto&, FieldOptions = {}) {}

    template <class Member>
    void Fill(Member& member) {
        if (nonsense.Random().Chance(0.15f)) return;
        member = Make<Member>(nonsense);
    }
};

template <class Select>
int CountCases() {
    int count = 0;
    Select::ForEachCase([&](auto) { ++count; });
    return count;
}

// The choice is known only at run time but each case is a type, so all cases are visited and just
// the matching one is made. With three cases and `chosen` 1, indices 0 and 2 pass by without
// drawing any random numbers.
template <class Union>
Union MakeUnion(Nonsense& nonsense) {
    const int chosen = nonsense.Random().Between(0, CountCases<UnionLayout<Union>>() - 1);
    int index = 0;
    Union value;
    UnionLayout<Union>::ForEachCase([&]<class Case>(Case) {
        if (index++ == chosen) value = Make<typename Case::Type>(nonsense);
    });
    return value;
}

// Walks the cases as `MakeUnion` does, but makes a concrete type and holds it through its abstract
// base, which could not be created itself.
template <class Base>
EVCommon::Ref<Base> MakeFamily(Nonsense& nonsense) {
    const int chosen = nonsense.Random().Between(0, CountCases<FamilyLayout<Base>>() - 1);
    int index = 0;
    EVCommon::Ref<Base> value;
    FamilyLayout<Base>::ForEachCase([&]<class Case>(Case) {
        if (index++ == chosen) value = EVCommon::MakeRef<typename Case::Type>(Make<typename Case::Type>(nonsense));
    });
    return value;
}

/// How many items a list gets: fewer the deeper it is, and sometimes none.
int ItemCount(Nonsense& nonsense) {
    // The depth already counts the list's own `Make` call. A list at depth 2 may get up to 4
    // items, one at depth 3 up to 2, and one at depth 6 none.
    if (nonsense.Depth() > 5) return 0;
    return nonsense.Random().Between(0, nonsense.Depth() > 2 ? 2 : 4);
}

template <class T>
T Make(Nonsense& nonsense) {
    // Counts this call until it returns by whichever branch, so the depth equals the number of
    // `Make` calls now on the stack.
    const Nonsense::Deeper deeper(nonsense);
    if constexpr (Nullable<T>) {
        // Past depth 7 a nullable value is left empty without a draw, which ends types that
        // contain themselves.
        if (nonsense.Depth() > 7 || nonsense.Random().Chance(0.2f)) return {};
        if constexpr (std::is_abstract_v<Content<T>>)
            return MakeFamily<Content<T>>(nonsense);
        else
            return Present<T>(Make<Content<T>>(nonsense));
    } else if constexpr (IsUnion<T>) {
        return MakeUnion<T>(nonsense);
    } else if constexpr (std::is_enum_v<T>) {
        // Numbers that no enumeration names are nonsense too.
        return static_cast<T>( // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
            nonsense.Random().Chance(0.9f) ? nonsense.Random().Between(0, 8) : nonsense.AnyNumber());
    } else if constexpr (Sequence<T>) {
        std::vector<typename T::value_type> items;
        for (int i = ItemCount(nonsense); i > 0; --i) items.push_back(Make<typename T::value_type>(nonsense));
        // Now and then the same item twice.
        if (!items.empty() && nonsense.Random().Chance(0.1f)) items.push_back(items.front());
        return T(std::move(items));
    } else if constexpr (Mapping<T>) {
        T map;
        // A key that is drawn twice overwrites the earlier entry, so the map may end up smaller
        // than the count.
        for (int i = ItemCount(nonsense); i > 0; --i)
            map[Make<typename T::key_type>(nonsense)] = Make<typename T::mapped_type>(nonsense);
        return map;
    } else if constexpr (HasLayout<T>) {
        // The braces matter: `FillTable` skips some members, and those must hold defaults rather
        // than leftover memory.
        T record{};
        FillTable table{nonsense};
        Layout<T>(table, record);
        return record;
    } else if constexpr (std::same_as<T, bool>) {
        return nonsense.Random().Chance(0.5f);
    } else if constexpr (std::same_as<T, int>) {
        return nonsense.AnyNumber();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(nonsense.AnyNumber()) * nonsense.Random().Fraction();
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, EVCommon::String>) {
        return T(nonsense.AnyName());
    } else if constexpr (std::same_as<T, EVCommon::Guid>) {
        return nonsense.AnyId();
    } else if constexpr (std::same_as<T, EVCommon::Timestamp>) {
        return nonsense.AnyTime();
    } else if constexpr (std::same_as<T, EVCommon::TimeSpan>) {
        return nonsense.AnySpan();
    } else {
        // The condition depends on `T`, so it fails only when a type reaches this branch. A layout
        // member of a new kind therefore stops the build until it gets a branch above.
        static_assert(sizeof(T) == 0, "No nonsense of this type");
    }
}

/// Takes collections away at random, deep inside too. The records behind `Ref`s may be the server's own, so each is
/// copied before it is changed.
struct ListDropper {
    Nonsense& nonsense;

    void Field(std::size_t, std::string_view, auto& member, FieldOptions = {}) { Drop(member); }
    void WireOnly(std::size_t, auto& member) { Drop(member); }
    void JsonOnly(std::string_view, auto&, FieldOptions = {}) {}
    void Derived(std::string_view, const auto&, FieldOptions = {}) {}

    template <class T>
    void Drop(T& value) {
        if constexpr (std::is_const_v<T>) {
            return;
        } else if constexpr (Nullable<T>) {
            if (!value) return;
            if constexpr (IsInstanceOf<T, EVCommon::Ref>) {
                // An abstract record cannot be copied through its base, so it stays shared and
                // nothing inside it is touched.
                if constexpr (!std::is_abstract_v<Content<T>>) {
                    // The reference must point to the copy before the walk goes on, or the changes
                    // would land in the shared record.
                    value = EVCommon::MakeRef<Content<T>>(Content<T>(*value));
                    Drop(*value);
                }
            } else {
                // An optional record is kept; a collection goes now and then.
                const bool isCollection = !IsInstanceOf<T, EVCommon::Optional>;
                if (isCollection && nonsense.Random().Chance(0.25f)) {
                    value.reset();
                    return;
                }
                Drop(*value);
            }
        } else if constexpr (IsUnion<T>) {
            UnionLayout<T>::ForEachCase([&]<class Case>(Case) {
                if (auto* alternative = std::get_if<typename Case::Type>(&value)) Drop(*alternative);
            });
        } else if constexpr (Sequence<T>) {
            // Items that come out const, as those of a `std::set` do, are turned away by the first
            // check in `Drop`.
            for (auto& item : value) Drop(item);
        } else if constexpr (Mapping<T>) {
            for (auto& entry : value) Drop(entry.second);
        } else if constexpr (HasLayout<T>) {
            Layout<T>(*this, value);
        }
    }
};

// Turns a run-time index into a compile-time one: the fold compares `chosen` with each index in
// turn, and only the equal one makes its alternative.
template <std::size_t... Index>
EVCommon::IResponse MakeResponse(Nonsense& nonsense, std::size_t chosen, std::index_sequence<Index...>) {
    EVCommon::IResponse response;
    ((chosen == Index ? void(response = Make<std::variant_alternative_t<Index, EVCommon::IResponse::variant>>(nonsense))
                      : void()),
     ...);
    return response;
}

} // namespace

EVCommon::IResponse Nonsense::AnyResponse() {
    constexpr std::size_t Kinds = std::variant_size_v<EVCommon::IResponse::variant>;
    return MakeResponse(*this, _random.Next() % Kinds, std::make_index_sequence<Kinds>());
}

void Nonsense::DropLists(EVCommon::IResponse& response) {
    ListDropper{*this}.Drop(response);
}

std::string Nonsense::AnyName() {
    if (!Names.empty() && _random.Chance(0.8f)) return Names[_random.Next() % Names.size()];
    static constexpr std::array<const char*, 5> Odd{"", " ", "x", "\xD0\x96\xD0\xB6 \xF0\x9F\x8C\xB2", "{0}"};
    // With `Names` filled, about 80 names in 100 are known ones, 16 come from this array and 4 are
    // long. With `Names` empty, the array and the long text share all draws.
    if (_random.Chance(0.8f)) return Odd[_random.Next() % Odd.size()];
    return std::string(static_cast<std::size_t>(_random.Between(100, 3000)), 'w');
}

EVCommon::Guid Nonsense::AnyId() {
    if (!Ids.empty() && _random.Chance(0.7f)) return Ids[_random.Next() % Ids.size()];
    // With `Ids` filled this gives about 70 known ids in 100, 15 default ones and 15 new ones.
    return _random.Chance(0.5f) ? EVCommon::Guid{} : EVCommon::Guid::NewGuid();
}

int Nonsense::AnyNumber() {
    switch (_random.Between(0, 6)) {
    case 0: return 0;
    case 1: return -1;
    case 2: return std::numeric_limits<int>::max();
    case 3: return std::numeric_limits<int>::min();
    case 4: return _random.Between(-1000000, 1000000);
    default: return _random.Between(0, 10);
    }
}

EVCommon::Timestamp Nonsense::AnyTime() {
    switch (_random.Between(0, 4)) {
    case 0: return {};
    case 1: return {.Ticks = EVCommon::Timestamp::MaxTicks};
    default: {
        const auto now = EVCommon::Timestamp::FromSystemTime(_now);
        // Up to a day either side of `_now`, at 10,000,000 ticks to the second. The cast comes
        // before the multiplication because 86400 seconds make 864,000,000,000 ticks, far more
        // than an `int` holds.
        return {.Ticks = now.Ticks + static_cast<std::int64_t>(_random.Between(-86400, 86400)) * 10'000'000};
    }
    }
}

EVCommon::TimeSpan Nonsense::AnySpan() {
    switch (_random.Between(0, 3)) {
    case 0: return EVCommon::TimeSpan(std::numeric_limits<std::int64_t>::max());
    case 1: return EVCommon::TimeSpan(-_random.Between(0, 1000000));
    default: return EVCommon::TimeSpan(static_cast<std::int64_t>(_random.Between(0, 86400)) * 10'000'000);
    }
}

} // namespace journey
