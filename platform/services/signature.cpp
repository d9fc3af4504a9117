/*
 * Turns a hexadecimal key into raw bytes and checks a detached signature against it, answering
 * failure with an empty optional or false.
 */
#include "platform/services/signature.h"

#include <sodium.h>

namespace platform {

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<PublicKey> parsePublicKey(std::string_view hex) {
    static_assert(sizeof(PublicKey::bytes) == crypto_sign_PUBLICKEYBYTES);
    PublicKey key;
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium_hex2bin stops at a non-digit and still reports success: a bad
    // eleventh character yields five bytes, which the length and end tests refuse.
    if (hex.size() != 2 * key.bytes.size() ||
        sodium_hex2bin(key.bytes.data(), key.bytes.size(), hex.data(), hex.size(), nullptr, &length, &end) !=
            0 ||
        length != key.bytes.size() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    return key;
}

bool verifySignature(const Bytes& message, const Bytes& signature, const PublicKey& key) {
    static_assert(kSignatureSize == crypto_sign_BYTES);
    // The verify call takes no signature length, so a shorter buffer would be read past its end.
    if (!sodiumReady() || signature.size() != kSignatureSize) {
        return false;
    }
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), key.bytes.data()) ==
           0;
}

} // namespace platform
