/*
 * Turns a text into the hex signature that saved data is checked against, and throws when OpenSSL
 * fails.
 */
#include "core/save/sql_addon.hpp"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace tombrelle {

std::string SqlAddon::ae(std::string_view text) const {
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha512(), text.data(), static_cast<int>(text.size()),
              reinterpret_cast<const unsigned char*>(signingText.data()), signingText.size(), digest.data(), nullptr))
        throw std::runtime_error("the signature could not be computed");
    // Two digits for each of the 64 bytes, so the result has 128 characters; a byte of 10 gives
    // 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace tombrelle
