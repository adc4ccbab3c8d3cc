#pragma once

#include "protocol/Wire.h"
#include "protocol/layouts/Layout.h"
#include "protocol/wire/BuiltinFormatter.h"
#include "protocol/wire/Lz4Wrapper.h"

#include <algorithm>

namespace protocol {

/// The wire form of `T`: a stateless `Serialize` and `Deserialize`. A type that has none does not compile.
template <class T>
struct Formatter;

/// Hands out each type's formatter, chosen at compile time.
struct GeneratedResolver {
    static const GeneratedResolver Instance;

    template <class T>
    struct FormatterCache {
        static constexpr protocol::Formatter<T> Formatter{};
    };

    template <class T>
    constexpr const Formatter<T>& GetFormatter() const {
        return FormatterCache<T>::Formatter;
    }
};

inline constexpr GeneratedResolver GeneratedResolver::Instance{};

template <class T>
void WriteValue(WireWriter& writer, const T& value) {
    GeneratedResolver::Instance.GetFormatter<T>().Serialize(writer, value);
}

template <class T>
T ReadValue(WireReader& reader) {
    return GeneratedResolver::Instance.GetFormatter<T>().Deserialize(reader);
}

template <Builtin T>
struct Formatter<T> : BuiltinFormatter<T> {};

/// Any number is taken, named or not.
template <class T>
    requires std::is_enum_v<T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, T value) { writer.WriteInteger(static_cast<int>(value)); }
    static T Deserialize(WireReader& reader) { return static_cast<T>(reader.ReadInt32()); }
};

template <Nullable T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, const T& value) {
        value ? WriteValue(writer, *value) : writer.WriteNil();
    }

    static T Deserialize(WireReader& reader) {
        if (reader.TryReadNil()) return {};
        if constexpr (IsUnion<Content<T>>)
            return Formatter<Content<T>>::Deserialize(reader);
        else
            return Present<T>(ReadValue<Content<T>>(reader));
    }
};

/// Nil reads as empty here: a list that tells the two apart is `Nullable`, and has looked for nil before.
template <Sequence T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, const T& items) {
        writer.WriteArrayHeader(items.size());
        for (const auto& item : items) WriteValue(writer, item);
    }

    static T Deserialize(WireReader& reader) {
        using Item = typename T::value_type;
        std::vector<Item> items;
        const std::size_t count = reader.TryReadNil() ? 0 : reader.ReadArrayHeader();
        reader.CountElements(count);
        // A one-byte element may be a large record in memory: room is made ahead for no more than the bytes left.
        items.reserve(std::min(count, reader.Rest().size() / sizeof(Item)));
        while (items.size() < count) items.push_back(ReadValue<Item>(reader));
        return T(std::move(items));
    }
};

template <Mapping T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, const T& map) {
        writer.WriteMapHeader(map.size());
        for (const auto& [key, value] : map) {
            WriteValue(writer, key);
            WriteValue(writer, value);
        }
    }

    static T Deserialize(WireReader& reader) {
        T map;
        const std::size_t count = reader.ReadMapHeader();
        reader.CountElements(count);
        while (map.size() < count) {
            auto key = ReadValue<typename T::key_type>(reader);
            if (!map.TryAdd(std::move(key), ReadValue<typename T::mapped_type>(reader)))
                reader.Fail("A map repeats a key.");
        }
        return map;
    }
};

/// Hands the rows that have a wire key to `Visit(key, member)`.
template <class Visit>
struct WireTable {
    Visit WireOnly;

    void Field(std::size_t key, std::string_view, auto& member, FieldOptions = {}) { WireOnly(key, member); }
    void JsonOnly(std::string_view, auto&, FieldOptions = {}) {}
    void Derived(std::string_view, const auto&, FieldOptions = {}) {}
};

/// A record is an array indexed by its wire keys.
template <HasLayout T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, const T& record) {
        std::size_t count = 0;
        ForEachMember(record, [&](std::size_t key, auto&) { count = key + 1; });
        writer.WriteArrayHeader(count);

        std::size_t next = 0;
        ForEachMember(record, [&](std::size_t key, auto& member) {
            while (next++ < key) writer.WriteNil();
            WriteValue(writer, member);
        });
    }

    /// Elements that no member claims are skipped; members beyond the array's end become zero or absent.
    static T Deserialize(WireReader& reader) {
        if (reader.TryReadNil()) reader.Fail("typecode is null, struct not supported");
        const std::size_t count = reader.ReadArrayHeader();

        T record;
        std::size_t next = 0;
        ForEachMember(record, [&]<class Member>(std::size_t key, Member& member) {
            if (key >= count) {
                member = Member{};
                return;
            }
            while (next++ < key) reader.Skip();
            member = ReadValue<Member>(reader);
        });
        while (next++ < count) reader.Skip();
        return record;
    }

private:
    template <class Visit>
    static void ForEachMember(auto& record, Visit visit) {
        WireTable<Visit> table{visit};
        Layout<T>(table, record);
    }
};

/// A union is an array of its key and its body. An unknown key reads as absent, so that a peer may be newer.
template <IsUnion T>
struct Formatter<T> {
    static void Serialize(WireWriter& writer, const T& value) {
        UnionLayout<T>::ForEachCase([&]<class Case>(Case) {
            const auto* body = std::get_if<typename Case::Type>(&value);
            if (!body) return;

            writer.WriteArrayHeader(2);
            writer.WriteFixedInt32(Case::Key);
            WriteValue(writer, *body);
        });
    }

    static EVCommon::Optional<T> Deserialize(WireReader& reader) {
        if (reader.ReadArrayHeader() != 2) {
            reader.Fail("Invalid Union data was detected. Type:global::" + std::string(UnionLayout<T>::Name));
        }
        const int key = reader.ReadInt32();
        if constexpr (requires { UnionLayout<T>::IsReserved(key); }) {
            if (UnionLayout<T>::IsReserved(key)) reader.Fail("The key " + std::to_string(key) + " has no layout.");
        }
        if (reader.TryReadNil()) return {};

        EVCommon::Optional<T> value;
        UnionLayout<T>::ForEachCase([&]<class Case>(Case) {
            if (key == Case::Key) value.emplace(ReadValue<typename Case::Type>(reader));
        });
        if (!value) reader.Skip();
        return value;
    }
};

template <class T>
Bytes WireCodec<T>::Serialize(const T& value, Compression compression) {
    WireWriter writer;
    WriteValue(writer, value);
    return compression == Compression::None ? writer.Take() : Compress(writer.Take());
}

template <class T>
Decoded<T> WireCodec<T>::Deserialize(ByteView bytes) {
    WireReader reader(bytes);
    if (const auto plain = TryDecompress(reader)) {
        WireReader inner(*plain, " of the uncompressed value");
        return {ReadValue<EVCommon::Optional<T>>(inner), reader.Position()};
    }
    return {ReadValue<EVCommon::Optional<T>>(reader), reader.Position()};
}

} // namespace protocol
