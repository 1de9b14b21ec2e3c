/*
 * Presents the free trial from the data that the popup was opened with, and asks RemoveAdsManager
 * for it when the player claims. OnShow fills the texts and the info box before it adds the click
 * listener, which OnHide takes away again.
 */
#include "monetization/removeads/FreeRemoveAdsRewardPopup.h"

#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "engine/render/Text.h"
#include "framework/widgets/ZButton.h"
#include "monetization/offers/boxes/OfferInfoBoxView.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(FreeRemoveAdsRewardPopup);

void FreeRemoveAdsRewardPopup::Bind(Binder& scene) {
    scene("TxtTitle", _txtTitle)("TxtInfo", _txtInfo)("BtnClaim", _btnClaim)("BtnClaim/Label", _txtClaim);
    scene("InfoBox", _infoBox);
}

void FreeRemoveAdsRewardPopup::OnShow() {
    const FreeRemoveAdsRewardData& trial = Data().RewardData;
    _txtTitle->SetText("TO COLLECT REWARDS FOR \n FREE!");
    // Both texts take the same Duration: 30 reads "30 minute trial!" here and "Try for 30 mins."
    // on the button.
    _txtInfo->SetText(fmt::format("Get all the benefits \n directly without ads!  \n + \n Unlimited Claws for \n "
                                  "mini game \n <color #F000FF>{} minute trial!</color>",
                                  trial.Duration));
    _txtClaim->SetText(fmt::format("Try for {} mins.", trial.Duration));
    _infoBox->SetDbo(Repositories().Store->GetStoreItemDbo(trial.Id));
    _infoBox->Init();
    AddEvents();
}

void FreeRemoveAdsRewardPopup::OnHide() {
    RemoveEvents();
}

void FreeRemoveAdsRewardPopup::OnAddEvents() {
    _btnClaim->AddOnClickListener(this, &FreeRemoveAdsRewardPopup::OnClaim);
}

void FreeRemoveAdsRewardPopup::OnRemoveEvents() {
    _btnClaim->RemoveOnClickListener();
}

// Only sends the request. The popup closes without waiting for the reply, so closing does not mean
// that the trial was granted.
void FreeRemoveAdsRewardPopup::OnClaim() {
    Managers().Audio->PlayCloseButtonAudio();
    Managers().RemoveAds->RequestCommad_GiveFreeRemoveAdsReward();
    Hide();
}

} // namespace vantrel
