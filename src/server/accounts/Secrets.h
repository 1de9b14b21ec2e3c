#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::server {

/// Must have run before the rest of this file is used.
void InitSecrets();

/// 256 random bits in hexadecimal.
std::string NewSecret();

/// What is stored in place of a device id, ticket or token. These are long and random, so a fast hash will do.
std::string HashSecret(std::string_view secret);

/// The memory that one passphrase hash works in, for one hash at a time. It is mapped when it is first needed and kept
/// from one hash to the next while more wait: mapping and unmapping 64 MiB holds the lock of the process's mappings,
/// and with it every thread that grows its heap or touches a new page, and a crowd of sign-ins would do so dozens of
/// times a second. Between hashes its pages go back to the system, and only its addresses stay taken.
class HashMemory {
public:
    /// What a passphrase hash takes, in bytes.
    static constexpr std::size_t SIZE = std::size_t{64} << 20;

    HashMemory() = default;
    ~HashMemory();
    HashMemory(const HashMemory&) = delete;
    HashMemory& operator=(const HashMemory&) = delete;

    /// `SIZE` bytes, or null when they can't be had.
    unsigned char* Take();
    /// Gives the pages of what `Take` lent back to the system.
    void Clear();
    /// Gives back its addresses too, until the next `Take`.
    void Release();
    bool IsMapped() const { return _base != nullptr; }

private:
    void* _base = nullptr;
};

/// A salted and deliberately slow hash, for what a person made up, in the standard encoded form.
std::string HashPassphrase(std::string_view passphrase, HashMemory& memory);
/// Whether `hash` is in the one form that `HashPassphrase` writes, at its cost, as libsodium wrote them before. Any
/// other stored hash is damaged or foreign: it matches no passphrase, and is refused without hashing anything.
bool IsStoredHash(std::string_view hash);
/// Whether `passphrase` is the one that `hash` was made of; false at once for a hash that `IsStoredHash` refuses.
bool MatchesPassphrase(std::string_view hash, std::string_view passphrase, HashMemory& memory);

} // namespace vantrel::server
