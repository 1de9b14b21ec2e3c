#include "server/accounts/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace vantrel::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

std::string Hex(const Bytes& bytes) {
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

void InitSecrets() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be started");
}

std::string NewSecret() {
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashSecret(std::string_view secret) {
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string HashPassphrase(std::string_view passphrase) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), passphrase.data(), passphrase.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("There is not enough memory to hash a passphrase");
    return hash.data();
}

bool MatchesPassphrase(const std::string& hash, std::string_view passphrase) {
    return crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
}

} // namespace vantrel::server
