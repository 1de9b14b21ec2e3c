#include "screens/GemClaim.h"

#include "data/RepositoryManager.h"
#include "data/ads/AdRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "monetization/ads/AdManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

int GemClaim::Price(AdPlacementName placement) {
    return Repositories().Ad->GetAdDbo(placement)->ClaimAdRewardWithHCPrice;
}

void GemClaim::Request(AdPlacementName placement, std::function<void(Answer)> onAnswer) {
    _onAnswer = std::move(onAnswer);
    AdManager& ads = *Managers().Ad;
    ads.OnClaimAdWithHCSuccessEvent.Add(this, &GemClaim::OnSuccess);
    ads.OnClaimAdWithHCNotEnoughHCEvent.Add(this, [this](const OnClaimAdWithHCNotEnoughHCEventArgs& e) {
        // The device thought there were enough: another device of the account may have spent them.
        Managers().Currency->SetHardCurrency(e.TotalHCValue);
        Finish(Answer::NotEnoughGems);
    });
    ads.OnClaimAdWithHCFailedEvent.Add(this, &GemClaim::OnFailed);
    ads.RequestCommand_ClaimAdWithHC(placement);
}

void GemClaim::OnSuccess(const OnClaimAdWithHCSuccessEventArgs& e) {
    Managers().Currency->SetHardCurrency(e.TotalHcValue);
    // A repeated reply tells the balance as it was then.
    if (_mayBePaid)
        Managers().Currency->RefreshHardCurrency();
    Finish(Answer::Paid);
}

void GemClaim::OnFailed() {
    // It may be only the reply that was lost.
    Managers().Currency->RefreshHardCurrency();
    Finish(Answer::Failed);
}

void GemClaim::Finish(Answer answer) {
    _mayBePaid = answer == Answer::Failed;
    AdManager& ads = *Managers().Ad;
    ads.OnClaimAdWithHCSuccessEvent.RemoveAll(this);
    ads.OnClaimAdWithHCNotEnoughHCEvent.RemoveAll(this);
    ads.OnClaimAdWithHCFailedEvent.RemoveAll(this);
    std::exchange(_onAnswer, {})(answer);
}

} // namespace vantrel
