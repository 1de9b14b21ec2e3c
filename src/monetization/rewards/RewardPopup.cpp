/*
 * Shows a header that fits the kind of reward and one row for each reward that concerns the
 * current sector. The goods are handed out in OnHide, not at the tap on the button, so any way of
 * hiding the popup gives them.
 */
#include "monetization/rewards/RewardPopup.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/store/StoreDbo.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZExtensions.h"
#include "framework/widgets/ZButton.h"
#include "monetization/rewards/RewardPopupHeaders.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "ui/rewards/RewardInfoUI.h"

namespace vantrel {

REGISTER_COMPONENT(RewardPopup);

void RewardPopup::Bind(Binder& scene) {
    scene("BtnDone", _btnDone)("Rewards", _rewardsContainer)("DefaultHeader", _defaultHeader);
    scene("StoreItemHeader", _storeItemPurchaseHeader)("OfferItemHeader", _offerItemPurchaseHeader);
}

void RewardPopup::OnShow() {
    // ShowHeader runs first, because the id it returns goes into every row.
    ShowRewards(ShowHeader());
    AddEvents();
}

void RewardPopup::OnHide() {
    ZExtensions::Clear(*_rewardsContainer);
    // Gets the full list, including rewards that ShowRewards left out, such as those for another
    // sector.
    RemoveEvents();
    // The history can bring a record back, and then it has nothing left to give.
    if (const auto give = std::exchange(Data().OnGive, {}))
        give(Data().RewardDbos);
}

void RewardPopup::OnAddEvents() {
    _btnDone->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCommonButtonAudio();
        Hide();
    });
}

void RewardPopup::OnRemoveEvents() {
    _btnDone->RemoveOnClickListener();
}

std::string RewardPopup::ShowHeader() {
    // All three are hidden first, so a header from an earlier showing does not stay beside the new
    // one.
    _defaultHeader->Hide();
    _storeItemPurchaseHeader->Hide();
    _offerItemPurchaseHeader->Hide();
    const ZData& record = PopupConfig->Data;
    // The type must agree with the class of the record, as it alone decides which one the record
    // is read as.
    switch (Data().RewardPopupType) {
    case RewardPopupType::Default: _defaultHeader->Show(record.As<DefaultRewardPopupData>()->HeaderData); break;
    case RewardPopupType::StoreItemPurchase:
        _storeItemPurchaseHeader->Show(record.As<StoreItemPurchaseRewardPopupData>()->HeaderData);
        // Read back from the header, which has its data only after Show.
        return _storeItemPurchaseHeader->Data().StoreItemDbo->Id;
    case RewardPopupType::OfferItemPurchase:
        _offerItemPurchaseHeader->Show(record.As<OfferItemPurchaseRewardPopupData>()->HeaderData);
        return _offerItemPurchaseHeader->Data().OfferItemDbo->Id;
    }
    // A default reward belongs to no item, so its rows get an empty id.
    return {};
}

void RewardPopup::ShowRewards(const std::string& id) {
    const std::string& sectorId = Repositories().Sector->CurrentSector()->Id;
    int rows = 0;
    for (const Shared<RewardDbo>& reward : Data().RewardDbos) {
        const bool isBoost = reward->RewardType == RewardType::Boost;
        // An empty target sector means that the reward counts everywhere.
        const bool isForHere = reward->TargetSectorId.empty() || reward->TargetSectorId == sectorId;
        if (!isForHere || (!isBoost && reward->RewardType != RewardType::Currency))
            continue;
        MvcFactory::Instance()
            .CreateView<RewardInfoUIBase>(isBoost ? "RewardBoostInfoUI" : "RewardCurrencyInfoUI", *_rewardsContainer)
            .Show({.RewardDbo = reward, .Id = id});
        ++rows;
    }
    // If every reward was skipped, the frame around the rows is hidden too; one row is enough to
    // show it.
    _rewardsContainer->Parent()->SetActive(rows > 0);
}

} // namespace vantrel
