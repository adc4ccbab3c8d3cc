/*
 * Lends out one string per thread, which keeps its capacity between borrowers, with a flag to
 * refuse nested use.
 */
#include "engine/format/ScratchText.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

thread_local std::string buffer;
thread_local bool isBorrowed = false;

} // namespace

ScratchText::ScratchText() : _buffer(buffer) {
    // A throw here skips the destructor, so the first borrower's claim stands.
    if (std::exchange(isBorrowed, true)) throw std::logic_error("Nested use of the formatter's scratch buffer");
    _buffer.clear();
}

ScratchText::~ScratchText() {
    isBorrowed = false;
}

void ScratchText::Append(std::int64_t number) {
    const fmt::format_int digits(number);
    _buffer.append(digits.data(), digits.size());
}

} // namespace engine
