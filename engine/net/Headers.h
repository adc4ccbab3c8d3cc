#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The extra headers of a request.
class Headers {
public:
    /// A control character could end the header and begin another.
    static bool IsValidValue(std::string_view value);

    /// Throws `std::invalid_argument` for a value that is not valid. The message does not repeat the value.
    void Add(std::string name, std::string value);

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _items;
};

} // namespace engine
