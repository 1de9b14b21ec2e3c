/*
 * Builds the store's tiles from the model's lists and rebuilds them when offers or the removal of
 * ads change. OnBegin starts the view, subscribes and then fills the sections; OnEnd takes this
 * down again. The tutorial's free purchase runs through several methods: RefreshTutorial marks the
 * first currency tile as free, a click on it raises the waiting flag, and the reward manager's
 * answer leads to PurchaseSuccess or PurchaseCancel. Both lower the flags through StopWaiting, so
 * the tile can be used again.
 */
#include "monetization/store/menu/StoreMenuController.h"

#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/SectorRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/rewards/RewardManager.h"
#include "engine/ui/Layout.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/tiles/OfferItemView.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/rewards/RewardPopup.h"
#include "monetization/store/items/StoreBoostItemView.h"
#include "monetization/store/items/StoreCurrencyItemView.h"
#include "monetization/store/menu/StoreSectionView.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

#include <algorithm>

namespace vantrel {

namespace {

constexpr int FREE_PURCHASE_STEP = StoreItemViewBase::FREE_PURCHASE_STEP;

bool IsAlwaysOffered(OfferType type) {
    return type == OfferType::Starter || type == OfferType::SuperDeal;
}

// Starter and SuperDeal entries pass at once, RemoveAds and OfflineCashManager only if the offer
// manager allows them in the store. An entry of another type gets no tile.
bool HasTile(OfferType type) {
    return IsAlwaysOffered(type) || ((type == OfferType::RemoveAds || type == OfferType::OfflineCashManager) &&
                                     Managers().Offer->AllowOfferStore(type));
}

} // namespace

void StoreMenuController::ChangeSubMenu(GameSubMenuId subMenuId) {
    if (subMenuId == GameSubMenuId::Boost)
        _view->SnapToBoostSection();
}

void StoreMenuController::OnBegin() {
    _view->Begin();
    AddEvents();
    InitializeStoreSections();
    AnalyticHelper::SetScreenType(AnalyticScreenType::Store);
}

void StoreMenuController::OnEnd() {
    // The main screen ends every menu that it has made, open or not.
    if (!_model)
        return;
    // The tiles end first because the view's End clears the containers that hold them. The events
    // go last because that End also raises the view's hide event, which is passed on from here.
    EndItemViews();
    _view->End();
    RemoveEvents();
    _isWaitingForFreePurchase = false;
    _model = nullptr;
}

void StoreMenuController::OnAddEvents() {
    // Passed on through this controller's own event, so listeners outside need not know the view.
    _view->OnStoreMenuHideEvent.Add(this, [this](const GameMenuHideEventArgs& e) { OnStoreMenuHideEvent(e); });
    Managers().Reward->OnGiveTutorialRewardSuccessEvent.Add(this, &StoreMenuController::OnGiveTutorialRewardSuccess);
    Managers().Reward->OnGiveTutorialRewardFailEvent.Add(this, &StoreMenuController::PurchaseCancel);
    Managers().Offer->OnRefreshOfferUIEvent.Add(this, &StoreMenuController::RebuildStoreSections);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &StoreMenuController::RebuildStoreSections);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &StoreMenuController::RefreshTutorial);
    tutorial.OnTutorialStepStartEvent.Add(this, &StoreMenuController::RefreshTutorial);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &StoreMenuController::RefreshTutorial);
    tutorial.OnTutorialPartCompleteEvent.Add(
        this, [] { Managers().Tutorial->InvokePartAction(TutorialActionDataDefault()); });
}

void StoreMenuController::OnRemoveEvents() {
    TutorialManager& tutorial = *Managers().Tutorial;
    // Has to name each event subscribed to in OnAddEvents; one left out would go on calling a
    // closed store.
    RemoveFromAll(this, _view->OnStoreMenuHideEvent, Managers().Reward->OnGiveTutorialRewardSuccessEvent,
                  Managers().Reward->OnGiveTutorialRewardFailEvent, Managers().Offer->OnRefreshOfferUIEvent,
                  Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent,
                  tutorial.OnTutorialInitializationCompletedEvent, tutorial.OnTutorialStepStartEvent,
                  tutorial.OnTutorialStepCompleteEvent, tutorial.OnTutorialPartCompleteEvent);
}

void StoreMenuController::InitializeStoreSections() {
    using enum StoreSection;
    // Fetched again on each build, so a rebuild works with the offers that are active now.
    _model->PopulateDbos();
    // Built before the cash packs, which puts the first gem pack at the front of
    // _currencyItemViews, where the tutorial looks for its gift.
    CreateCurrencyItemViews(_model->GalaxyCashStoreItemDbos, GalaxyCash);

    _view->Section(Boosts).SetShown(!_model->BoostsStoreItemDbos.empty());
    for (const Shared<StoreItemDbo>& item : _model->BoostsStoreItemDbos)
        CreateItemView<StoreBoostItemView>("StoreBoostItemView", item, Boosts);

    // Cash is measured in earnings, so it is worth nothing before the first worker.
    const bool isEarning = FactoryDataHelper::HasUnlockedWorker(0);
    CreateCurrencyItemViews(isEarning ? _model->SectorCashStoreItemDbos : SharedList<StoreItemDbo>{}, SectorCash);

    const bool hasFirstWorker = FactoryDataHelper::HasUnlockedWorker(Repositories().Sector->CurrentSector()->Id, 0, 0);
    const bool hasOffers = hasFirstWorker && AllowShowOfferArea();
    if (hasOffers)
        CreateOfferItemViews();
    _view->Section(Offers).SetShown(hasOffers);
    // Goes by the tiles made and not by hasOffers: the area may be allowed while HasTile turns
    // down each entry, and then the marker shows although the section does too.
    _view->NoOffersMarker->SetActive(_offerItemViews.empty());
    _view->Section(FreeGift).SetShown(hasFirstWorker && !TutorialHelper::IsTutorialActive());

    Layout::Rebuild(_view->Node());
    // New tiles begin as paid ones, so a rebuild during the free step has to mark the gift again.
    RefreshTutorial();
}

void StoreMenuController::RebuildStoreSections() {
    // Initializing only adds tiles. The old ones must be ended while they still exist and then
    // cleared, or the sections would show them twice.
    EndItemViews();
    _view->ClearSections();
    InitializeStoreSections();
    _view->Refresh();
}

void StoreMenuController::EndItemViews() {
    // The list is emptied before the first End runs, so ended tiles are not found in it and a
    // second call has nothing to do.
    for (const Ref<StoreCurrencyItemView>& view : std::exchange(_currencyItemViews, {}))
        view->End();
    for (const Ref<IOfferItemView>& view : std::exchange(_offerItemViews, {}))
        view->End();
}

template <class TView>
TView& StoreMenuController::CreateItemView(std::string_view name, const Shared<StoreItemDbo>& item,
                                           StoreSection section) {
    auto& view = MvcFactory::Instance().CreateView<TView>(name, *_view->Section(section).ItemContainer);
    view.Node().SetName(item->Id);
    // Set before Begin, which already calls the tile's OnInit.
    view.Dbo = item;
    view.Begin();
    return view;
}

void StoreMenuController::CreateCurrencyItemViews(const SharedList<StoreItemDbo>& items, StoreSection section) {
    _view->Section(section).SetShown(!items.empty());
    for (const Shared<StoreItemDbo>& item : items) {
        auto& view = CreateItemView<StoreCurrencyItemView>("StoreItemView", item, section);
        // The tile raises this event after it has set its own flag. The flags are joined with
        // "or", so a click on another, paid tile does not make the controller forget a gift that
        // is still awaited.
        view.OnStoreItemBtnPurchaseClickEvent.Add(
            this, [this, &view] { _isWaitingForFreePurchase |= view.OnWaitingForFreePurchase; });
        _currencyItemViews.emplace_back(&view);
    }
}

void StoreMenuController::CreateOfferItemViews() {
    for (const Shared<OfferItemDbo>& entry : _model->OfferItemDbos) {
        if (!HasTile(entry->OfferType))
            continue;
        // The view's name is built from the offer type, so a type that HasTile lets through needs
        // a view under the matching name.
        auto& view = MvcFactory::Instance().CreateView<IOfferItemView>(
            fmt::format("{}OfferItemView", entry->OfferType), *_view->Section(StoreSection::Offers).ItemContainer);
        view.Node().SetName(entry->Id);
        view.SetData(*entry);
        view.Begin();
        _offerItemViews.emplace_back(&view);
    }
}

bool StoreMenuController::AllowShowOfferArea() const {
    if (_model->OfferItemDbos.empty())
        return false;
    const RemoveAdsRepository& removeAds = *Repositories().RemoveAds;
    // One Starter or SuperDeal entry is enough. With only a RemoveAds entry, the area shows if the
    // free reward has expired and the removal of ads is not durable.
    return std::ranges::any_of(_model->OfferItemDbos,
                               [](const auto& entry) { return IsAlwaysOffered(entry->OfferType); }) ||
           (removeAds.IsFreeRewardExpired() && !removeAds.IsRemoveAdsDurable());
}

void StoreMenuController::RefreshTutorial() {
    // Called on many events, so it must do nothing outside the free step or while there are no
    // currency tiles. It only ever turns the gift on; PurchaseSuccess turns it off.
    if (_currencyItemViews.empty() || !TutorialHelper::IsTutorialActive() ||
        !TutorialHelper::IsStepInProgress(TutorialPartId::Store, FREE_PURCHASE_STEP))
        return;
    _currencyItemViews.front()->SetIsFree(true);
    Managers().Tutorial->RefreshUI();
}

void StoreMenuController::OnGiveTutorialRewardSuccess(const RewardManagerGiveSuccessEventArgs& e) {
    // The gift's own popup asks for the same reward, and gives it itself.
    if (!_isWaitingForFreePurchase)
        return;
    // A success without rewards is treated as a cancel, which also keeps front() below from
    // reading an empty list.
    if (e.RewardResultDataList.empty()) {
        PurchaseCancel();
        return;
    }
    // Goes before PurchaseSuccess, which checks whether the step is complete before it puts the
    // price back.
    Managers().Tutorial->InvokeStepAction(TutorialActionDataStoreItemBuy(0, true));
    PurchaseSuccess(e.RewardResultDataList.front().GetRewardDbo());
}

void StoreMenuController::PurchaseSuccess(const Shared<RewardDbo>& reward) {
    StopWaiting();
    reward->IsFree = true;
    if (!_currencyItemViews.empty() && TutorialHelper::IsStepComplete(TutorialPartId::Store, FREE_PURCHASE_STEP)) {
        _currencyItemViews.front()->SetIsFree(false);
        _currencyItemViews.front()->Refresh();
    }
    ShowPurchaseSuccessPopup(reward);
}

void StoreMenuController::PurchaseCancel() {
    StopWaiting();
    RefreshTutorial();
}

void StoreMenuController::ShowPurchaseSuccessPopup(const Shared<RewardDbo>& reward) {
    // Rewards other than HC currency open no popup here.
    if (reward->RewardType != RewardType::Currency || reward->RewardSubType != RewardSubType::HC)
        return;
    const auto give =
        [refresh = Callback(this, &StoreMenuController::RefreshTutorial)](const SharedList<RewardDbo>& rewards) {
            // The reward is given from the popup's callback, not when the popup opens, and the
            // tutorial is refreshed after that.
            Managers().Reward->Give(rewards, true);
            refresh();
        };
    const std::string& title = Repositories().PlayFabTitle->DboCollection().Title->StorePurchaseSuccessPopup_Title;
    PopupManager::ShowDefault(PopupName::RewardPopup,
                              DefaultRewardPopupData{{RewardPopupType::Default, {reward}, give}, {title}});
}

void StoreMenuController::StopWaiting() {
    _isWaitingForFreePurchase = false;
    // The tile that was clicked is not remembered, so the loading icon and the flag are reset on
    // all currency tiles.
    for (const Ref<StoreCurrencyItemView>& view : _currencyItemViews) {
        view->HideLoadingAnim();
        view->OnWaitingForFreePurchase = false;
    }
}

} // namespace vantrel
