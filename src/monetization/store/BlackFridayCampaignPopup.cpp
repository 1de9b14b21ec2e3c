/*
 * Shows the active campaign's discount and its extra gems and cash, with one button to the store
 * and one to close. OnShow reads the figures anew each time and adds the click listeners last, so
 * a popup that finds no campaign leaves before adding any. OnHide takes them off again.
 */
#include "monetization/store/BlackFridayCampaignPopup.h"

#include "data/title/CampaignDbo.h"
#include "economy/campaigns/CampaignManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BlackFridayCampaignPopup);

namespace {

// A percent of 50 gives "50%" in large type with a smaller "MORE" on the line below, both in the
// given colour.
std::string MoreText(std::string_view color, int percent) {
    return fmt::format("<color={}><size=55>{}%</size> \n <size=40>MORE</size></color>", color, percent);
}

} // namespace

void BlackFridayCampaignPopup::Bind(Binder& scene) {
    scene("TxtDiscountValue", _txtDiscountValue)("TxtExtraGalaxyGemValue", _txtExtraGalaxyGemValue);
    scene("TxtExtraSectorCashValue", _txtExtraSectorCashValue)("BtnStore", _btnStore)("BtnHide", _btnHide);
}

void BlackFridayCampaignPopup::OnShow() {
    const Shared<CampaignDbo>& campaign = Managers().Campaign->ActiveCampaign();
    // The campaign may have ended while the popup waited for its turn.
    if (!campaign || !campaign->BlackFridayCampaignTitleData) {
        // Returning here keeps the figures below from being read through an empty pointer.
        Hide();
        return;
    }
    const BlackFridayCampaignInfoData& figures = *campaign->BlackFridayCampaignTitleData;
    _txtDiscountValue->SetText(fmt::format("{}%", figures.DiscountPercentage));
    _txtExtraGalaxyGemValue->SetText(MoreText("#FD00F4", figures.GalaxyGemIncrease));
    _txtExtraSectorCashValue->SetText(MoreText("#FBAE00", figures.SectorCashIncrease));
    AddEvents();
}

void BlackFridayCampaignPopup::OnAddEvents() {
    _btnStore->AddOnClickListener(this, [this] {
        // The caller's action runs before the popup starts to hide.
        Data().OnStoreButtonClick();
        Hide();
    });
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Hide();
    });
}

void BlackFridayCampaignPopup::OnRemoveEvents() {
    _btnStore->RemoveOnClickListener();
    _btnHide->RemoveOnClickListener();
}

} // namespace vantrel
