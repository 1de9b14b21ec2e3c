#include "engine/core/Json.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "monetization/purchase/StorePurchaseFailedOverlay.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTransport.h"
#include "server/Server.h"
#include "shell/ManagerContainer.h"
#include "support/SmallDisk.h"
#include "support/game/GameTest.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/FreeTutorialGemRewardPopup.h"

namespace vantrel {
namespace {

constexpr std::string_view GIFT_CALL = "request_Reward_Give_v3";

/// The real game on an embedded backend whose disk has just filled up, while the preferences save elsewhere.
class FullDiskTest : public GameTest {
protected:
    void SetUp() override {
        if (!Small.IsMounted)
            GTEST_SKIP() << "only root can make a small disk";
        Server = OpenEmbeddedBackend(Small.Folder.string());
        // A player given gems would be on a backend of its own.
        StartGame();
        _gems = BackendGems();
        Small.Fill();
        // The log may still have room for a few commits: another player's large documents take it.
        const Json login = Json::Parse(Server->Handle(
            R"({"Call": "LoginWithCustomID", "Id": "", "Ticket": "", "Body": {"CustomId": "filler", "CreateAccount": true}})"));
        for (int call = 0; call < 20 && Server->CanWrite(); ++call) {
            Json documents = Json::Object();
            for (int key = 0; key < 3; ++key)
                documents.Set(fmt::format("Data.Filler.{}.{}", call, key), std::string(500'000, 'x'));
            Server->Handle(Json::Object({{"Call", "UpdateUserData"},
                                         {"Id", fmt::format("filler {}", call)},
                                         {"Ticket", login["Result"]["SessionTicket"]},
                                         {"Body", Json::Object({{"Data", documents}})}})
                               .Dump());
        }
        ASSERT_FALSE(Server->CanWrite());
        PopupManager::ShowForce(PopupName::FreeTutorialGemRewardPopup,
                                FreeTutorialGemRewardPopupData{{"WE HAVE A GIFT FOR YOU", "Free Gem", "20"}});
        RunFor(0.5);
        Network.ForgetSent();
    }

    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }
    std::string Shown(std::string_view name) { return Find(name).GetComponent<Text>()->Value(); }

    void Claim() {
        Tap("BtnClaim_FreeTutorialGemRewardPopup");
        RunFor(0.2);
    }

    SmallDisk Small{8};
    int _gems = 0;
};

TEST_F(FullDiskTest, EveryMessageOfARefusalNamesTheDiskAndOnlyWhileItIsTheCause) {
    Claim();
    ASSERT_TRUE(IsShown("TxtTryAgain"));
    EXPECT_EQ(Shown("TxtTryAgain"), NO_ROOM_TEXT);
    EXPECT_TRUE(IsShown("SaveWarning"));

    // The popup that most refusals open, and those of a failed login and a failed purchase.
    PopupManager::ShowModal(PopupName::NoInternetPopup);
    RunFor(0.6);
    EXPECT_EQ(Shown("NoInternetPopup/TxtTitle"), NO_ROOM_TITLE);
    EXPECT_EQ(Shown("NoInternetPopup/TxtInfo"), NO_ROOM_TEXT);
    EXPECT_EQ(Find("NoInternetPopup/ImgCause").GetComponent<Image>()->Sprite().Name(), "Icon_Warning");
    Tap("NoInternetPopup/BtnOk");
    RunFor(0.6);
    PopupManager::ShowModal(PopupName::LoginFailedPopup);
    RunFor(0.6);
    EXPECT_EQ(Shown("LoginFailedPopup/TxtInfo"), NO_ROOM_TEXT);
    Tap("LoginFailedPopup/BtnNotNow");
    RunFor(0.6);
    Managers().Overlay->Show(OverlayName::StorePurchaseFailedOverlay,
                             StorePurchaseFailedOverlayData{.PurchaseType = PurchaseType::VCP});
    RunFor(0.2);
    EXPECT_EQ(Shown("TxtFailReason"), NO_ROOM_TEXT);
    RunFor(4);
    PopupManager::ShowForce(PopupName::FreeTutorialGemRewardPopup,
                            FreeTutorialGemRewardPopupData{{"WE HAVE A GIFT FOR YOU", "Free Gem", "20"}});
    RunFor(0.5);

    // Without a network, the network is the cause.
    SetNetwork(NetworkCondition::Off);
    Claim();
    ASSERT_TRUE(IsShown("TxtTryAgain"));
    EXPECT_EQ(Shown("TxtTryAgain"), "That didn't get through. Please try again.");
    PopupManager::ShowModal(PopupName::NoInternetPopup);
    RunFor(0.6);
    EXPECT_EQ(Shown("NoInternetPopup/TxtTitle"), "NO CONNECTION");
    EXPECT_EQ(Find("NoInternetPopup/ImgCause").GetComponent<Image>()->Sprite().Name(), "Icon_NoInternet");
}

TEST_F(FullDiskTest, ACallRefusedForWantOfRoomWaitsBeforeItIsSentAgainAndGoesThroughWithinSecondsOfRoom) {
    for (int tap = 0; tap < 20; ++tap)
        Claim();
    // Twenty taps in four seconds: the first is answered, and later ones within each pause are refused unsent.
    const auto sent = Network.Sent(GIFT_CALL).size();
    EXPECT_GE(sent, 2u);
    EXPECT_LE(sent, 5u);
    EXPECT_EQ(Shown("TxtTryAgain"), NO_ROOM_TEXT);

    Small.MakeRoom();
    RunFor(4);
    EXPECT_FALSE(IsShown("SaveWarning"));
    Claim();
    EXPECT_TRUE(RunUntil([] { return !IsShown("FreeTutorialGemRewardPopup"); }, 3));
    EXPECT_GT(BackendGems(), _gems);
}

} // namespace
} // namespace vantrel
