/*
 * Runs the analytics service against the test backend and compares what each sink received,
 * written as an event name followed by its JSON parameters. Events take two routes: over the
 * shared bus, where adapters translate them, or by a direct call on a module such as Firebase or
 * Adjust. One fixture leaves Begin to the test, and the one derived from it finishes the start and
 * clears the collected records, so that a test sees just its own events. The journal tests at the
 * end need no service: they write records into a temporary folder and read the files back.
 */
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/bus/ZAnalyticAdapter.h"
#include "support/game/BackendTest.h"
#include "support/game/SentAnalytics.h"

#include <sys/resource.h>

#include <csignal>

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AnalyticsSink;

// For tests that change the network, the dependencies or the platform state first, since these
// must be set before Begin runs.
class AnalyticsStartTest : public BackendTest {
protected:
    AnalyticsStartTest() {
        // Added before any Begin, because ready can be raised inside Begin itself and a later
        // listener would miss it.
        Analytics().OnReadyEvent.Add(this, [this] { ++ReadyCount; });
    }

    // Holds Records, the events that the sinks took, and Bus, the events as they were routed. An
    // event can appear on the bus without leaving any record.
    SentAnalytics Sent;
    int ReadyCount = 0;
};

// Starts where the service is ready and its start events are already out of the way.
class AnalyticsTest : public AnalyticsStartTest {
protected:
    AnalyticsTest() {
        Analytics().Begin();
        // The start events leave over the next frames, not all within Begin. Clearing before these
        // frames would leave Login and its like in the records and break the count in ExpectOnly.
        RunFrames(2);
        Sent.Clear();
    }

    /// Expects that one event has left since the last check: this one, to this service.
    void ExpectOnly(AnalyticsSink sink, const std::string& line) {
        EXPECT_THAT(Sent.Lines(sink), ElementsAre(line));
        // Counts over all sinks, so a copy that went to a second service fails even though the
        // line above is satisfied.
        EXPECT_EQ(Sent.Records.size(), 1u) << line;
        // Lets a test call this after each event in turn. Whatever else it wants to read from Sent
        // has to be read before this call.
        Sent.Clear();
    }
};

TEST_F(AnalyticsStartTest, EveryServiceHearsOfTheStartAndReadyIsRaisedOnce) {
    Analytics().Begin();
    // Here the dependency check is still open when Begin returns, so ready has to wait for a later
    // frame.
    EXPECT_EQ(ReadyCount, 0);
    RunFrames(5);
    EXPECT_EQ(ReadyCount, 1);
    EXPECT_THAT(Sent.Names(Firebase), ElementsAre("Login", "OnlineLogin", "SplashScreenShown"));
    // These two carry no parameters, unlike the events routed later, which end with the sector
    // number.
    EXPECT_THAT(Sent.Lines(AppsFlyer), ElementsAre("af_login {}", "onlineLogin {}"));
    EXPECT_THAT(Sent.Names(Facebook), ElementsAre("activate_app"));
    EXPECT_TRUE(WasLogged("Session tracked successfully!"));
}

TEST_F(AnalyticsStartTest, AnOfflineStartBecomesReadyToo) {
    // Has to come before Begin, as the start then reports OfflineLogin in place of OnlineLogin.
    SetNetwork(NetworkCondition::Off);
    Analytics().Begin();
    RunFrames(5);
    EXPECT_EQ(ReadyCount, 1);
    EXPECT_THAT(Sent.Names(Firebase), ElementsAre("Login", "OfflineLogin", "SplashScreenShown"));
    EXPECT_THAT(Sent.Names(AppsFlyer), ElementsAre("af_login", "offlineLogin"));
    // A send failed and is to be repeated, yet ready was raised: it does not wait for the network.
    EXPECT_TRUE(WasLogged("WillRetry: True"));
}

TEST_F(AnalyticsStartTest, MissingDependenciesCostOnlyTheStartEvents) {
    // The status is set on the platform object itself, so the module gets this answer when it asks
    // during Begin.
    App().Provided<FirebaseAnalytics>().Dependencies = FirebaseDependencyStatus::Unavailable;
    Analytics().Begin();
    RunFrames(2);
    Analytics().Firebase->LoadingStart();
    EXPECT_EQ(ReadyCount, 1);
    // The start events are dropped and not queued: if they were kept for later, Login would stand
    // before LoadingStart here. Ready is still raised, so whoever waits for it is not held up.
    EXPECT_THAT(Sent.Names(Firebase), ElementsAre("LoadingStart"));
    EXPECT_TRUE(WasLogged("Could not resolve all Firebase dependencies: Unavailable"));
}

TEST_F(AnalyticsStartTest, WithAnAppAtHandReadyComesInsideBegin) {
    App().Provided<FirebaseAnalytics>().CheckDependencies([](auto) {});
    // Gives the check one frame to finish, so that Begin finds its result already there.
    RunFrames(1);
    Analytics().Begin();
    // No frame runs between Begin and this line, so the count can only come from within Begin.
    EXPECT_EQ(ReadyCount, 1);
}

TEST_F(AnalyticsStartTest, NothingIsRoutedBeforeBeginOrAfterEnd) {
    Analytics().SendEvent(TutorialBeginAnalyticEvent{.Part = "Core"});
    // The direct route has its own guard and logs the refusal; the line before takes the bus.
    Analytics().Adjust->SendEvent_TutorialBegin({.Part = "Core"});
    EXPECT_THAT(Sent.Records, IsEmpty());
    EXPECT_TRUE(WasLogged("Adjust SendEvent_TutorialBegin Return: !IsEnabled"));

    Analytics().Begin();
    Analytics().End();
    // Drops whatever Begin and End sent themselves, so that the last check speaks of the one event
    // after End.
    Sent.Clear();
    Analytics().SendEvent(TutorialBeginAnalyticEvent{.Part = "Core"});
    EXPECT_THAT(Sent.Records, IsEmpty());
}

// The whole JSON text is compared, so a renamed key, another order or a number turned into text
// fails. The lines show neither playfab_id nor session_id, although the records carry both; the
// next test reads them from Parameters.
TEST_F(AnalyticsTest, FirebaseEventsKeepTheirNamesKindsAndOrder) {
    FirebaseAnalyticModule& firebase = *Analytics().Firebase;
    firebase.WorkerLevelUp({.Level = "3",
                            .LevelUpgraded = "6",
                            .SectorId = 1,
                            .FactoryId = 2,
                            .WorkerId = 4,
                            .ProductionSpeed = 1.5,
                            .MineralBottleneck = true,
                            .EarningRate = 20,
                            .SectorCashPrice = 99});
    // A bool leaves as the text "True", a whole double keeps its fraction as in 20.0, and the gems
    // that were not set are sent as 0.0 and not left out.
    ExpectOnly(Firebase,
               R"(WorkerLevelUp {"level":"3","level_upgraded":"6","sector_id":1,"factory_id":2,"worker_id":4,)"
               R"("production_speed":1.5,"mineral_bottle_neck":"True","earning_rate":20.0,"gems_earn":0.0,)"
               R"("sector_cash_price":99.0})");
    // The ids are texts in this event and stay quoted. In ProductTreeOpen below they are numbers,
    // and the two that were not set become 0.
    firebase.MalfunctionClick({.SectorID = "1", .FactoryID = "2", .WorkerID = "11"});
    ExpectOnly(Firebase, R"(MalfunctionClick {"sector_id":"1","factory_id":"2","worker_id":"11"})");
    firebase.ProductTreeOpen({.SectorId = 1, .openType = OpenTypeEnum::WorkerPopup});
    ExpectOnly(Firebase, R"(ProductTreeOpen {"sector_id":1,"factory_id":0,"worker_id":0,"open_type":"WorkerPopup"})");
    // The enum value is sent under its own name, gem, and the unset texts stay in the event as
    // empty ones.
    firebase.StorePurchaseMoneySuccess({.collectType = AnalyticCollectType::gem, .MoneyPrice = 5});
    ExpectOnly(Firebase,
               R"(StorePurchaseMoneySuccess {"collect_type":"gem","id":"","money_price":5.0,"money_type":""})");
    // EventName becomes the name of the event and does not appear among the parameters.
    firebase.OfferExit({.EventName = "OfferExitBanner", .Id = "deal", .MoneyType = "none"});
    ExpectOnly(Firebase, R"(OfferExitBanner {"id":"deal","money_price":0.0,"money_type":"none"})");
    // 0.5 is exact in binary, so the float cannot bring stray digits into the compared text.
    firebase.RocketAdExit({.Count = 2, .CoinReqRatio = 0.5f});
    ExpectOnly(Firebase, R"(RocketAdExit {"count":2,"reqRatio":0.5})");
    // Each entry of the list becomes a parameter of its own after elapsed_time, in the order of
    // the list: {"Offer", 2} leaves as "Offer":2.0.
    firebase.LoadingComplete({.ELapsedTime = 12, .ManagersIntializedTime = {{"Offer", 2}, {"Booster", 0.25}}});
    ExpectOnly(Firebase, R"(LoadingComplete {"elapsed_time":12.0,"Offer":2.0,"Booster":0.25})");
    firebase.MiniGameOpenTransitionStart();
    ExpectOnly(Firebase, "MGClawMachineOpenStart {}");
}

TEST_F(AnalyticsTest, FirebaseEventsEndWithThePlayerAndThisRunsSession) {
    Analytics().Firebase->PauseSession();
    Analytics().Firebase->BoosterStarted({.Id = "a"});
    // Read from a first event and then expected in a second one, which shows that the id stays the
    // same within a run.
    const std::string session = Sent.Last("PauseSession").Parameters["session_id"].AsString();
    // The form of a UUID in lower case: groups of 8, 4, 4, 4 and 12 hexadecimal digits.
    EXPECT_THAT(session, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(
        Sent.Last("BoosterStarted").Parameters.Dump(),
        fmt::format(R"({{"id":"a","playfab_id":"{}","session_id":"{}"}})", PlayFabDataStore::PlayFabId(), session));

    // Begins a new run. The service needs its own Begin again, and a second collector keeps the
    // new records apart.
    StartDevice();
    const SentAnalytics next;
    Analytics().Begin();
    RunFrames(2);
    // Last picks the newest event of that name. Login goes out before a player is known in this
    // run, so its player id is empty, while the session id is already a new one.
    EXPECT_EQ(next.Last("Login").Parameters["playfab_id"].AsString(), "");
    EXPECT_NE(next.Last("Login").Parameters["session_id"].AsString(), session);
}

TEST_F(AnalyticsTest, AppsFlyerGetsItsOwnNamesAndTheCurrentSector) {
    // Each row pairs an event with the start of its expected line. The loop adds the common end,
    // so AdStarted is compared with af_ad_started {"af_ad_placementName":"P","af_sector_no":"1"}.
    // Numbers leave as texts, 0.01 as "0.01". Both kinds of impression share the name af_ad_view
    // but differ in their parameters. In the last row FactoryNo 2 goes into the name,
    // af_factory2unlock, and the parameter Unknown is dropped.
    const std::pair<ZAnalyticEvent, std::string> cases[] = {
        {AdClickAnalyticEvent{.Duration = 1, .Type = "T", .Source = "S", .PlacementName = "P", .ECPM = "1"},
         R"(af_ad_click {"af_ad_duration":"1","af_ad_type":"T","af_ad_source":"S","af_ad_placementName":"P",)"
         R"("af_ad_ecpm":"1",)"},
        {AdStartedAnalyticEvent{.PlacementName = "P"}, R"(af_ad_started {"af_ad_placementName":"P",)"},
        {AdClosedAnalyticEvent{.PlacementName = "P"}, R"(af_ad_closed {"af_ad_placementName":"P",)"},
        {AdImpressionBasicAnalyticEvent{.Purpose = "P", .Revenue = 2, .Precision = "BID", .Currency = "USD"},
         R"(af_ad_view {"af_ad_placement":"P","af_revenue":"2","af_ad_precision":"BID","af_currency":"USD",)"},
        {AdImpressionFullAnalyticEvent{.Revenue = 0.01, .AdNetwork = "N", .Country = "SE", .Segment = ""},
         R"(af_ad_view {"af_revenue":"0.01","af_ad_network":"N","af_ad_country":"SE","af_ad_segment":"",)"},
        {StorePurchaseAnalyticEvent{.ReceiptId = "r", .Revenue = "5", .Currency = "USD"},
         R"(af_purchase {"af_receipt_id":"r","af_revenue":"5","af_currency":"USD",)"},
        {StorePurchaseCancelledAnalyticEvent{.Price = "4.99"}, R"(af_purchase_cancelled {"af_price":"4.99",)"},
        {StorePurchaseFailedAnalyticEvent{.Price = "4.99"}, R"(af_purchase_failed {"af_price":"4.99",)"},
        {TutorialCompleteAnalyticEvent{.Part = "Core"}, R"(af_tutorial_completion {"af_tutorial_part":"Core",)"},
        {{"EngagementUnlockFactory", "", {{"FactoryNo", 2}, {"Unknown", 7}}}, R"(af_factory2unlock {"":"2",)"},
    };
    for (const auto& [event, start] : cases) {
        Analytics().SendEvent(event);
        ExpectOnly(AppsFlyer, start + R"("af_sector_no":"1"})");
    }

    // Without a sector repository the event still leaves, just without af_sector_no.
    Repositories().Sector = nullptr;
    Analytics().SendEvent(TutorialBeginAnalyticEvent{.Part = "Core"});
    ExpectOnly(AppsFlyer, R"(af_tutorial_begin {"af_tutorial_part":"Core"})");
}

TEST_F(AnalyticsTest, AnEventWithoutARowGoesNowhere) {
    Analytics().SendEvent(
        PopupOpenAnalyticEvent{.NameParam = ZAnalyticEventNameParam::PopupOpen_Product, .ScreenType = 4});
    Analytics().SendEvent(PredictionAnalyticEvent{.PredictionType = AnalyticPredictionType::SetTag});
    // The bus heard both events, so the empty records come from the adapters, which have no row
    // for these names, and not from a lost event. Enum values appear by name, plain numbers as
    // they are.
    EXPECT_THAT(Sent.Bus, ElementsAre("PopupOpen productTree ScreenType=4", "Prediction PredictionType=SetTag"));
    EXPECT_THAT(Sent.Records, IsEmpty());
}

TEST_F(AnalyticsTest, AForbiddingRowStopsAnEventForAllLaterAdapters) {
    struct Listener : ZAnalyticAdapter {
        void OnInit() override {}
        // The event arrives already renamed by the row of this adapter: "Step" is sent and "step"
        // is heard.
        void OnSend(ZAnalyticEvent event) override { Heard += event.Name + event.NameParam; }
        std::string Heard;
    };
    Listener listeners[3];
    for (Listener& listener : listeners) {
        // Only the listener in the middle forbids the event. Adapters are asked in the order in
        // which they were added, so the first hears it before the ban takes effect.
        listener.AddAnalyticEventConfig("Step", {.EventName = "step", .AllowSend = &listener != &listeners[1]});
        Analytics().AddAdapter(listener);
    }
    // An adapter takes one row for each event name; a second one throws and does not replace the
    // first.
    EXPECT_THROW(listeners[0].AddAnalyticEventConfig("Step", {}), Error);

    Analytics().SendEvent({.Name = "Step", .NameParam = "1"});
    // With the forbidding adapter gone, the next event reaches the last listener too. That is why
    // it holds "step2" alone while the first one holds both.
    Analytics().RemoveAdapter(listeners[1]);
    Analytics().SendEvent({.Name = "Step", .NameParam = "2"});
    EXPECT_EQ(listeners[0].Heard, "step1step2");
    EXPECT_EQ(listeners[1].Heard, "");
    EXPECT_EQ(listeners[2].Heard, "step2");
    // The service reaches the listeners by reference and they are locals, so routing has to end
    // before they go out of scope.
    Analytics().End();
}

// For this service a token takes the place of the event name, and each parameter is sent as text,
// so Level 7 becomes "7".
TEST_F(AnalyticsTest, AdjustGetsTextsUnderEachRolesToken) {
    AdjustAnalyticModule& adjust = *Analytics().Adjust;
    adjust.SendEvent_LevelUp({.Source = "Worker", .Level = 7});
    ExpectOnly(Adjust, R"(levlup {"Type":"Worker","Level":"7"})");
    // The values go in by position: placement, duration, type, source, ECPM. The sent order
    // differs, with Duration first and AdPlacementName fourth, so reordering the fields of the
    // struct would silently swap values here.
    adjust.SendEvent_AdClick({"P", 1, "T", "S", "2"});
    ExpectOnly(Adjust, R"(adclik {"Duration":"1","Type":"T","Source":"S","AdPlacementName":"P","ECPM":"2"})");
    adjust.SendEvent_AdClosed({"P"});
    ExpectOnly(Adjust, R"(adclos {"AdPlacementName":"P"})");
    // Zero is a proper value and passes the check that turns away records with an empty text.
    adjust.SendEvent_EngagementUnlockFactory({.FactoryNo = 0});
    ExpectOnly(Adjust, R"(unlfac {"FactoryNo":"0"})");
    adjust.SendEvent_TutorialEnd({"Core"});
    ExpectOnly(Adjust, R"(tutend {"Part":"Core"})");
    adjust.SendEvent_StorePurchase({"r", "5", "USD"});
    // A purchase carries its price as a parameter only; the revenue field of its details stays
    // unset. This must be read before ExpectOnly clears the records.
    EXPECT_TRUE(Json::Object(Sent.Last("bought").Details)["revenue"].IsNull());
    ExpectOnly(Adjust, R"(bought {"ReceiptId":"r","Price":"5","Currency":"USD"})");

    adjust.SendEvent_AdImpressionFull({"P", "U", 0.25, "BID", "USD", "30", "T", "S", "N", "SE", 3, "G"});
    // An ad impression does fill the revenue fields. Details holds the number 0.25 and the
    // currency next to the same parameters that the record shows, where the revenue is the text
    // "0.25".
    const Json details = Json::Object(Sent.Last("adimpf").Details);
    EXPECT_EQ(details["partner_parameters"], Sent.Last("adimpf").Parameters);
    EXPECT_EQ(details["revenue"].AsDouble(), 0.25);
    EXPECT_EQ(details["currency"].AsString(), "USD");
    ExpectOnly(Adjust, R"(adimpf {"AdPlacementName":"P","Purpose":"U","Revenue":"0.25","Precision":"BID",)"
                       R"("Currency":"USD","Duration":"30","Type":"T","Source":"S","AdNetwork":"N","Country":"SE",)"
                       R"("LifeTimeRevenue":"3","Segment":"G"})");
}

TEST_F(AnalyticsTest, AdjustRefusesARecordWithAnEmptyText) {
    // Source is not set, which is enough for the whole record to be refused, not just that
    // parameter.
    Analytics().Adjust->SendEvent_LevelUp({.Level = 7});
    // Differs from the accepted call in the test before in its last value alone, so the refusal is
    // due to Segment.
    Analytics().Adjust->SendEvent_AdImpressionFull({"P", "U", 0.25, "BID", "USD", "30", "T", "S", "N", "SE", 3, ""});
    EXPECT_THAT(Sent.Records, IsEmpty());
    EXPECT_TRUE(WasLogged("[AdjustAnalyticModule] SendEvent_LevelUp Return: !data.IsValidate()"));
    EXPECT_TRUE(WasLogged("Country: SE\nSegment: null\n"));
}

TEST_F(AnalyticsTest, TheDataFolderGetsEachServicesEventsAndNoSecret) {
    const TemporaryFolder folder;
    StartDevice(folder.Path());
    // Logging in before Begin gives the player a login id, which the check below then looks for in
    // the files.
    LogIn();
    Analytics().Begin();
    RunFrames(2);
    // The start sends nothing to Adjust, so its file needs this event; it is also the first line
    // expected there.
    Analytics().Adjust->SendEvent_TutorialBegin({"Core"});

    const AnalyticSettings& settings = Services().AppBuildConfig.Analytics;
    for (const auto& [file, first] : {std::pair{"firebase", "Login"},
                                      {"adjust", "tutbeg"},
                                      {"appsflyer", "af_login"},
                                      {"facebook", "activate_app"}}) {
        // One file for each service with one JSON object on each line. A file that was never
        // written fails here, at value().
        const std::string text = ReadFile(fmt::format("{}/analytics/{}.jsonl", folder.Path(), file)).value();
        EXPECT_EQ(Json::Parse(Split(text, '\n')[0])["event"].AsString(), first);
        for (const std::string& secret :
             {settings.AdjustAppToken, settings.AppsFlyerDevKey, PlayFabDataStore::PlayerLoginGuid()})
            EXPECT_FALSE(Contains(text, secret)) << file;
    }
    // Moves the device off the folder before the folder's own scope ends.
    StartDevice();
}

using AnalyticsJournalTest = EngineTest;

// Each record comes from a new journal, as over a hundred runs, so the limit has to count what
// earlier runs left in the folder. The line break in the name must be escaped, or it would split a
// record over two lines.
TEST_F(AnalyticsJournalTest, KeepsTheNewestEventsWithinItsLimit) {
    const TemporaryFolder folder;
    for (int run = 0; run < 100; ++run)
        AnalyticsJournal(folder.Path(), 500).Record({Firebase, fmt::format("Event\n{}", run)});

    const std::vector<std::string> files = ListFiles(folder.Path());
    // The events spread over two files, and the limit of 500 bytes holds for each of them, not for
    // their sum.
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& file : files)
        EXPECT_LE(ReadFile(file)->size(), 500u);
    // The last line of the first listed file is the newest event, so older ones are what gave way.
    EXPECT_EQ(Json::Parse(Split(Trim(*ReadFile(files[0])), '\n').back())["event"].AsString(), "Event\n99");
}

TEST_F(AnalyticsJournalTest, AFolderThatCannotBeWrittenCostsOneWarning) {
    const TemporaryFolder folder;
    // A plain file takes the name that the journal needs for its folder, so neither record can be
    // written.
    WriteFile(folder.Path() + "/analytics", "in the way");
    AnalyticsJournal journal(folder.Path());
    journal.Record({Firebase, "First"});
    journal.Record({Adjust, "Second"});
    // Matches exactly one console line: the second failure stays silent, and neither throws.
    EXPECT_THAT(ConsoleLines, ElementsAre(testing::HasSubstr("Analytics events cannot be written")));
}

TEST_F(AnalyticsJournalTest, ARecordIsWrittenWholeOrNotAtAllAndATornTailIsMendedFirst) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/analytics/firebase.jsonl";
    // Reads the whole file anew at each call and parses each line, so it checks the format along
    // with the names.
    const auto events = [&] {
        std::vector<std::string> names;
        for (const std::string& line : Split(Trim(ReadFile(path).value()), '\n'))
            names.push_back(Json::Parse(line)["event"].AsString()); // A torn line would not parse.
        return names;
    };
    AnalyticsJournal journal(folder.Path());
    journal.Record({Firebase, "First"});

    // The disk takes a few bytes of the next record and then no more.
    rlimit roomy{};
    // Keeps the old limit so that it can be put back. The limit holds for the whole process, not
    // for this journal alone.
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Room for ten more bytes: a file of 80 bytes may grow to 90, which is less than a record
    // needs. The hard limit stays as it was, because a process without privileges could not raise
    // it again.
    const rlimit almostFull{ReadFile(path).value().size() + 10, roomy.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that the journal can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &almostFull);
    journal.Record({Firebase, "Lost"});
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Written by the same journal, so one failed write must not stop it for good.
    journal.Record({Firebase, "Second"});
    // "Lost" left no bytes behind: a remainder would have merged with "Second" into a line that
    // does not parse.
    EXPECT_THAT(events(), ElementsAre("First", "Second"));

    // As a journal that an earlier version or a crash left.
    WriteFile(path, ReadFile(path).value() + R"({"time": "2026-03-01", "event": "Tor)");
    // The file now ends inside a record, without a line break. The fragment has to go before the
    // new line is written, or "Third" would be glued to it.
    journal.Record({Firebase, "Third"});
    EXPECT_THAT(events(), ElementsAre("First", "Second", "Third"));
}

} // namespace
} // namespace vantrel
