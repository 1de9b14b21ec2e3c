#include "server/accounts/Passphrases.h"
#include "server/accounts/Secrets.h"

#include <argon2.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::server {
namespace {

class SecretsTest : public testing::Test {
protected:
    SecretsTest() { InitSecrets(); }

    /// How many pages of `memory` the system holds for it.
    static std::size_t ResidentPages(HashMemory& memory) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> pages(HashMemory::SIZE / page);
        EXPECT_EQ(mincore(memory.Take(), HashMemory::SIZE, pages.data()), 0);
        return static_cast<std::size_t>(std::ranges::count_if(pages, [](unsigned char bits) { return bits & 1; }));
    }

    HashMemory Memory;
};

TEST_F(SecretsTest, PassphrasesMatchOnlyTheirOwnHashesInEitherLibrarysForm) {
    const std::string made = HashPassphrase("correct horse", Memory);
    EXPECT_TRUE(made.starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << made;
    EXPECT_NE(made, HashPassphrase("correct horse", Memory)) << "each hash has a salt of its own";
    EXPECT_TRUE(MatchesPassphrase(made, "correct horse", Memory));
    EXPECT_FALSE(MatchesPassphrase(made, "correct horsf", Memory));
    EXPECT_FALSE(MatchesPassphrase(made, "", Memory));
    EXPECT_EQ(crypto_pwhash_str_verify(made.c_str(), "correct horse", 13), 0);

    // Hashes stored by earlier versions were made by libsodium, at this cost.
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    ASSERT_EQ(crypto_pwhash_str(stored.data(), "Straße", 7, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    EXPECT_TRUE(IsStoredHash(stored.data())) << stored.data();
    EXPECT_TRUE(MatchesPassphrase(stored.data(), "Straße", Memory)) << stored.data();
    EXPECT_FALSE(MatchesPassphrase(stored.data(), "Strasse", Memory)) << stored.data();
    // At any other cost the server never wrote one, so such a hash is damaged, however well it is formed.
    ASSERT_EQ(crypto_pwhash_str(stored.data(), "Straße", 7, 3, crypto_pwhash_MEMLIMIT_MIN), 0);
    EXPECT_FALSE(IsStoredHash(stored.data())) << stored.data();
    EXPECT_FALSE(MatchesPassphrase(stored.data(), "Straße", Memory)) << stored.data();
}

TEST_F(SecretsTest, DamagedOrForeignHashesMatchNothingAndAreReadNoFurtherThanTheirLength) {
    const std::string made = HashPassphrase("x", Memory);
    const std::string salt = made.substr(made.rfind('$', made.rfind('$') - 1) + 1);
    const std::string saltOnly = salt.substr(0, salt.find('$'));
    const std::string tag = salt.substr(salt.find('$') + 1);
    const auto with = [&](std::string_view part, std::string_view instead) {
        std::string hash = made;
        return hash.replace(hash.find(part), part.size(), instead);
    };
    // A tag shorter than libsodium would check.
    std::array<char, 128> shortTag{};
    ASSERT_EQ(argon2id_hash_encoded(2, 8, 1, "x", 1, "sixteen byte salt", 16, 4, shortTag.data(), shortTag.size()),
              ARGON2_OK);
    // A salt's last character carries bits that must be 0 (as 'A' and 'Q' do, and 'B' does not).
    std::string looseBits = made;
    looseBits[made.find(salt) + saltOnly.size() - 1] = 'B';
    const std::string hashes[] = {
        "", "$argon2id$", made.substr(0, made.size() - 4), made + "$", made + "A", "$" + made, made.substr(1),
        // What libsodium would read as another cost, or as none.
        with("m=65536", "m=131072"), with("m=65536", "m=065536"), with("m=65536", "m=+65536"),
        with("m=65536", "m= 65536"), with("m=65536", "m=4295032832"), with("m=65536", "m=0"), with("t=2", "t=02"),
        with("t=2", "t=4294967296"), with("t=2", "t=4294967298"), with("t=2", "t=3"), with("v=19", "v=019"),
        with("v=19", "v=16"), with("p=1", "p=01"), with("p=1", "p=4"),
        // The fields in another order, or one more of them.
        with("m=65536,t=2", "t=2,m=65536"), with("p=1", "p=1,keyid=AAAA"), with("p=1", "p=1,data=AAAA"),
        // The costs that would hold a slot for hours, or take 3 GiB.
        with("t=2", "t=4000000000"), with("m=65536", "m=3145728"),
        // Parts left empty, short, long or of another kind.
        "$argon2id$v=19$m=65536,t=2,p=1$$" + tag, made.substr(0, made.rfind('$') + 1),
        with(saltOnly, saltOnly.substr(0, 11)), with(saltOnly, saltOnly + "AAAA"), with(tag, tag.substr(0, 22)),
        with(tag, tag + "AAAA"), with(saltOnly, std::string(saltOnly.size() - 1, 'A') + "*"), looseBits,
        "$argon2d$v=19$m=65536,t=2,p=1$" + salt, "$argon2i$v=19$m=65536,t=2,p=1$" + salt, shortTag.data(),
        "$2y$10$abcdefghijklmnopqrstuvABCDEFGHIJKLMNOPQRSTUVWXYZ01234",
        // Salts long enough to have ended a reader that recursed, and one of a megabyte.
        with(saltOnly, std::string(27'500, 'A')), with(saltOnly, std::string(1 << 20, 'A'))};
    HashMemory untouched;
    for (const std::string& hash : hashes) {
        EXPECT_FALSE(IsStoredHash(hash)) << hash.substr(0, 200);
        EXPECT_FALSE(MatchesPassphrase(hash, "x", untouched)) << hash.substr(0, 200);
    }
    EXPECT_FALSE(untouched.IsMapped()) << "nothing was hashed";
    EXPECT_TRUE(IsStoredHash(made));
}

TEST_F(SecretsTest, ALoneSignInKeepsNoMemory) {
    const auto hashMappings = [] {
        std::ifstream maps("/proc/self/maps");
        int count = 0;
        for (std::string line; std::getline(maps, line);) {
            std::size_t start = 0;
            std::size_t end = 0;
            if (std::sscanf(line.c_str(), "%zx-%zx", &start, &end) == 2 && end - start == HashMemory::SIZE)
                ++count;
        }
        return count;
    };
    const int before = hashMappings();
    Passphrases passphrases([] { return Millis{0}; });
    {
        Passphrases::Place place(passphrases, "a share", SignInLine::Kind::NewName);
        passphrases.Hash(place, "x");
    }
    EXPECT_EQ(hashMappings(), before);
}

TEST_F(SecretsTest, MemoryStaysMappedAndItsPagesGoBackBetweenHashes) {
    const unsigned char* first = Memory.Take();
    const std::string made = HashPassphrase("x", Memory);
    EXPECT_EQ(ResidentPages(Memory), 0U);
    EXPECT_TRUE(MatchesPassphrase(made, "x", Memory));
    EXPECT_EQ(Memory.Take(), first);
    EXPECT_EQ(ResidentPages(Memory), 0U);
}

} // namespace
} // namespace vantrel::server
