/*
 * Runs a player's support chat against the test server, where messages are written with one call
 * and answers are fetched by polling with another. The fixture starts the chat and counts its
 * notifications; a test then sends or answers, disturbs a call, and runs on to the next poll to
 * see which messages remain. A second fixture builds on it and sets the locale variables of the
 * process to check the region that a new ticket carries.
 */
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

    // The interval is read from the title data on each call, and the extra 0.1 s takes the clock
    // past the moment when the poll is due.
    void RunToNextPoll() {
        RunFor(Repositories().PlayFabTitle->DboCollection().Title->SupportSystemConfig->TimerInterval + 0.1);
    }

    // Needs an active ticket, so a message has to be sent before this is called.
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
    // No time passes between the two sends, and just the first message is kept, as the list below
    // shows.
    Chat.SendMessage("In the same millisecond");
    RunFor(1);
    ASSERT_TRUE(Server->AnswerSupportTicket(PlayFabDataStore::PlayFabId(), "Ada", "Here"));
    RunToNextPoll();
    RunToNextPoll();
    EXPECT_THAT(Messages(), ElementsAre("Help", "Here"));
    // One notification for each of the two polls: an unread answer is announced again until the
    // conversation has been shown.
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
    // This poll writes the message that failed before. The sent calls are then forgotten, so the
    // next poll can show that it is not written twice.
    RunToNextPoll();
    Network.ForgetSent();
    RunToNextPoll();
    EXPECT_THAT(Messages(), ElementsAre("Help"));
    EXPECT_TRUE(Network.Sent(PUT).empty());
}

TEST_F(Support, AnUnreadableAnswerKeepsTheLastDocument) {
    Chat.SendMessage("Help");
    // The second reply is valid JSON on the outside; what is torn is the document held as text in
    // its Json field.
    for (const char* data : {"null", R"({"Json": "{ torn"})"}) {
        Network.ReplyWithData(GET, data);
        RunToNextPoll();
        EXPECT_THAT(Messages(), ElementsAre("Help"));
    }
}

TEST_F(Support, BeginningAgainPollsOnlyOnce) {
    // The fixture has already begun the chat, so its timer is cleared to keep it out of the counts
    // below.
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

/// Locale settings, each as NAME=VALUE, and the region that a ticket names under them.
struct LocaleCase {
    std::vector<std::string> Settings;
    std::string Region;

    // GoogleTest finds this by argument-dependent lookup and uses it to name a failing case, for
    // example {LC_ALL=C LANG=C.UTF-8} -> ZZ.
    friend void PrintTo(const LocaleCase& each, std::ostream* out) {
        *out << fmt::format("{{{}}} -> {}", fmt::join(each.Settings, " "), each.Region);
    }
};

class TicketRegion : public Support, public testing::WithParamInterface<LocaleCase> {
protected:
    // Clears the variables so that the machine's own locale cannot decide a case. Each value is
    // copied into a string before unsetenv, because the pointer from getenv need not stay valid
    // after it. The chat has begun by now, so the region has to be read later than that.
    TicketRegion() {
        for (const char* variable : VARIABLES) {
            if (const char* value = std::getenv(variable))
                _saved.emplace_back(variable, value);
            unsetenv(variable);
        }
    }

    ~TicketRegion() override {
        // Unsetting comes first because a variable that was absent before the test is not in
        // _saved and would otherwise keep the test's value.
        for (const char* variable : VARIABLES)
            unsetenv(variable);
        for (const auto& [variable, value] : _saved)
            setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    static constexpr std::array VARIABLES = {
        "LC_ALL",   "LC_CTYPE", "LC_NUMERIC", "LC_TIME",      "LC_COLLATE",     "LC_MONETARY",       "LC_MESSAGES",
        "LC_PAPER", "LC_NAME",  "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG"};
    std::vector<std::pair<std::string, std::string>> _saved;
};

TEST_P(TicketRegion, ComesFromTheFirstLocaleSettingThatNamesOne) {
    for (const std::string& setting : GetParam().Settings) {
        const size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    Chat.SendMessage("Help");
    RunFor(1);
    EXPECT_EQ(Chat.ActiveTicket()->Info.CountryCode, GetParam().Region);
}

// LC_ALL goes before LANG, but C and POSIX name no region, so the search moves on, as to
// LC_MONETARY in the third case. Lower case is accepted, making fr_ca CA, while the numeric area
// in en_150 does not count as a region.
INSTANTIATE_TEST_SUITE_P(, TicketRegion,
                         testing::Values(LocaleCase{{"LANG=sv_SE.UTF-8"}, "SE"},
                                         LocaleCase{{"LC_ALL=de_AT@euro", "LANG=sv_SE.UTF-8"}, "AT"},
                                         LocaleCase{{"LC_ALL=C", "LC_MONETARY=pt_BR.UTF-8", "LANG=C.UTF-8"}, "BR"},
                                         LocaleCase{{"LC_ALL=POSIX", "LANG=fr_ca"}, "CA"},
                                         // Nothing names a region: the same code as an advertising network sends.
                                         LocaleCase{{"LC_ALL=C", "LANG=C.UTF-8"}, "ZZ"},
                                         LocaleCase{{"LANG=en_150.UTF-8"}, "ZZ"}, LocaleCase{{}, "ZZ"}));

} // namespace
} // namespace vantrel
