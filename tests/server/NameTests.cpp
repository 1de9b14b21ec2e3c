/*
 * Signs in under many spellings of a name and checks, by NewlyCreated and the rows in identities,
 * whether they reach one account, are refused or make another. The plain tests use the running
 * server of ServerTest. StoredNames first stops that server and turns its database back to schema
 * 3 with unfolded names, so its tests must start the server, or run CreateSchema, to bring the
 * names up to date before they sign in.
 */
#include "server/ServerTest.h"
#include "server/accounts/Passphrases.h"
#include "server/accounts/Secrets.h"
#include "server/core/Schema.h"

namespace vantrel::server {
namespace {

using namespace std::string_literals;
using Names = ServerTest;

Json SignInBody(const std::string& name, const std::string& passphrase = "open sesame") {
    return {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", passphrase}};
}

TEST_F(Names, EachSpellingOfANameInAnyCaseOrFormIsThatOneName) {
    // What two keyboards or two devices may send for the same name.
    for (const auto& [first, second] :
         {std::pair("Émile", "émile"), std::pair("ÖSTEN", "östen"), std::pair("Ωmega", "ωmega"),
          std::pair("Straße", "STRASSE"), std::pair("caf\u00e9", "cafe\u0301"), std::pair("Bob", "bob")}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(Ask("SignIn", SignInBody(first))["NewlyCreated"], true);
        EXPECT_EQ(Ask("SignIn", SignInBody(second))["NewlyCreated"], false);
        Now += Passphrases::TURN;
        // A wrong passphrase under the second spelling must meet the account that the first one
        // made, not sign up a new name.
        EXPECT_EQ(ErrorOf("SignIn", SignInBody(second, "guess")), ErrorCode::InvalidNameOrPassphrase);
        Now += Passphrases::TURN;
    }
    // Twelve spellings in six pairs leave six rows.
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 6);
}

TEST_F(Names, ANameThatIsBlankOrHoldsAControlCharacterIsRefusedAndNothingIsKept) {
    // The names are std::string literals because a plain C string would end at the NUL and make
    // "\0" an empty name. The ideographic space with a tab shows that the control character is
    // reported ahead of blankness.
    for (const auto& [name, message] : {
             std::pair(" "s, "A name can't be blank"),
             std::pair("\u3000\t"s, "A name can't hold a control character"),
             std::pair("\u3000\u200b"s, "A name can't be blank"),
             std::pair("\0"s, "A name can't hold a control character"),
             std::pair("x\0y"s, "A name can't hold a control character"),
             std::pair("Bell\a"s, "A name can't hold a control character"),
             std::pair("Next\u0085Line"s, "A name can't hold a control character"),
         }) {
        SCOPED_TRACE(testing::PrintToString(name));
        const Json reply = Send(Request("SignIn", SignInBody(name)));
        EXPECT_EQ(reply["Error"]["Code"], ErrorCode::InvalidParams) << reply;
        EXPECT_EQ(reply["Error"]["Message"], message);
    }
    EXPECT_EQ(ErrorOf("SignIn", SignInBody("")), ErrorCode::InvalidParams);
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 0);
}

/// A database as the version before names were folded left it, with the names that it could hold.
class StoredNames : public Names {
protected:
    // The server has to be stopped before its tables are altered underneath it. Each name is
    // stored with itself as its passphrase, so a later sign-in shows by the passphrase which of
    // two clashing rows it reached.
    StoredNames() {
        StopServer();
        Database db(Folder / DATABASE_FILE);
        db.RunScript("DROP TABLE document_writers; DROP INDEX identities_by_folded;"
                     " ALTER TABLE identities DROP COLUMN folded; PRAGMA user_version = 3");
        InitSecrets();
        HashMemory memory;
        for (const std::string& name : {"Émile"s, "émile"s, "x\0y"s, "Ada"s, "ÖSTEN"s, "östen"s})
            db.Run("INSERT INTO identities (provider, name, passphrase_hash) VALUES ('Facebook', ?, ?)", name,
                   HashPassphrase(name, memory));
    }

    /// The identity that a sign-in reached, or its error.
    Json SignInAs(const std::string& name, const std::string& passphrase) {
        // Moves the test's clock on before each try, so tests can sign in repeatedly without doing
        // so themselves.
        Now += Passphrases::TURN;
        const Json reply = Send(Request("SignIn", SignInBody(name, passphrase)));
        // False means that an existing account was reached, true that one was made.
        return reply.contains("Error") ? reply["Error"]["Code"] : reply["Result"]["NewlyCreated"];
    }
};

TEST_F(StoredNames, EveryStoredNameStillReachesItsAccountAndOnesThatNowFoldToOneAreToldOnce) {
    testing::internal::CaptureStderr();
    StartServer();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr(R"(The Facebook names "Émile", "émile" now compare as one name)"));
    EXPECT_THAT(told, testing::HasSubstr(R"(The Facebook names "ÖSTEN", "östen" now compare as one name)"));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("Ada")));

    for (const std::string& name : {"Émile"s, "émile"s, "x\0y"s, "ÖSTEN"s, "östen"s, "ada"s}) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(SignInAs(name, name == "ada" ? "Ada" : name), false);
    }
    // Another spelling reaches the first of them; a NUL no longer hides what follows it.
    EXPECT_EQ(SignInAs("ÉMILE", "Émile"), false);
    EXPECT_EQ(SignInAs("x\0z"s, "x\0y"s), ErrorCode::InvalidParams);
    // This spelling matches neither row exactly, and the passphrase that works is that of "ÖSTEN",
    // which was inserted before "östen".
    EXPECT_EQ(SignInAs("Östen", "ÖSTEN"), false);
    // Still the six stored rows, so no sign-in above made an account.
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 6);

    StopServer();
    testing::internal::CaptureStderr();
    StartServer();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(StoredNames, AStartThatEndsWhileItTellsOfThemHasToldOfThemForGood) {
    {
        Database db(Folder / DATABASE_FILE);
        int told = 0;
        // As a kill would end it, whatever was left to do.
        EXPECT_THROW(CreateSchema(db,
                                  [&](const std::string&) {
                                      ++told;
                                      throw std::runtime_error("ended");
                                  }),
                     std::runtime_error);
        // Two pairs clash, but the throw ends the telling at the first call.
        EXPECT_EQ(told, 1);
    }
    testing::internal::CaptureStderr();
    StartServer();
    // Silence here means that the new schema was already kept when the telling was cut short.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SignInAs("östen", "östen"), false);
}

} // namespace
} // namespace vantrel::server
