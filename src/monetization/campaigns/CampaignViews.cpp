/*
 * Fills the texts of the Black Friday banners from the campaign that is active when they begin.
 * Begin stores that campaign and then calls the virtual OnBegin, where each concrete view runs the
 * shared base's part before its own. The texts are written once there, so changed campaign data
 * shows up only after another Begin.
 */
#include "monetization/campaigns/CampaignViews.h"

#include "data/title/CampaignDbo.h"
#include "economy/campaigns/CampaignManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

namespace {

// For 50 this gives a large "50%" with a smaller "MORE" on the line below, both in the given
// colour.
std::string MoreText(std::string_view color, int percentage) {
    return fmt::format("<color={}><size=35>{}%</size> \n <size=25>MORE</size></color>", color, percentage);
}

} // namespace

REGISTER_COMPONENT(BlackFridayCampaignView);
REGISTER_COMPONENT(BlackFridayCampaignStoreView);

// The campaign has to be stored before OnBegin, since the overrides dereference it unchecked.
void CampaignView::Begin() {
    _activeCampaignDbo = Managers().Campaign->ActiveCampaign();
    OnBegin();
}

void BlackFridayViewBase::BindBase(Binder& scene) {
    scene("TxtTitle", _txtTitle)("TxtInfo", _txtInfo)("TxtValue", _txtDiscountValue);
}

void BlackFridayViewBase::OnBegin() {
    _txtTitle->SetText("<color=#FD00F4>BLACK FRIDAY</color> & <color=#2887D7>CYBER MONDAY</color>");
    _txtInfo->SetText("Discount up to");
    _txtDiscountValue->SetText(
        fmt::format("{}%", _activeCampaignDbo->BlackFridayCampaignTitleData->DiscountPercentage));
}

void BlackFridayCampaignView::Bind(Binder& scene) {
    scene("BtnShow", _btnShow);
}

void BlackFridayCampaignView::OnBegin() {
    BlackFridayViewBase::OnBegin();
    _btnShow->AddOnClickListener(this, [] { Managers().Campaign->ShowActiveCampaignPopup(); });
}

// Undoes the AddOnClickListener of OnBegin.
void BlackFridayCampaignView::End() {
    _btnShow->RemoveOnClickListener();
}

void BlackFridayCampaignStoreView::Bind(Binder& scene) {
    scene("TxtExtraGems", _txtExtraGalaxyGemValue)("TxtExtraCash", _txtExtraSectorCashValue);
}

void BlackFridayCampaignStoreView::OnBegin() {
    BlackFridayViewBase::OnBegin();
    const BlackFridayCampaignInfoData& sale = *_activeCampaignDbo->BlackFridayCampaignTitleData;
    _txtExtraGalaxyGemValue->SetText(MoreText("#FD00F4", sale.GalaxyGemIncrease));
    _txtExtraSectorCashValue->SetText(MoreText("#FBAE00", sale.SectorCashIncrease));
}

} // namespace vantrel
