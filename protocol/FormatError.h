#pragma once

#include <stdexcept>
#include <string>

namespace protocol {

/// A message or a file is not what it should be. `what()` is the reason followed by the place.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& reason, const std::string& place)
        : std::runtime_error(reason + " (at " + place + ")"), _reason(reason), _place(place) {}

    const std::string& Reason() const { return _reason; }
    /// A byte offset, a line, or the path of a JSON member.
    const std::string& Place() const { return _place; }

private:
    std::string _reason;
    std::string _place;
};

} // namespace protocol
