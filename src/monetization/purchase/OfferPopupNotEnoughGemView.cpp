#include "monetization/purchase/OfferPopupNotEnoughGemView.h"

#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "monetization/store/items/StoreCurrencyItemView.h"
#include "shell/ManagerContainer.h"

#include <algorithm>

namespace vantrel {

REGISTER_COMPONENT(OfferPopupNotEnoughGemView);

Shared<StoreItemDbo> OfferPopupNotEnoughGemView::PickPack(const SharedList<StoreItemDbo>& listing, int missingGems) {
    const auto misfit = [missingGems](const StoreItemDbo& pack) {
        return std::pair(pack.Amount < missingGems, std::abs(pack.Amount - missingGems));
    };
    Shared<StoreItemDbo> best;
    for (const Shared<StoreItemDbo>& item : listing)
        if (item->SubType == RewardSubType::HC && (!best || misfit(*item) <= misfit(*best)))
            best = item;
    return best;
}

void OfferPopupNotEnoughGemView::Bind(Binder& scene) {
    scene("TxtInfo", _txtInfo)("StoreItemView", _storeItemView)("StoreClosed", _storeClosed);
}

void OfferPopupNotEnoughGemView::Show() {
    Node().SetActive(true);
    // The backend may refuse a price that the device's own count still covers.
    RequiredAmount = std::max(RequiredAmount - Managers().Currency->HardCurrencyValue(), 1);

    const Shared<StoreItemDbo> pack = PickPack(Repositories().Store->GetStoreDbo()->StoreItemDbos, RequiredAmount);
    _storeItemView->Node().SetActive(static_cast<bool>(pack));
    _storeClosed->SetActive(!pack);
    if (pack) {
        _storeItemView->Dbo = pack;
        _storeItemView->SourceUI = SourceUI;
        _storeItemView->Begin();
    }
    _txtInfo->SetText(
        fmt::format("You need\n<voffset=-0.15em><sprite=0></voffset><color=#FFDC00>{}</color> to do this, take it!",
                    RequiredAmount));
}

void OfferPopupNotEnoughGemView::Hide() {
    _storeItemView->End();
    Node().SetActive(false);
}

} // namespace vantrel
