#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Borrows the thread's one reusable buffer, in which a text is put together without allocating.
/// Making a second while one exists throws.
class ScratchText {
public:
    ScratchText();
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;
    ~ScratchText();

    void Append(std::string_view text) { _buffer += text; }
    void Append(std::int64_t number);

    /// Valid until the next change.
    std::string_view View() const { return _buffer; }

private:
    std::string& _buffer;
};

} // namespace engine
