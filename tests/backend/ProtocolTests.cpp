/*
 * Sends backend commands over a simulated network that loses, fails or rewrites calls, and checks
 * how often each one is sent and which outcome it raises. The fixture subscribes to two commands
 * and lets their handlers append to one shared list, so a test reads the outcomes in order of
 * arrival. Later tests follow a purchase and a gem balance through to the stored values. The last
 * one needs no fixture and parses replies straight into their records.
 */
#include "backend/commands/AdCommands.h"
#include "backend/commands/MiniGameCommands.h"
#include "backend/commands/StoreCommands.h"
#include "backend/commands/WatchAdCommands.h"
#include "data/player/CurrencyRepository.h"
#include "data/store/StoreRepository.h"
#include "framework/timer/TimerContainer.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

constexpr std::string_view GEMS = PFCommandFunctionNames::HardCurrency_Get;

/// Its hook cannot do without data.
class StrictCommand final : public PFCommandRequest<PFCommand_HardCurrencyGetResponseData> {
public:
    StrictCommand() : PFCommandRequest(GEMS) {}

    std::vector<int> Applied;

private:
    // Data is dereferenced unchecked, so a reply without data must be stopped before this hook.
    // The size of Applied tells how many replies came through.
    void OnUpdateData(const Reply& data) override { Applied.push_back(data->HardCurrency); }
};

class Protocol : public BackendTest {
protected:
    Protocol() {
        // Cloud has no handler of its own for a time-out, so a silent backend shows up as
        // "failure" there and as "time-out" for Catalog.
        Cloud.Subscribe(this, Note("success"), Note("failure"));
        Catalog.Subscribe(this, Note("success"), Note("failure"), Note("time-out"));
    }

    // The closure keeps the pointer and copies no text, so outcome has to outlive the
    // subscription, as a string literal does.
    Action Note(const char* outcome) {
        return [this, outcome] { Outcomes.emplace_back(outcome); };
    }

    // Sends the request, waits for the answer and returns what the success handler stored, or a
    // default result if none came. The type_identity_t keeps request out of template deduction:
    // TRequest comes from the command alone, so a caller can pass a braced list such as {.StoreId
    // = "store_booster"}.
    template <class TRequest, class TResult>
    TResult Fetch(PFCommandApi<TRequest, TResult>& command, std::type_identity_t<TRequest> request = {}) {
        TResult result;
        const Object listener;
        using Args = typename PFCommandApi<TRequest, TResult>::SuccessEventArgs;
        command.OnRequestSuccessEvent.Add(&listener, [&](const Args& args) { result = args.Result; });
        command.Request(std::move(request));
        EXPECT_TRUE(Await(command));
        return result;
    }

    StrictCommand& Cloud = Command<StrictCommand>();
    PFCommand_CatalogGet Catalog;
    std::vector<std::string> Outcomes;
};

TEST_F(Protocol, ASilentBackendGivesThreeSendsAndOneFailureEvenWhenTheLayersEnd) {
    Network.Drop(GEMS);
    Cloud.Request();
    RunFor(1);
    // Emptying the timer container while the request waits must not take the time-outs along: the
    // final failure still has to come.
    TimerContainer::Instance().Clear();
    RunFor(13.5);
    EXPECT_EQ(Network.Sent(GEMS).size(), 3U);
    EXPECT_TRUE(Outcomes.empty());

    RunFor(30);
    EXPECT_THAT(Network.Sent(GEMS), ElementsAre(Json::Object(), Json::Object(), Json::Object()));
    EXPECT_THAT(Outcomes, ElementsAre("failure"));
    EXPECT_EQ(Cloud.State(), PFCommandRequestState::TimeOut);
}

TEST_F(Protocol, ASilentDirectCallTimesOutAfterItsOwnDuration) {
    Network.Drop("GetCatalogItems");
    Catalog.Request();
    // Nothing is reported at 20.5 s and the time-out is there at 22.5 s, so the limit lies between
    // the two.
    RunFor(20.5);
    EXPECT_TRUE(Outcomes.empty());
    RunFor(2);
    EXPECT_THAT(Outcomes, ElementsAre("time-out"));
    EXPECT_EQ(Network.Sent("GetCatalogItems").size(), 3U);
}

TEST_F(Protocol, RefusalsComeAtOnceAndErrorsAreNotRetried) {
    SetNetwork(NetworkCondition::Off);
    Cloud.Request();
    Cloud.Request();
    Catalog.Request();
    EXPECT_THAT(Outcomes, ElementsAre("failure", "failure", "failure"));

    SetNetwork(NetworkCondition::On);
    Network.Fail(GEMS);
    Cloud.Request();
    RunFor(20);
    EXPECT_EQ(Outcomes.size(), 4U);
    // One send in total: the two refused requests did not reach the network, and the error brought
    // no resend within 20 s.
    EXPECT_EQ(Network.Sent(GEMS).size(), 1U);
}

TEST_F(Protocol, AnUnusableReplyIsAFailureAndAppliesNothing) {
    // A good reply first puts one entry in Applied, so the count at the end shows that the four
    // bad ones added nothing.
    Cloud.Request(true);
    ASSERT_TRUE(Await(Cloud));
    for (const char* result : {"{}", R"({"responseResult": 7})", R"({"responseResult": {"State": 1}})",
                               R"({"responseResult": {"State": 1, "Data": {"HardCurrency": []}}})"}) {
        Outcomes.clear();
        Network.Reply(GEMS, result);
        Cloud.Request(true);
        EXPECT_FALSE(Await(Cloud)) << result;
        EXPECT_THAT(Outcomes, ElementsAre("failure")) << result;
    }
    EXPECT_EQ(Cloud.Applied.size(), 1U);
}

TEST_F(Protocol, AWellFormedNoIsStillASuccess) {
    Network.ReplyWithData(GEMS, "null", 2);
    Cloud.Request();
    EXPECT_TRUE(Await(Cloud));
    EXPECT_EQ(Cloud.Response().State, PFCommandResponseState::Fail);
}

TEST_F(Protocol, OverlappingRequestsShareOneOutcomeAndACancelledOneHasNone) {
    Cloud.Request();
    Cloud.Request();
    Catalog.Request();
    Catalog.Cancel();
    // Both Cloud requests go out but end in one success, and the cancelled Catalog request stays
    // silent for the whole 30 s.
    RunFor(30);
    EXPECT_THAT(Outcomes, ElementsAre("success"));
    EXPECT_EQ(Network.Sent(GEMS).size(), 2U);
}

TEST_F(Protocol, OnAFlakyNetworkEveryCallHasOneOutcome) {
    SetNetwork(NetworkCondition::Flaky);
    for (size_t call = 1; call <= 60; ++call) {
        Cloud.Request();
        // Success or failure does not matter here. The list must grow by exactly one per call, so
        // a late second outcome would upset a later round.
        Await(Cloud);
        ASSERT_EQ(Outcomes.size(), call);
    }
}

TEST_F(Protocol, AResentPurchaseChargesOnceAtTheStoredPrice) {
    CallBackend("RedeemPurchase", R"({"ItemId": "iap_hc_6", "TransactionId": "1"})");
    PFCommand_StoreItemGet store;
    const StoreListing listing = Fetch(store, {.StoreId = "store_booster"}).Store.at(0);
    const int price = listing.VirtualCurrencyPrices.at("HC");
    Repositories().Store->GetAllVCPItemDbo() = {Share(VCPItemDbo{.StoreId = listing.ItemId, .Price = price})};
    const int gems = BackendGems();

    PFCommand_PurchaseItem purchase;
    // Each send still reaches the backend and just its reply is lost, so the backend sees the same
    // purchase three times. The network heals after 7 s, in time for the third reply.
    Network.DropReply("PurchaseItem");
    purchase.Request({.VCPItemId = listing.ItemId});
    RunFor(7);
    Network.Heal();
    ASSERT_TRUE(Await(purchase));
    EXPECT_EQ(Network.Sent("PurchaseItem").size(), 3U);
    EXPECT_EQ(BackendGems(), gems - price);

    // A new Request is a new purchase and is charged again: with 100 gems and a price of 30, 70
    // remain after the first and 40 now.
    EXPECT_EQ(Fetch(purchase, {.VCPItemId = listing.ItemId}).HardCurrency, gems - 2 * price);
    PFCommand_GetUserInventory inventory;
    EXPECT_EQ(Fetch(inventory).VirtualCurrency.at("HC"), gems - 2 * price);
    EXPECT_THAT(Fetch(inventory).Inventory, testing::Contains(testing::Field(&ItemInstance::ItemId, listing.ItemId)));
    EXPECT_THAT(Fetch(Catalog).Catalog, testing::Contains(testing::Field(&CatalogItem::ItemId, listing.ItemId)));
}

TEST_F(Protocol, ABalanceBelowZeroOrPastWhatTheBackendHoldsIsUnreadableAndLeavesTheOneShown) {
    CurrencyDbo& gems = *Repositories().Currency->DboCollection().HardCurrencyDbo;
    gems.Value = 9;
    PFCommand_HardCurrencyGet& command = Command<PFCommand_HardCurrencyGet>();
    // The second value is one more than a signed 32-bit integer can hold.
    for (const char* balance : {"-4", "2147483648"}) {
        Network.ReplyWithData(GEMS, fmt::format(R"({{"HardCurrency": {}}})", balance));
        command.Request(true);
        EXPECT_FALSE(Await(command)) << balance;
        EXPECT_EQ(gems.Value, 9) << balance;
    }
}

TEST(Balances, EveryReplyThatTellsTheBalanceRefusesOneBelowZero) {
    const auto expectRefused = [](auto record, const std::string& key) {
        for (const auto& [balance, isRead] : {std::pair("-1", false), {"0", true}, {"2147483647", true}}) {
            const Json reply = Json::Parse(fmt::format(R"({{"{}": {}, "Inventory": []}})", key, balance));
            if (isRead)
                EXPECT_NO_THROW(ReadJson(reply, record)) << key << " " << balance;
            else
                EXPECT_THROW(ReadJson(reply, record), JsonError) << key << " " << balance;
        }
    };
    expectRefused(PFCommand_HardCurrencyGetResponseData{}, "HardCurrency");
    expectRefused(PurchaseResult{}, "HardCurrency");
    expectRefused(SkipWithHCResultData{}, "HardCurrency");
    expectRefused(PFCommand_MiniGameGiveRewardResponseData{}, "TotalHCAmount");
    expectRefused(PFCommand_MiniGameRefillTicketsWithHCResponseData{}, "HCValue");
    expectRefused(PFCommand_ClaimAdWithHCResponseData{}, "TotalHCAmount");
    expectRefused(PFCommand_WatchAdStreakRewardGiveResponseData{}, "TotalHCAmount");
    // This reply nests the balance under VirtualCurrency, so the flat text built above does not
    // fit it.
    GetUserInventoryResult inventory;
    EXPECT_THROW(ReadJson(Json::Parse(R"({"VirtualCurrency": {"HC": -1}, "Inventory": []})"), inventory), JsonError);
}

} // namespace
} // namespace vantrel
