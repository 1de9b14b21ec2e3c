#include "server/accounts/Secrets.h"

#include <argon2.h>
#include <fmt/core.h>
#include <sodium.h>
#include <sys/mman.h>

#include <array>
#include <charconv>
#include <regex>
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

/// Decodes `text` into `bytes`; false unless it is all one well-formed run that fits.
bool FromBase64(std::string_view text, std::vector<unsigned char>& bytes) {
    bytes.resize(text.size());
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != text.data() + text.size())
        return false;
    bytes.resize(length);
    return true;
}

/// A stored hash in the form that `HashPassphrase` writes, with one lane and the current version.
struct StoredHash {
    /// The shortest hash that libsodium would check.
    static constexpr std::size_t LEAST_HASH_BYTES = 16;

    argon2_type Type = Argon2_id;
    std::uint32_t Kibibytes = 0;
    std::uint32_t Passes = 0;
    std::vector<unsigned char> Salt;
    std::vector<unsigned char> Hash;

    /// False when `encoded` is in any other form, numbers written otherwise included: a damaged hash must not match,
    /// nor ask for a cost that it does not show.
    bool Read(const std::string& encoded) {
        static const std::regex FORM(
            R"(\$argon2(id|i)\$v=19\$m=([1-9][0-9]{0,9}),t=([1-9][0-9]{0,9}),p=1\$([A-Za-z0-9+/]+)\$([A-Za-z0-9+/]+))");
        std::smatch parts;
        if (!std::regex_match(encoded, parts, FORM))
            return false;
        Type = parts[1] == "id" ? Argon2_id : Argon2_i;
        return Number(parts[2].str(), Kibibytes) && Number(parts[3].str(), Passes) &&
               FromBase64(parts[4].str(), Salt) && FromBase64(parts[5].str(), Hash) && Hash.size() >= LEAST_HASH_BYTES;
    }

    static bool Number(const std::string& digits, std::uint32_t& number) {
        return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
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
    return fmt::format("$argon2id$v={}$m={},t={},p=1${}${}", ARGON2_VERSION_13, KIBIBYTES, PASSES,
                       Base64(salt.data(), salt.size()), Base64(hash.data(), hash.size()));
}

bool MatchesPassphrase(const std::string& hash, std::string_view passphrase, HashMemory& memory) {
    StoredHash stored;
    if (!stored.Read(hash) || stored.Kibibytes > KIBIBYTES)
        return crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
    std::vector<unsigned char> made(stored.Hash.size());
    const int result = Run(stored.Type, stored.Passes, stored.Kibibytes, passphrase, stored.Salt, made, memory);
    if (result == ARGON2_MEMORY_ALLOCATION_ERROR)
        throw std::runtime_error("There is not enough memory to check a passphrase");
    return result == ARGON2_OK && sodium_memcmp(made.data(), stored.Hash.data(), made.size()) == 0;
}

} // namespace vantrel::server
