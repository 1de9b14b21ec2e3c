#include "server/accounts/Secrets.h"

#include <argon2.h>
#include <fmt/core.h>
#include <sodium.h>
#include <sys/mman.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace vantrel::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

std::string Hex(const Bytes& bytes) {
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

/// How the passphrases of new names are hashed: Argon2id at the cost that suits a sign-in that a person waits for.
constexpr std::uint32_t PASSES = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::uint32_t KIBIBYTES = crypto_pwhash_MEMLIMIT_INTERACTIVE >> 10;
static_assert(KIBIBYTES << 10 == HashMemory::SIZE);
/// As long as those of the hashes stored before, which libsodium made.
constexpr std::size_t HASH_BYTES = 32;

/// The memory lent to the hash that runs on this thread, since the library's allocation callbacks are told nothing
/// else.
thread_local HashMemory* lent = nullptr;

int Lend(std::uint8_t** memory, std::size_t bytes) {
    *memory = lent != nullptr && bytes <= HashMemory::SIZE ? lent->Take() : nullptr;
    return *memory != nullptr ? ARGON2_OK : ARGON2_MEMORY_ALLOCATION_ERROR;
}

void GiveBack(std::uint8_t* /*memory*/, std::size_t /*bytes*/) {
    lent->Clear();
}

/// Hashes `passphrase` with `salt` into `out`, in `memory`; one of the library's codes.
int Run(argon2_type type, std::uint32_t passes, std::uint32_t kibibytes, std::string_view passphrase,
        std::span<const unsigned char> salt, std::span<unsigned char> out, HashMemory& memory) {
    argon2_context context{};
    context.out = out.data();
    context.outlen = out.size();
    // Only read: the context is not asked to clear them.
    context.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(passphrase.data()));
    context.pwdlen = passphrase.size();
    context.salt = const_cast<std::uint8_t*>(salt.data());
    context.saltlen = salt.size();
    context.t_cost = passes;
    context.m_cost = kibibytes;
    context.lanes = context.threads = 1;
    context.version = ARGON2_VERSION_13;
    context.allocate_cbk = Lend;
    context.free_cbk = GiveBack;
    lent = &memory;
    const int result = argon2_ctx(&context, type);
    lent = nullptr;
    return result;
}

std::string Base64(const unsigned char* bytes, std::size_t length) {
    std::vector<char> text(sodium_base64_ENCODED_LEN(length, sodium_base64_VARIANT_ORIGINAL_NO_PADDING));
    return sodium_bin2base64(text.data(), text.size(), bytes, length, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
}

/// The text of a stored hash before its salt: the only cost and kind that this server writes, as libsodium wrote them
/// for it before.
const std::string& StoredPrefix() {
    static const std::string prefix =
        fmt::format("$argon2id$v={}$m={},t={},p=1$", static_cast<int>(ARGON2_VERSION_13), KIBIBYTES, PASSES);
    return prefix;
}

/// The length in unpadded base64 of `bytes` bytes.
constexpr std::size_t Base64Length(std::size_t bytes) {
    return sodium_base64_ENCODED_LEN(bytes, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) - 1;
}

/// Decodes `text`, which must be exactly the encoding of `bytes.size()` bytes, into `bytes`.
bool FromBase64(std::string_view text, std::span<unsigned char> bytes) {
    std::size_t length = 0;
    const char* end = nullptr;
    return sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                             sodium_base64_VARIANT_ORIGINAL_NO_PADDING) == 0 &&
           end == text.data() + text.size() && length == bytes.size();
}

/// A stored hash in the one form that `HashPassphrase` writes: its cost and kind, and a salt and a hash of their own
/// lengths. It is compared with that form piece by piece, its length first, so that whatever is stored costs no more
/// to refuse than its length says, and a cost that this server does not ask for is never run.
struct StoredHash {
    std::array<unsigned char, crypto_pwhash_SALTBYTES> Salt{};
    std::array<unsigned char, HASH_BYTES> Hash{};

    static constexpr std::size_t SALT_TEXT = Base64Length(crypto_pwhash_SALTBYTES);
    static constexpr std::size_t HASH_TEXT = Base64Length(HASH_BYTES);

    /// False when `encoded` is in any other form, numbers written otherwise included.
    bool Read(std::string_view encoded) {
        const std::string& prefix = StoredPrefix();
        if (encoded.size() != prefix.size() + SALT_TEXT + 1 + HASH_TEXT || !encoded.starts_with(prefix))
            return false;
        const std::string_view salt = encoded.substr(prefix.size(), SALT_TEXT);
        const std::string_view hash = encoded.substr(prefix.size() + SALT_TEXT + 1);
        return encoded[prefix.size() + SALT_TEXT] == '$' && FromBase64(salt, Salt) && FromBase64(hash, Hash);
    }
};

} // namespace

HashMemory::~HashMemory() {
    Release();
}

unsigned char* HashMemory::Take() {
    if (_base == nullptr) {
        void* base = mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        _base = base == MAP_FAILED ? nullptr : base;
    }
    return static_cast<unsigned char*>(_base);
}

void HashMemory::Clear() {
    madvise(_base, SIZE, MADV_DONTNEED);
}

void HashMemory::Release() {
    if (_base != nullptr)
        munmap(_base, SIZE);
    _base = nullptr;
}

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

std::string HashPassphrase(std::string_view passphrase, HashMemory& memory) {
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    randombytes_buf(salt.data(), salt.size());
    std::array<unsigned char, HASH_BYTES> hash{};
    if (const int result = Run(Argon2_id, PASSES, KIBIBYTES, passphrase, salt, hash, memory); result != ARGON2_OK)
        throw std::runtime_error(
            result == ARGON2_MEMORY_ALLOCATION_ERROR
                ? "There is not enough memory to hash a passphrase"
                : fmt::format("A passphrase could not be hashed: {}", argon2_error_message(result)));
    return fmt::format("{}{}${}", StoredPrefix(), Base64(salt.data(), salt.size()), Base64(hash.data(), hash.size()));
}

bool IsStoredHash(std::string_view hash) {
    return StoredHash().Read(hash);
}

bool MatchesPassphrase(std::string_view hash, std::string_view passphrase, HashMemory& memory) {
    StoredHash stored;
    if (!stored.Read(hash))
        return false;
    std::array<unsigned char, HASH_BYTES> made{};
    const int result = Run(Argon2_id, PASSES, KIBIBYTES, passphrase, stored.Salt, made, memory);
    if (result == ARGON2_MEMORY_ALLOCATION_ERROR)
        throw std::runtime_error("There is not enough memory to check a passphrase");
    return result == ARGON2_OK && sodium_memcmp(made.data(), stored.Hash.data(), made.size()) == 0;
}

} // namespace vantrel::server
