/*
 * Shows an offer of ad-free time, limited or permanent, and switches the header and middle parts
 * to match. Showing fills the reward row first and then puts glows on its slots, which a routine
 * lights one after another. Hiding destroys the glows, clears the row and sends the exit.
 */
#include "monetization/offers/popups/RemoveAdsOfferPopup.h"

#include "data/store/StoreDbo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "monetization/offers/boxes/OfferRewardRow.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

#include <algorithm>

namespace vantrel {

REGISTER_COMPONENT(RemoveAdsOfferPopup);

void RemoveAdsOfferPopup::OnBind(Binder& scene) {
    scene("TxtDayInfo", _txtDayInfo)("TxtPromotionAmount", _txtPromotionAmount);
    scene("HeaderLimited", _goHeaderLimited)("HeaderForever", _goHeaderForever);
    scene("MidLimited", _goMidLimited)("MidForever", _goMidForever);
    scene("Rewards", _rewards)("ClawBox", _clawOfferInfoBoxViewContainer);
}

std::string RemoveAdsOfferPopup::OnShowOffer() {
    const bool isPermanent = Data().OfferData->IsPermanent();
    const float hours = _listing.AdFreeHours();
    // Up to 24 the hours are shown as they are, and above that they become days: 24 gives 24
    // HOURS, 72 gives 3 DAYS.
    if (!isPermanent)
        _txtDayInfo->SetText(fmt::format("REMOVE ALL ADS FOR <color=#FBC018>{} {}! </color>",
                                         hours <= 24 ? hours : hours / 24, hours <= 24 ? "HOURS" : "DAYS"));
    const Shared<StoreItemDbo> bonus = _listing.FirstItem(RewardType::Currency);
    _txtPromotionAmount->SetText(bonus ? fmt::format("+{}", bonus->Amount) : "0");
    _goHeaderLimited->SetActive(!isPermanent);
    _goMidLimited->SetActive(!isPermanent);
    _goHeaderForever->SetActive(isPermanent);
    _goMidForever->SetActive(isPermanent);
    _rewards->Fill(*_listing.Entry, PlusMarkers::AfterEach);
    AddGlows();

    // The cast drops any fraction, so 48.5 hours still picks TwoDay. Every other limited length
    // uses OneDay.
    const char* timed = static_cast<int>(hours) == 48 ? "TwoDay" : "OneDay";
    return fmt::format("Image_RemoveAdsOffer_PopupBackground_{}", isPermanent ? "Forever" : timed);
}

void RemoveAdsOfferPopup::OnHideOffer() {
    // Emptying the list also ends a glow routine that is still running, since it checks the size
    // again before each glow.
    for (const Ref<Animator>& glow : std::exchange(_glows, {}))
        glow->Node().Destroy();
    _rewards->Clear();
    SendExit();
}

void RemoveAdsOfferPopup::OnPurchase() {
    Managers().Audio->PlayCommonButtonAudio();
    Purchase(SourceUI::StoreOfferPopup);
}

void RemoveAdsOfferPopup::AddGlows() {
    const size_t count = _listing.Entry->StoreItemDbos.size();
    // Each item needs a slot of its own, so a row with too few slots gets no glows at all.
    if (count == 0 || count > _rewards->Slots().size())
        return;
    for (size_t i = 0; i < count; ++i) {
        _glows.emplace_back(&Instantiate<Animator>("OfferGlow", *_rewards->Slots()[i]));
        // The box's glow comes right after the first slot's, so three items give four glows: slot
        // 0, box, slot 1, slot 2.
        if (i == 0)
            _glows.emplace_back(&Instantiate<Animator>("OfferGlow", *_clawOfferInfoBoxViewContainer));
    }
    StartRoutine(BeginGlowAnimations());
}

Routine RemoveAdsOfferPopup::BeginGlowAnimations() {
    co_await Seconds(1);
    // Four glows start 1, 1.17, 1.34 and 1.51 seconds after the routine does.
    for (size_t i = 0; i < _glows.size(); ++i) {
        _glows[i]->SetBool("Begin", true);
        co_await Seconds(0.17);
    }
}

} // namespace vantrel
