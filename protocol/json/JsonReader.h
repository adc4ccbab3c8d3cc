/*
 * Builds typed values from a JSON tree. ReadJson picks a reader by the type's traits at compile
 * time, and the readers call it again for their elements and members. For a record, Layout names
 * the members to a JsonReadTable, which fetches them from the object one by one. Members of the
 * object that the layout does not name are ignored.
 */
#pragma once

#include "protocol/json/JsonNode.h"
#include "protocol/layouts/Layout.h"

namespace protocol {

// Declared ahead because the readers below and ReadJson call each other.
template <class T>
T ReadJson(const JsonNode& node);

/// Sets every member of a record: from the object, or else to its default.
class JsonReadTable {
public:
    explicit JsonReadTable(const JsonNode& node) : _node(node), _object(node.Object()) {}

    void Field(std::size_t, std::string_view name, auto& member, FieldOptions options = {}) {
        JsonOnly(name, member, options);
    }
    // Such a member keeps the value that the record was constructed with.
    void WireOnly(std::size_t, auto&) {}
    void Derived(std::string_view, const auto&, FieldOptions = {}) {}

    template <class Member>
    void JsonOnly(std::string_view name, Member& member, FieldOptions options = {}) {
        // A member that is present but null still goes to ReadJson, so null does not stand for the
        // default: an int fails on it.
        if (const auto* value = _object.if_contains(name))
            member = ReadJson<Member>({*value, _node, name});
        else if constexpr (std::is_arithmetic_v<Member> || std::is_enum_v<Member>)
            member = static_cast<Member>(options.Default);
        else
            member = Member{};
    }

private:
    const JsonNode& _node;
    const boost::json::object& _object;
};

/// The member "type" selects the class.
template <class Base>
EVCommon::Ref<Base> ReadFamily(const JsonNode& node) {
    const auto* tag = node.Object().if_contains("type");
    if (!tag) node.Fail("The member \"type\" is missing.");
    const JsonNode tagNode(*tag, node, "type");
    const auto type = ReadJson<decltype(std::declval<Base&>().Type())>(tagNode);

    EVCommon::Ref<Base> result;
    FamilyLayout<Base>::ForEachCase([&]<class Case>(Case) {
        if (type == Case::Key) result = EVCommon::MakeRef<typename Case::Type>(ReadJson<typename Case::Type>(node));
    });
    // Fails on the tag's node, so that the path in the error ends in "type".
    if (!result) tagNode.Fail("No kind has the type " + std::to_string(static_cast<int>(type)) + ".");
    return result;
}

template <Sequence T>
T ReadSequence(const JsonNode& node) {
    std::vector<typename T::value_type> items;
    // The size before the push is the index of the current item, which puts the right place into
    // errors.
    for (const auto& item : node.Array()) items.push_back(ReadJson<typename T::value_type>({item, node, items.size()}));
    return T(std::move(items));
}

template <class Key>
Key ReadKey(const JsonNode& name) {
    // Names in a JSON object are strings, which Read(int&) refuses. Enumerator without names takes
    // the quoted number, so "12" gives 12.
    if constexpr (std::same_as<Key, int>)
        return name.Enumerator({});
    else
        return ReadJson<Key>(name);
}

template <Mapping T>
T ReadMapping(const JsonNode& node) {
    T map;
    for (const auto& member : node.Object()) {
        // The key's node refers to this value, so it needs a variable that outlives the node.
        const boost::json::value name = member.key();
        const auto key = ReadKey<typename T::key_type>({name, node, member.key()});
        // Different names can give one key, as "1" and "01" do for int; the later value then
        // replaces the earlier.
        map[key] = ReadJson<typename T::mapped_type>({member.value(), node, member.key()});
    }
    return map;
}

template <class T>
T ReadJson(const JsonNode& node) {
    // Tested first, so that null is dealt with before the content's own reader, which may refuse
    // it.
    if constexpr (Nullable<T>) {
        if (node.IsNull()) return {};
        if constexpr (std::is_abstract_v<Content<T>>)
            return ReadFamily<Content<T>>(node);
        else
            return Present<T>(ReadJson<Content<T>>(node));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(node.Enumerator(EnumNames<T>));
    } else if constexpr (Sequence<T>) {
        return ReadSequence<T>(node);
    } else if constexpr (Mapping<T>) {
        return ReadMapping<T>(node);
    } else if constexpr (HasLayout<T>) {
        T record;
        JsonReadTable table(node);
        Layout<T>(table, record);
        return record;
    } else {
        T value{};
        node.Read(value);
        return value;
    }
}

} // namespace protocol
