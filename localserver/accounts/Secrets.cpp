/*
 * Draws random secrets from OpenSSL and hashes given ones with SHA-256, both as 64 lowercase
 * hexadecimal digits.
 */
#include "localserver/accounts/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace localserver {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const Bytes& bytes) {
    // Each byte is padded to two digits, so 10 becomes 0a and the length stays fixed.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string NewSecret() {
    Bytes bytes{};
    // On failure the bytes are still zeros, which must not go out as a secret.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system has no randomness to give");
    return ToHex(bytes);
}

std::string HashOf(std::string_view secret) {
    Bytes digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return ToHex(digest);
}

} // namespace localserver
