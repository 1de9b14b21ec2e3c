/*
 * Fills the reward popup's entries: OnShow in the base class calls OnInitChilds, which each kind
 * implements. The currency view chooses between a plain image and the sector's coin, and the
 * booster view leaves its drawing to a BoosterFace.
 */
#include "ui/rewards/RewardInfoUI.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZDoubleExtension.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceService.h"
#include "services/resources/ResourceUtil.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(RewardCurrencyInfoUI);
REGISTER_COMPONENT(RewardBoostInfoUI);

void RewardInfoUIBase::InitSectorCashIcon(const Ref<SectorCashIconComponent>& icon) {
    // A template may lack the coin; an empty reference is skipped.
    if (icon)
        icon->Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = true});
}

void RewardCurrencyInfoUI::Bind(Binder& scene) {
    scene("ImgReward", _imgReward)("ImgSectorCash", _imgSectorCash)("TxtValue", _txtValue);
}

void RewardCurrencyInfoUI::OnInitChilds() {
    // The reward must be set in the data, since it is dereferenced unchecked.
    const RewardDbo& reward = *Data().RewardDbo;
    const bool isCurrency = reward.RewardType == RewardType::Currency;
    if (isCurrency && reward.RewardSubType == RewardSubType::HC) {
        // Hard currency and sector cash each hide the other's icon, so one of the two is left
        // showing.
        _imgSectorCash->Hide();
        _imgReward->Node().SetActive(true);
        _imgReward->SetSprite(Services().Resource->GetSprite("Icon_HardCurrency", MainKey::Common));
        _txtValue->SetText(fmt::format("{}", reward.Amount));
    } else if (isCurrency && reward.RewardSubType == RewardSubType::SC) {
        _imgReward->Node().SetActive(false);
        InitSectorCashIcon(_imgSectorCash);
        _txtValue->SetText(ZDoubleExtension::FormatDoubleSingleFloating(reward.Amount));
    } else if (reward.RewardType == RewardType::Boost) {
        // Sets the amount alone; both icons stay as they were.
        _txtValue->SetText(fmt::format("{}", reward.Amount));
    }
}

void RewardBoostInfoUI::Bind(Binder& scene) {
    _face.Bind(scene);
}

void RewardBoostInfoUI::OnInitChilds() {
    // Draws from the id and does not read the reward.
    _face.Draw(Data().Id);
}

} // namespace vantrel
