#pragma once

#include "rules/base/Guid.h"
#include "rules/base/String.h"
#include "rules/base/Timestamp.h"

#include <boost/json/value.hpp>

#include <span>

namespace protocol {

/// Null for a text that is empty or blank.
boost::json::value ParseJson(std::string_view text);

/// A JSON value that knows its path, so that asking for the wrong kind throws a `FormatError` that says where.
/// A node must not outlive its parent.
class JsonNode {
public:
    explicit JsonNode(const boost::json::value& value) : _value(value) {}
    JsonNode(const boost::json::value& value, const JsonNode& parent, std::string_view name)
        : _value(value), _parent(&parent), _name(name) {}
    JsonNode(const boost::json::value& value, const JsonNode& parent, std::size_t index)
        : _value(value), _parent(&parent), _index(index) {}

    bool IsNull() const { return _value.is_null(); }
    const boost::json::object& Object() const;
    const boost::json::array& Array() const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(EVCommon::String& value) const;
    void Read(EVCommon::Guid& value) const;
    void Read(EVCommon::Timestamp& value) const;

    /// A number, also one in quotes, or the index of one of the names: an exact match first, then one in any case.
    int Enumerator(std::span<const char* const> names) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    std::string_view Text() const;
    std::string Path() const;

    const boost::json::value& _value;
    const JsonNode* _parent = nullptr;
    std::string_view _name;
    std::optional<std::size_t> _index;
};

} // namespace protocol
