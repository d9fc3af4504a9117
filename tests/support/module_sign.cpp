// Test-only signing tool: makes a throw-away Ed25519 key pair at build time and signs fixture modules
// with it, the way the publisher signs the modules it serves.
//   module_sign keygen <secret key file> <public key file (hex)>
//   module_sign sign <secret key file> <module>            writes <module>.sig
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sodium.h>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> readAll(const char* path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool writeAll(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0 || argc != 4) {
        std::fprintf(stderr, "usage: module_sign keygen <secret> <public> | sign <secret> <module>\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "keygen") {
        unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
        unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
        crypto_sign_keypair(publicKey, secretKey);
        char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
        sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
        const bool ok =
            writeAll(argv[2], secretKey, sizeof secretKey) && writeAll(argv[3], hex, sizeof hex - 1);
        sodium_memzero(secretKey, sizeof secretKey);
        return ok ? 0 : 1;
    }
    if (command == "sign") {
        bool ok = false;
        const auto secretKey = readAll(argv[2], ok);
        if (!ok || secretKey.size() != crypto_sign_SECRETKEYBYTES) {
            std::fprintf(stderr, "module_sign: bad secret key %s\n", argv[2]);
            return 1;
        }
        const auto message = readAll(argv[3], ok);
        if (!ok) {
            std::fprintf(stderr, "module_sign: cannot read %s\n", argv[3]);
            return 1;
        }
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, message.data(), message.size(), secretKey.data());
        return writeAll(std::string(argv[3]) + ".sig", signature, sizeof signature) ? 0 : 1;
    }
    std::fprintf(stderr, "module_sign: unknown command %s\n", argv[1]);
    return 2;
}
