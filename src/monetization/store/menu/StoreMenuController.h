/*
 * Declares the store's controller, which keeps references to the currency and offer tiles it must
 * end, and a waiting flag of its own for the free purchase.
 */
#pragma once

#include "framework/mvc/ZController.h"
#include "monetization/store/menu/StoreMenuModel.h"
#include "monetization/store/menu/StoreMenuView.h"

namespace vantrel {

class IOfferItemView;
class StoreCurrencyItemView;
struct RewardManagerGiveSuccessEventArgs;

/// Fills the store with tiles, which start their purchases themselves, and sees the tutorial's free one through.
class StoreMenuController final : public ZController<StoreMenuModel, StoreMenuView> {
public:
    // Raised when the view reports that it is hiding, which happens during OnEnd.
    Event<GameMenuHideEventArgs> OnStoreMenuHideEvent;

    void ChangeSubMenu(GameSubMenuId subMenuId);

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // Adds tiles without removing old ones; use RebuildStoreSections when the store is already
    // filled.
    void InitializeStoreSections();
    void RebuildStoreSections();
    // Ends the tiles but leaves their nodes to the view's ClearSections.
    void EndItemViews();
    template <class TView>
    TView& CreateItemView(std::string_view name, const Shared<StoreItemDbo>& item, StoreSection section);
    void CreateCurrencyItemViews(const SharedList<StoreItemDbo>& items, StoreSection section);
    void CreateOfferItemViews();
    bool AllowShowOfferArea() const;

    void RefreshTutorial();
    void OnGiveTutorialRewardSuccess(const RewardManagerGiveSuccessEventArgs& e);
    void PurchaseSuccess(const Shared<RewardDbo>& reward);
    void PurchaseCancel();
    void ShowPurchaseSuccessPopup(const Shared<RewardDbo>& reward);
    void StopWaiting();

    std::vector<Ref<StoreCurrencyItemView>> _currencyItemViews; ///< Gems first, then cash.
    std::vector<Ref<IOfferItemView>> _offerItemViews;
    // Kept apart from the tiles' own flags, so a rebuild that replaces the tiles while the request
    // is running does not lose the answer.
    bool _isWaitingForFreePurchase = false;
};

} // namespace vantrel
