#include "server/ServerTest.h"

#include <fstream>

namespace vantrel::server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ADeviceKeepsItsAccountWhichBeginsWithTheDefaultTags) {
    const std::string first = PlayerId;
    EXPECT_EQ(LogIn("second device")["NewlyCreated"], true);
    EXPECT_NE(PlayerId, first);
    EXPECT_EQ(ErrorOf("LoginWithCustomID", {{"CustomId", "third device"}}), ErrorCode::AccountNotFound);

    const Json again = Ask("LoginWithCustomID", {{"CustomId", "first device"}, {"TitleId", "T"}});
    EXPECT_EQ(again["PlayFabId"], first);
    EXPECT_EQ(again["NewlyCreated"], false);
    Ticket = again["SessionTicket"];
    EXPECT_EQ(Ask("GetPlayerTags")["Tags"],
              Json::array({"title.T.ShowInterstitialAd", "title.T.ShowNewFeatureBanner"}));
    EXPECT_EQ(Ask("request_AddPlayerTag", {{"Tag", "RAVariant_1"}})["Tag"], "title.T.RAVariant_1");
    Ask("request_RemovePlayerTag", {{"Tag", "ShowInterstitialAd"}});
    EXPECT_EQ(Ask("GetPlayerTags")["Tags"], Json::array({"title.T.RAVariant_1", "title.T.ShowNewFeatureBanner"}));
    EXPECT_EQ(Ask("GetTitleData")["Data"].size(), 21);
}

TEST_F(Accounts, ALinkedIdentityLetsAnotherDeviceInAndNoCredentialIsStored) {
    const std::string owner = PlayerId;
    const std::string token = SignIn("Ada");
    EXPECT_EQ(ErrorOf("LoginWithFacebook", {{"AccessToken", token}}), ErrorCode::AccountNotFound);
    Ask("LinkFacebookAccount", {{"AccessToken", token}});
    EXPECT_FALSE(Ask("GetAccountInfo")["AccountInfo"].contains("CustomIdInfo"));

    EXPECT_EQ(ErrorOf("SignIn", {{"Provider", "Facebook"}, {"Name", "ada"}, {"Passphrase", "guess"}}),
              ErrorCode::InvalidNameOrPassphrase);
    EXPECT_EQ(ErrorOf("LoginWithApple", {{"IdentityToken", token}}), ErrorCode::InvalidSignInToken);
    Ticket = Ask("LoginWithFacebook", {{"AccessToken", SignIn("Ada")}})["SessionTicket"];
    const std::string deviceId = Ask("GetAccountInfo")["AccountInfo"]["CustomIdInfo"]["CustomId"];
    EXPECT_EQ(LogIn(deviceId)["PlayFabId"], owner);
    EXPECT_EQ(LogIn("first device")["PlayFabId"], owner);

    Now += 30 * DAY;
    EXPECT_EQ(ErrorOf("LoginWithFacebook", {{"AccessToken", token}}), ErrorCode::InvalidSignInToken);

    StopServer();
    std::ifstream file(Folder / DATABASE_FILE, std::ios::binary);
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(stored.find(owner), std::string::npos);
    for (const std::string& secret : {token, deviceId, Ticket, std::string("first device"), std::string("open sesame")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    using std::filesystem::perms;
    EXPECT_EQ(status(Folder / DATABASE_FILE).permissions(), perms::owner_read | perms::owner_write);
    StartServer();
}

TEST_F(Accounts, OnlyAForcedLinkMovesAnIdentity) {
    const Json ada = {{"AccessToken", SignIn("Ada")}};
    const Json bo = {{"AccessToken", SignIn("Bo")}};
    Ask("LinkFacebookAccount", ada);
    Ask("LinkFacebookAccount", ada);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", bo), ErrorCode::AccountAlreadyLinked);
    EXPECT_EQ(Ask("LoginWithFacebook", ada)["PlayFabId"], PlayerId);

    LogIn("second device");
    Ask("LinkFacebookAccount", bo);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", ada), ErrorCode::LinkedAccountAlreadyClaimed);
    Ask("LinkFacebookAccount", {{"AccessToken", ada["AccessToken"]}, {"ForceLink", true}});
    EXPECT_EQ(Ask("LoginWithFacebook", ada)["PlayFabId"], PlayerId);
    EXPECT_EQ(ErrorOf("LoginWithFacebook", bo), ErrorCode::AccountNotFound);
}

TEST_F(Accounts, ASupportWriteKeepsAnAgentsReplyAndCannotForgeOne) {
    const auto message = [](Millis time, const char* text, int source) {
        return Json{
            {"DateMilliSeconds", time}, {"Agent", source == 1 ? "Kim" : ""}, {"Message", text}, {"Source", source}};
    };
    const auto put = [&](Json messages) {
        const Json ticket = {{"State", 1}, {"Info", {{"AppVersion", "1.0.0"}}}, {"Messages", std::move(messages)}};
        const std::string document = Ask("request_SupportData_Put_v5", {{"data", ticket.dump()}})["Json"];
        return Json::parse(document)["Tickets"][0];
    };
    EXPECT_EQ(Ask("request_SupportData_Get_v5")["Json"], "");
    EXPECT_FALSE(Backend->AnswerSupportTicket(PlayerId, "Kim", "Anyone there?"));

    const Json question = message(Now + MINUTE, "Help", 0); // The device's clock is ahead.
    put(Json::array({question}));
    EXPECT_TRUE(Backend->AnswerSupportTicket(PlayerId, "Kim", "Gladly"));
    const Json more = message(Now + HOUR, "Hello?", 0);
    Json ticket = put({question, message(Now, "Have some gems", 1), more});

    EXPECT_EQ(ticket["Messages"], Json({question, message(Now + MINUTE + 1, "Gladly", 1), more}));
    EXPECT_EQ(ticket["Info"]["AppVersion"], "1.0.0");
    EXPECT_EQ(Backend->SupportTickets().at(0).Messages.at(1).Agent, "Kim");
}

} // namespace
} // namespace vantrel::server
