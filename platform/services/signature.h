// Detached Ed25519 signatures (libsodium) for code that arrives over the network: a downloaded module
// is opened only after its bytes have been checked against the publisher's key.
#pragma once

#include "platform/services/http.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct PublicKey {
    std::array<std::uint8_t, 32> bytes{};
};

// 64 hexadecimal digits, as the settings hold the key; anything else is no key.
std::optional<PublicKey> parsePublicKey(std::string_view hex);

// A signature is the 64 raw bytes of a detached Ed25519 signature of the whole message.
inline constexpr std::size_t kSignatureSize = 64;
bool verifySignature(const Bytes& message, const Bytes& signature, const PublicKey& key);

} // namespace platform
