/*
 * Tells the player how many gems are missing and puts a matching pack on sale. Show draws once and
 * then subscribes to balance changes, each of which runs ShowMissing again with a new count and
 * perhaps another pack, until Hide unsubscribes. RequiredAmount and SourceUI have to be set before
 * Show.
 */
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
    // Pairs compare by their first part, and false sorts before true, so a pack that is enough
    // beats one that is not, whatever the distance. With 80 missing, packs of 50, 100 and 500 give
    // (true, 30), (false, 20) and (false, 420), so 100 wins. With 600 missing all are too small,
    // and 500 is the nearest.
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
    ShowMissing();
    // A refusal of the backend's is followed by a read of its balance.
    Managers().Currency->OnHardCurrencyChangedEvent.Add(this, &OfferPopupNotEnoughGemView::ShowMissing);
}

void OfferPopupNotEnoughGemView::Hide() {
    Managers().Currency->OnHardCurrencyChangedEvent.RemoveAll(this);
    _storeItemView->End();
    Node().SetActive(false);
}

// For a price of 100, a balance of 40 leaves 60 missing, while a balance of 120 would give -20 and
// is raised to 1.
void OfferPopupNotEnoughGemView::ShowMissing() {
    // Until the balance has been read again, the backend may have refused a price that the count shown still covers.
    const int missing = std::max(RequiredAmount - Managers().Currency->HardCurrencyValue(), 1);

    const Shared<StoreItemDbo> pack = PickPack(Repositories().Store->GetStoreDbo()->StoreItemDbos, missing);
    // A balance change gets here with a pack already on show, so that one is ended before another
    // begins or the closed notice replaces it.
    _storeItemView->End();
    _storeItemView->Node().SetActive(static_cast<bool>(pack));
    _storeClosed->SetActive(!pack);
    if (pack) {
        _storeItemView->Dbo = pack;
        _storeItemView->SourceUI = SourceUI;
        _storeItemView->Begin();
    }
    _txtInfo->SetText(fmt::format(
        "You need\n<voffset=-0.15em><sprite=0></voffset><color=#FFDC00>{}</color> to do this, take it!", missing));
}

} // namespace vantrel
