/*
 * Checks what happens to stored documents between one start of the game and the next. A document
 * of the current version must keep what its template says, one that lacks needed parts is moved
 * aside, and one of another version hands over the player's progress while limits come from the
 * template. Other tests feed in values from the backend stores, for title data, the claw machine
 * and AB tests, and check when these replace the saved ones. The usual pattern is to change a
 * record or write raw JSON, load again, and fetch the records anew, because a load may replace
 * them.
 */
#include "backend/PlayFabTitleDataStore.h"
#include "data/StoredDocumentTest.h"
#include "data/abtesting/ABTestingRepository.h"
#include "data/ads/AdRepository.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/line/WorkerRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/ClickRepository.h"
#include "data/player/GameFeatureRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "platform/backend/BackendClient.h"
#include "services/abtesting/ABTestingDataStore.h"

namespace vantrel {

namespace {

using DocumentTest = StoredDocumentTest;

/// Fails for each value of a template that its saved copy has lost or changed.
void ExpectKept(const Json& authored, const Json& saved, const std::string& path) {
    // The walk follows the authored keys, so a saved object may hold more than its template.
    // Arrays must match in length and order. A failed ASSERT ends just this call, and the callers
    // go on with the remaining values.
    if (authored.IsObject()) {
        for (const auto& [key, value] : authored.AsObject())
            ExpectKept(value, saved[key], path + "/" + key);
    } else if (authored.IsArray()) {
        ASSERT_TRUE(saved.IsArray() && saved.AsArray().size() == authored.AsArray().size()) << path;
        for (size_t i = 0; i < authored.AsArray().size(); ++i)
            ExpectKept(authored.AsArray()[i], saved.AsArray()[i], fmt::format("{}/{}", path, i));
    } else if (authored.IsNumber() && saved.IsNumber()) {
        // Compared as doubles so that a number written as 1 in the template matches a saved 1.0,
        // whose text would differ.
        EXPECT_EQ(authored.AsDouble(), saved.AsDouble()) << path;
    } else if (!path.starts_with("Data/Common/Tutorial/TutorialPartDboList/1/") || !path.ends_with("/State")) {
        // Reached for leaves that are not both numbers, which must have the same JSON text. The
        // State values in the tutorial part at index 1 are exempt, as they may change during a
        // normal start.
        EXPECT_EQ(authored.Dump(), saved.Dump()) << path;
    }
}

TEST_F(DocumentTest, TheRecordsHoldEverythingThatTheirTemplatesSay) {
    Repositories().SaveRepositories(false);
    // The AB testing records have a load of their own, which must run before their key is read
    // below.
    LoadABTests();

    // This key is spelled out in full; the others are built from their short names by Key.
    std::vector<std::string> keys = {"Data/MiniGame/ClawMachine/MiniGame"};
    for (const char* name : {"PlayFabTitle", "GameConfig", "MiniGameConfig", "Currency", "Player", "Review", "Ad",
                             "Booster", "BoosterConfig", "Tutorial", "Offer", "RemoveAds", "GameFeature", "Click",
                             "Reward", "OfflineCashManager", "ABTesting"})
        keys.push_back(Key(name));
    for (const std::string& key : keys)
        ExpectKept(Template(key), Json::Parse(Prefs().GetString(key)), key);
}

TEST_F(DocumentTest, ADocumentThatLacksWhatTheGameNeedsIsSetAside) {
    // Each text is valid JSON but misses something: a null record, an empty list or object, title
    // data with one field, or an ad placement name that does not exist.
    const std::pair<std::string, const char*> documents[] = {
        {Key("Currency"), R"({"HardCurrencyDbo": null})"},
        {Key("PlayFabTitle"), R"({"Title": {"AdCampaign_Duration": 5}})"},
        {Key("Booster"), R"({"ActiveBoosterGroupList": []})"},
        {Key("Reward"), R"({"WatchAdForRewardDataList": [{"AdPlacementName": "NO_SUCH_AD"}]})"},
        {Key("Tutorial"), R"({"TutorialPartDboList": []})"},
        {Key("MiniGameConfig"), R"({"MiniGameRewardConfigDbo": {}})"},
        {"Data/MiniGame/ClawMachine/MiniGame", R"({"MiniGameDbo": [{"Id": "ClawMachine", "MiniGameData": {}}]})"}};
    for (const auto& [key, text] : documents) {
        Json document = Json::Parse(text);
        // With the template's version the document counts as current and is judged by its content.
        // A different version would be treated as an older document and carried over.
        document.Set("Version", Template(key)["Version"]);
        Prefs().SetString(key, document.Dump());
    }

    LoadData();

    // Setting aside means that a copy is found under the same key with the Damaged prefix. The key
    // is added to the message, as one loop covers the whole list.
    for (const auto& [key, text] : documents)
        EXPECT_TRUE(Prefs().HasKey("Damaged/" + key)) << key;
}

TEST_F(DocumentTest, ReceivedTitleDataIsSavedAndServesALaterStartWithoutAny) {
    PlayFabTitleDataStore& store = PlayFabTitleDataStore::Instance();
    // Filling the store from the template makes the title data complete; the two values changed
    // next can then be told apart from the template's own.
    ReadJson(Template(Key("PlayFabTitle"))["Title"], store);
    store.AdCampaign_Duration = 77;
    store.Campaign_Config->BlackFridayCampaignInformation->DiscountPercentage = 99;
    // Without the UpdateRepository flag the received data must not be written, so the key is still
    // missing after this load.
    LoadData();
    EXPECT_FALSE(Prefs().HasKey(Key("PlayFabTitle")));

    store.UpdateRepository = true;
    // This load saves 77 and 99. The following one runs with an empty store and has to work from
    // the saved copy. The last one asks for an update from that empty store, which must not
    // replace what was saved.
    LoadData();
    store = {};
    LoadData();
    store.UpdateRepository = true; // Incomplete this time.
    LoadData();

    const PlayFabTitleDbo& title = *Repositories().PlayFabTitle->DboCollection().Title;
    EXPECT_EQ(title.AdCampaign_Duration, 77);
    const auto campaign = FirstWhere(title.Campaign_Config->CampaignList,
                                     [](const auto& dbo) { return dbo.CampaignType() == CampaignType::BlackFriday; });
    EXPECT_EQ(campaign->BlackFridayCampaignTitleData->DiscountPercentage, 99);
    EXPECT_EQ(campaign->StartDate().Year(), DateTime::UtcNow().Year());
}

TEST_F(DocumentTest, WhatThePlayerOwnsSurvivesANewVersion) {
    // GONE_AD is no longer a known placement and is dropped, and placements missing from the
    // document are added, one for each enum value. Counter is progress and is kept, while MaxLimit
    // is a setting, so 999 gives way to the template's value. The watch time is two seconds after
    // the Unix epoch, hence 2000 milliseconds.
    Store("Ad", R"({"Version": "0", "LastSuccessWatchTime": "1970-01-01T00:00:02Z", "AdDboList": [
        {"PlacementName": "GONE_AD"}, {"PlacementName": "IDLE_CASH_AD", "Counter": 2, "MaxLimit": 999}]})");
    // Type 1 makes the purchase durable, and the free reward then counts as granted although the
    // document does not mention it. The manager below has type 0: active but not durable.
    Store("RemoveAds", R"({"Version": "0", "RemoveAdsDbo": {"IsActive": true, "Type": 1}})");
    Store("OfflineCashManager", R"({"Version": "0", "OfflineCashManagerDbo": {"IsActive": true, "Type": 0}})");
    Store("Click",
          R"({"Version": "0", "ClickDboList": [{"Id": "Gone"}, {"Id": "WorldClick", "State": "OnCooldown"}]})");
    LoadData();

    const Shared<AdDbo> ad = Repositories().Ad->GetAdDbo(AdPlacementName::IDLE_CASH_AD);
    EXPECT_EQ(ad->Counter, 2);
    EXPECT_NE(ad->MaxLimit, 999);
    EXPECT_EQ(Repositories().Ad->DboCollection().AdDboList.size(), EnumValues<AdPlacementName>().size());
    EXPECT_EQ(Repositories().Ad->DboCollection().LastSuccessWatchTimeMilliSeconds(), 2000);

    EXPECT_TRUE(Repositories().RemoveAds->IsRemoveAdsDurable());
    EXPECT_TRUE(Repositories().RemoveAds->IsFreeRewardGranted());
    EXPECT_TRUE(Repositories().OfflineCashManager->IsOfflineCashManagerActive());
    EXPECT_FALSE(Repositories().OfflineCashManager->IsOfflineCashManagerDurable());

    EXPECT_EQ(Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick)->State,
              WorldClickState::OnCooldown);
    // The document has no entry for this click, so it must have been added on load. Asking for a
    // known id with the wrong record type gives an empty result.
    EXPECT_TRUE(Repositories().Click->GetClickDbo<WorkerMalfunctionDbo>(ClickId::WorkerMalfunction));
    EXPECT_FALSE(Repositories().Click->GetClickDbo<WorkerMalfunctionDbo>(ClickId::WorldClick));
    EXPECT_FALSE(Repositories().Click->GetClickDbo<ClickDbo>("Gone"));
}

TEST_F(DocumentTest, AFeatureWhoseWorkerIsAlreadyHiredUnlocksOnLoad) {
    // The saved index of 7 must not survive: on load WorkerIndex is taken from the slot of the
    // worker the feature depends on. Unlocking is decided there too, so Store opens because its
    // worker is hired and BaseStation stays locked.
    Repositories().GameFeature->GetGameFeatureDbo(GameFeatureName::BaseStation)->WorkerIndex = 7;
    Repositories().Worker->GetWorkerDbo("Meat_Worker_Chicken")->Locked = false;
    Repositories().SaveRepositories(false);
    LoadData();

    const auto store = Repositories().GameFeature->GetGameFeatureDbo(GameFeatureName::Store);
    const auto baseStation = Repositories().GameFeature->GetGameFeatureDbo(GameFeatureName::BaseStation);
    EXPECT_TRUE(store->Unlocked);
    EXPECT_EQ(store->WorkerIndex, 1);
    EXPECT_FALSE(baseStation->Unlocked);
    EXPECT_EQ(baseStation->WorkerIndex, Repositories().Worker->GetWorkerDbo("Meat_Worker_Goat")->SlotIndex);
}

TEST_F(DocumentTest, TheClawMachineKeepsItsPrizesAndTakesTheBackendsLimits) {
    // Looks the data up at each call, since a pointer kept across LoadData could still refer to
    // the records from before.
    const auto claw = [] {
        return Repositories().MiniGame->GetMiniGameDbo("ClawMachine")->MiniGameData.As<ClawMachineMiniGameData>();
    };
    LoadData();
    MiniGameConfigData config;
    config.MaxTicketCount = 2;
    config.PrizePoolRefreshThreshold = 30;
    // MaxPrizeCount has to be set before ApplyConfig, which works out the drop threshold from it:
    // 30 percent of 25 is 7.5, cut to 7.
    claw()->PrizeData->MaxPrizeCount = 25;
    claw()->ApplyConfig(config);
    claw()->PrizeData->RewardItemDataList = {
        Share(PrizeItemData{.Type = PrizeType::HC, .Size = PrizeSize::Large, .Amount = 5})};
    Repositories().MiniGame->Save();
    LoadData();

    EXPECT_EQ(claw()->PrizeData->DropThreshold, 7);
    EXPECT_EQ(claw()->TicketData->RemainingTicket, 2);
    // The saved item has an Id made from its size and type, and enums are stored as numbers.
    // Amount is not written at all.
    EXPECT_EQ(ToJson(claw()->PrizeData->RewardItemDataList).Dump(),
              R"([{"Id":"Large_HC","Type":1,"Size":2,"ImageId":null}])");
}

TEST_F(DocumentTest, RemoteVariantsAreTakenWhenAskedForAndSomeOnlyOnline) {
    BackendClient& backend = App().Provide(BackendClient::Connect("", TransportMode::Lockstep));
    auto tests = LoadABTests();
    // The tutorial's request for an update is stored in its own record, so it has to be saved
    // before the next load can see it.
    tests->GetABTestingDbo<ABTutorialDbo>(ABTestingId::Tutorial)->Update = true;
    tests->Save();
    ABTestingDataStore& store = ABTestingDataStore::Instance();
    // The store asks for a Rocket update and none for Intro, although a variant is set for both.
    store.UpdateRepository = store.RocketUpdate = store.UnlockAll = true;
    store.RocketVariant = store.TutorialVariant = store.IntroVariant = ABTestingVariant::VariantB;

    // Offline, the tutorial still takes its values and its request is used up, so Update is false
    // afterwards. Rocket keeps the default variant until the same load runs online.
    backend.SetNetworkCondition(NetworkCondition::Off);
    tests = LoadABTests();
    const auto tutorial = tests->GetABTestingDbo<ABTutorialDbo>(ABTestingId::Tutorial);
    EXPECT_TRUE(tutorial->UnlockAll);
    EXPECT_FALSE(tutorial->Update);
    EXPECT_EQ(tutorial->OfferRequestWorkerIndex, 1);
    EXPECT_EQ(tests->GetABTestingDbo<ABRocketDbo>(ABTestingId::Rocket)->Variant, ABTestingVariant::Default);

    backend.SetNetworkCondition(NetworkCondition::On);
    tests = LoadABTests();
    EXPECT_EQ(tests->GetABTestingDbo<ABRocketDbo>(ABTestingId::Rocket)->Variant, ABTestingVariant::VariantB);
    // Being online is not enough: nothing asked for an Intro update, so VariantB is ignored.
    EXPECT_EQ(tests->GetABTestingDbo<ABIntroDbo>(ABTestingId::Intro)->Variant, ABTestingVariant::Default);
}

} // namespace

} // namespace vantrel
