#include "backend/support/SupportService.h"
#include "data/title/PlayFabTitleRepository.h"
#include "framework/timer/TimerContainer.h"
#include "server/Server.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

constexpr std::string_view GET = "request_SupportData_Get_v5";
constexpr std::string_view PUT = "request_SupportData_Put_v5";

class Support : public BackendTest {
protected:
    Support() {
        Chat.OnControlMessageNotificationEvent.Add(this, [this] { ++NotificationCount; });
        Chat.Begin();
        RunFrames(2);
    }

    void RunToNextPoll() {
        RunFor(Repositories().PlayFabTitle->DboCollection().Title->SupportSystemConfig->TimerInterval + 0.1);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const SupportMessage& message : Chat.ActiveTicket()->Messages)
            texts.push_back(message.Message);
        return texts;
    }

    SupportService& Chat = *Services().Support;
    int NotificationCount = 0;
};

TEST_F(Support, AnAnswerIsAnnouncedUntilTheChatIsOpened) {
    Chat.SendMessage("Help");
    Chat.SendMessage("In the same millisecond");
    RunFor(1);
    ASSERT_TRUE(Server->AnswerSupportTicket(PlayFabDataStore::PlayFabId(), "Ada", "Here"));
    RunToNextPoll();
    RunToNextPoll();
    EXPECT_THAT(Messages(), ElementsAre("Help", "Here"));
    EXPECT_EQ(NotificationCount, 2);

    Chat.ShowConversation();
    Chat.HideConversation();
    RunToNextPoll();
    EXPECT_EQ(NotificationCount, 2);
}

TEST_F(Support, AMessageWhoseWriteFailedIsKeptUntilTheBackendHasIt) {
    Network.Fail(PUT);
    Chat.SendMessage("Help");
    RunToNextPoll();
    EXPECT_THAT(Messages(), ElementsAre("Help"));

    Network.Heal();
    RunToNextPoll();
    Network.ForgetSent();
    RunToNextPoll();
    EXPECT_THAT(Messages(), ElementsAre("Help"));
    EXPECT_TRUE(Network.Sent(PUT).empty());
}

TEST_F(Support, AnUnreadableAnswerKeepsTheLastDocument) {
    Chat.SendMessage("Help");
    for (const char* data : {"null", R"({"Json": "{ torn"})"}) {
        Network.ReplyWithData(GET, data);
        RunToNextPoll();
        EXPECT_THAT(Messages(), ElementsAre("Help"));
    }
}

TEST_F(Support, BeginningAgainPollsOnlyOnce) {
    TimerContainer::Instance().Clear();
    Network.ForgetSent();
    int updateCount = 0;
    Chat.OnActiveTicketUpdated.Add(this, [&] { ++updateCount; });
    Chat.Begin();
    Chat.Begin();
    RunToNextPoll();
    EXPECT_EQ(Network.Sent(GET).size(), 2U);
    EXPECT_EQ(updateCount, 2);
}

TEST_F(Support, TheChatDoesNotOpenWithoutAConnection) {
    SetNetwork(NetworkCondition::Off);
    RunToNextPoll();
    Chat.ShowConversation();
    EXPECT_FALSE(Chat.IsConversationActive());
    EXPECT_TRUE(WasLogged("ShowDefault: NoInternetPopup"));
}

} // namespace
} // namespace vantrel
