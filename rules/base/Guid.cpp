/*
 * Creates, parses, prints and hashes 16-byte identifiers. Parsing and printing walk the bytes in
 * the same order, and `StartsGroup` tells both where a hyphen goes, so the output of `ToString`
 * parses back to the same value.
 */
#include "rules/base/Guid.h"

#include <charconv>
#include <random>

namespace EVCommon {

namespace {

constexpr std::size_t BareLength = 32;
constexpr std::size_t GroupedLength = 36;

// Groups of 8-4-4-4-12 digits are 4, 2, 2, 2 and 6 bytes long, which puts the later starts at 4,
// 6, 8 and 10.
bool StartsGroup(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

bool IsBracketed(std::string_view text) {
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
}

} // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device entropy;
    Guid id;
    for (std::uint8_t& byte : id.Bytes) byte = static_cast<std::uint8_t>(entropy());

    // Version 4, variant 1: a random identifier.
    id.Bytes[6] = (id.Bytes[6] & 0x0F) | 0x40;
    id.Bytes[8] = (id.Bytes[8] & 0x3F) | 0x80;
    return id;
}

Optional<Guid> Guid::TryParse(std::string_view text) {
    // Brackets are dropped only as a matching pair around the grouped form; 32 bare digits in
    // braces make 34 characters and are refused.
    if (text.size() == GroupedLength + 2 && IsBracketed(text)) text = text.substr(1, GroupedLength);
    const bool isGrouped = text.size() == GroupedLength;
    if (!isGrouped && text.size() != BareLength) return {};

    Guid id;
    const char* cursor = text.data();
    for (std::size_t i = 0; i < id.Bytes.size(); ++i, cursor += 2) {
        if (isGrouped && StartsGroup(i) && *cursor++ != '-') return {};
        // `from_chars` stops at the first character that is no hexadecimal digit, so "4g" ends one
        // short and fails.
        if (std::from_chars(cursor, cursor + 2, id.Bytes[i], 16).ptr != cursor + 2) return {};
    }
    return id;
}

Guid Guid::Parse(std::string_view text) {
    if (const auto id = TryParse(text)) return *id;
    throw std::invalid_argument("Not a GUID: " + std::string(text));
}

std::string Guid::ToString() const {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        if (StartsGroup(i)) text += '-';
        text += Digits[Bytes[i] >> 4];
        text += Digits[Bytes[i] & 0x0F];
    }
    return text;
}

int Guid::GetHashCode() const {
    std::uint32_t hash = 0;
    // Folds the bytes into 32 bits by XOR: bytes 0, 4, 8 and 12 share the lowest eight bits, bytes
    // 1, 5, 9 and 13 the next.
    for (std::size_t i = 0; i < Bytes.size(); ++i) hash ^= std::uint32_t{Bytes[i]} << (i % 4 * 8);
    return static_cast<int>(hash);
}

} // namespace EVCommon
