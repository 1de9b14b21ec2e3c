/*
 * Checks how offers are merged by a sync, stored and loaded again, and how the store listing is
 * put together from item and price lists. Offer records are matched by Id, and a separate status
 * record for each tells whether it is launched. What the player has seen belongs to the saved
 * offer and has to outlast a new sync, while the listing is built on request and is not stored.
 * WithId supplies records in which just the Id is set, so the other values that the checks see are
 * defaults or come from the repositories.
 */
#include "data/StoredDocumentTest.h"
#include "data/store/OfferRepository.h"
#include "data/store/StoreRepository.h"

namespace vantrel {

namespace {

using OfferTest = StoredDocumentTest;
using StoreTest = StoredDocumentTest;
using enum MobileNotificationType;

// Makes a new record on each call, so two records with the same id are separate objects and a sync
// has to match them by id, not by pointer.
template <class T>
Shared<T> WithId(const std::string& id) {
    Shared<T> dbo = Share<T>();
    dbo->Id = id;
    return dbo;
}

TEST_F(OfferTest, OnlyTheFirstStarterOfferLaunchesAndTheNextInheritsWhatWasSeen) {
    OfferRepository& offers = *Repositories().Offer;
    offers.SyncStarterOfferDbo(WithId<StarterOfferDbo>("first"));
    offers.GetStarterOfferDbo()->SeenState = OfferSeenState::SeenFromUI;
    offers.GetStarterOfferDbo()->NotificationStateList[OfferShowInstantly] = OfferNotificationState::Notified;
    // The new offer has another id, yet it takes over the seen state and the notifications. The
    // status of "first" is kept but no longer launched.
    offers.SyncStarterOfferDbo(WithId<StarterOfferDbo>("second"));

    EXPECT_FALSE(offers.GetOfferStatusDbo("first")->IsLaunched);
    EXPECT_TRUE(offers.GetOfferStatusDbo("second")->IsLaunched);
    const Json stored = ToJson(offers.GetStarterOfferDbo());
    // The seen state is stored as a number. The notification list uses the enum names as keys and
    // numbers as values, so renaming one of those enum values would change the stored form.
    EXPECT_EQ(stored["SeenState"].AsInt(), 2);
    EXPECT_EQ(stored["NotificationStateList"].Dump(), R"({"OfferFinishing":1,"OfferShowInstantly":2})");
}

TEST_F(OfferTest, ASyncKeepsWhatWasSeenAndDropsWhatIsGone) {
    OfferRepository& offers = *Repositories().Offer;
    offers.SyncRemoveAdsOfferDbo(
        SharedList<RemoveAdsOfferDbo>{WithId<RemoveAdsOfferDbo>("kept"), WithId<RemoveAdsOfferDbo>("gone")});
    offers.GetRemoveAdsOfferDbo("kept")->SeenState = OfferSeenState::SeenFromPopup;
    // "kept" moves from first to second place, so its seen state must be found by id and not by
    // position. "gone" is not listed any more and is dropped.
    offers.SyncRemoveAdsOfferDbo(
        SharedList<RemoveAdsOfferDbo>{WithId<RemoveAdsOfferDbo>("new"), WithId<RemoveAdsOfferDbo>("kept")});
    // No list at all is different from an empty one: both offers are still there afterwards.
    offers.SyncRemoveAdsOfferDbo(std::nullopt);

    EXPECT_EQ(offers.GetRemoveAdsOfferDbo("kept")->SeenState, OfferSeenState::SeenFromPopup);
    EXPECT_EQ(offers.GetRemoveAdsOfferDbo("new")->SeenState, OfferSeenState::Idle);
    EXPECT_FALSE(offers.GetOfferStatusDbo("kept")->IsLaunched);
    EXPECT_FALSE(offers.HasRemoveAdsOfferDbo("gone"));

    // An id without a status record must leave the repository clean. This has to come before the
    // call for "new", which sets IsDirty.
    offers.SetOfferStatus("unknown", true);
    EXPECT_FALSE(offers.IsDirty);
    offers.SetOfferStatus("new", true);
    EXPECT_TRUE(offers.IsDirty);

    const auto forEver = WithId<RemoveAdsOfferConfigDbo>("new");
    forEver->UseType = RemoveAdsUseType::Durable;
    offers.AddRemoveAdsOfferConfigDbo(WithId<RemoveAdsOfferConfigDbo>("new"));
    // Both configs have the id "new", and the later one decides, so the offer becomes permanent.
    // "kept" has no config and is not.
    offers.AddRemoveAdsOfferConfigDbo(forEver);
    EXPECT_TRUE(offers.GetRemoveAdsOfferDbo("new")->IsPermanent());
    EXPECT_FALSE(offers.GetRemoveAdsOfferDbo("kept")->IsPermanent());
}

TEST_F(OfferTest, AnotherVersionLoadsAsTheTemplateWithoutASuperDealList) {
    Json saved = Template(Key("Offer"));
    // The changed version makes the load fall back to the template, so the stored deal is lost.
    // The list is then absent, not empty, and is saved as null.
    saved.Set("Version", "0.1");
    saved.Set("SuperDealOfferDboList", Json::Parse(R"([{"Id": "deal"}])"));
    Store("Offer", saved.Dump());
    LoadData();
    OfferRepository& offers = *Repositories().Offer;
    EXPECT_FALSE(offers.GetSuperDealOfferDboList().has_value());
    offers.Save();
    EXPECT_TRUE(Json::Parse(Prefs().GetString(Key("Offer")))["SuperDealOfferDboList"].IsNull());

    // After loading that null, a lookup must answer false instead of failing, and adding a deal
    // has to create the list first.
    LoadData();
    EXPECT_FALSE(offers.HasSuperDealOfferDbo("deal"));
    offers.AddSuperDealOfferDbo(WithId<SuperDealOfferDbo>("deal"));
    EXPECT_TRUE(offers.HasSuperDealOfferDbo("deal"));
}

TEST_F(OfferTest, AnOfferThatIsAboutToEndLoadsAsAlreadyAnnounced) {
    // The limit is 120 seconds before the end: 120 counts as already announced and 121 does not.
    // The time goes on running between setting EndDate and loading, so the case with 121 has to
    // load again within a second.
    for (const auto& [seconds, state] :
         {std::pair{121, OfferNotificationState::Ready}, {120, OfferNotificationState::Notified}}) {
        const auto offer = WithId<StarterOfferDbo>("starter");
        offer->EndDate = DateTime::UtcNow().AddSeconds(seconds);
        Repositories().Offer->SyncStarterOfferDbo(offer);
        Repositories().Offer->Save();
        LoadData();
        EXPECT_EQ(Repositories().Offer->GetStarterOfferDbo()->NotificationStateList.at(OfferFinishing), state);
    }
}

TEST_F(StoreTest, TheListingPricesItsItemsRealMoneyFirstAndIsNeverSaved) {
    StoreCollection& store = Repositories().Store->DboCollection();
    // "withdrawn" has a price but no store item, so it is left out. "pack" is priced as an offer
    // item and therefore appears among the offers, not the store items.
    store.StoreItemList = {WithId<StoreItemDbo>("cash"), WithId<StoreItemDbo>("gems"), WithId<StoreItemDbo>("pack")};
    store.OfferItemList = {WithId<OfferItemDbo>("pack")};
    store.VCPItemList = {Share(VCPItemDbo{.StoreId = "cash", .Price = 150}), Share(VCPItemDbo{.StoreId = "withdrawn"})};
    store.IAPItemList = {Share(IAPItemDbo{.StoreId = "gems", .ISOCurrencyCode = "USD", .LocalizedPrice = "0.99"}),
                         Share(IAPItemDbo{.StoreId = "pack", .Type = StoreItemType::OfferItem})};

    const Shared<StoreDbo> listing = Repositories().Store->GetStoreDbo();
    Repositories().SaveRepositories(false);

    ASSERT_EQ(listing->StoreItemDbos.size(), 2u);
    // "gems" was entered after "cash" but comes first, because it is sold for real money. Its text
    // joins the currency code and the price, whereas a price in HC is the bare number.
    EXPECT_EQ(listing->StoreItemDbos[0]->LocalizedPriceText, "USD 0.99");
    EXPECT_EQ(listing->StoreItemDbos[1]->LocalizedPriceText, "150");
    EXPECT_EQ(listing->StoreItemDbos[1]->PriceType, PriceType::HC);
    EXPECT_EQ(listing->OfferItemDbos.size(), 1u);
    EXPECT_FALSE(Prefs().HasKey(Key("Store")));
}

} // namespace

} // namespace vantrel
