/*
 * Fills a table of booster rows, each with a multiplier and the cash it brought, from the sector's
 * IdleInfo. Bind finds the two texts of each row under that row's name, and Init fills them on
 * each show. The close button's listener is meant to live from OnShow to OnHide.
 */
#include "screens/idlecash/IdleCashInfoPopup.h"

#include "data/line/SectorDbo.h"
#include "economy/idle/OfflineCashInfoData.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(IdleCashInfoPopup);

// A multiplier of 1 or less shows a dash. The format keeps 15 significant digits without trailing
// zeros, which hides floating-point noise: 2.0 reads x2, and 1.2000000000000002 reads x1.2.
void IdleCashInfoPopup::Row::Set(double multiplier, double earnings) const {
    Multiplier->SetText(multiplier > 1 ? fmt::format("x{:.15g}", multiplier) : " - ");
    Earnings->SetText(ZDoubleExtension::FormatDouble(earnings));
}

void IdleCashInfoPopup::Bind(Binder& scene) {
    const auto bind = [&](const std::string& name, Row& row) {
        scene(name + "/TxtMultiplier", row.Multiplier)(name + "/TxtEarnings", row.Earnings);
    };
    bind("CashBoost", _cashBoost);
    bind("OfflineCashBoost", _offlineCashBoost);
    bind("AdCampaign", _adCampaign);
    bind("Total", _total);
    scene("BtnHide", _btnHide);
}

void IdleCashInfoPopup::OnShow() {
    AddEvents();
    Init();
}

void IdleCashInfoPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &IdleCashInfoPopup::OnBtnHideClick);
}

void IdleCashInfoPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
}

void IdleCashInfoPopup::Init() {
    const OfflineCashInfoData& info = *Data().SectorDbo->IdleInfo;
    const auto fill = [&](const Row& row, BoosterCategory category, BoosterType type) {
        row.Set(info.GetMultiplier(category, type), info.GetCashGain(category, type));
    };
    // Cash_Multiplier is asked for twice below, and the category tells the booster's share from
    // the ad campaign's.
    fill(_cashBoost, BoosterCategory::Booster, BoosterType::Cash_Multiplier);
    fill(_offlineCashBoost, BoosterCategory::Booster, BoosterType::Offline_IdleCash_Multiplier);
    fill(_adCampaign, BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier);
    // The total comes from IdleInfo itself and is not summed from the rows above.
    _total.Set(info.Multiplier(), info.BoostGain());
}

void IdleCashInfoPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

} // namespace vantrel
