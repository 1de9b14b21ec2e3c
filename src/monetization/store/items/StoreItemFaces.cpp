/*
 * Draws the pictures and figures of currency packs and boosters, for any view that holds one of
 * these faces. Bind finds the scene's parts by name and has to come before Draw, which uses them
 * without a check. Draw reads the item or looks up the booster, picks the sprites by name and sets
 * the texts. What depends on the sector or on the earnings is read at the time of the call, so a
 * face keeps its old figures until it is drawn again.
 */
#include "monetization/store/items/StoreItemFaces.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/store/StoreDbo.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

void SetCommonSprite(Image& image, std::string_view name) {
    image.SetSprite(Services().Resource->GetSprite(name, MainKey::Common));
}

void CurrencyPackFace::Bind(Binder& scene) {
    scene("ImgFrame", ImgFrame)("ImgItem", ImgItem)("ImgValueIcon", ImgValueIcon);
    scene("SectorCashIcon", SectorCashIcon)("TxtValue", TxtValue);
}

void CurrencyPackFace::Draw(const StoreItemDbo& item) const {
    if (item.Type != RewardType::Currency)
        return;
    if (item.SubType == RewardSubType::HC) {
        SetCommonSprite(*ImgFrame, "Frame_StoreItem");
        SetCommonSprite(*ImgItem, fmt::format("Image_GalaxyCash_{}", item.StoreItemSize));
        SetCommonSprite(*ImgValueIcon, "Icon_Store_GalaxyCash");
        // Each branch sets both icons, one on and the other off, so a face that is drawn again for
        // the other kind does not show two.
        ImgValueIcon->Node().SetActive(true);
        SectorCashIcon->Hide();
        TxtValue->SetText(std::to_string(item.Amount));
    } else if (item.SubType == RewardSubType::SC) {
        SetCommonSprite(*ImgFrame, "Frame_StoreItem_SectorCash");
        // The picture of the cash comes from the current sector's own sprites, unlike the frame,
        // which is in the common group.
        ImgItem->SetSprite(Services().Resource->GetSprite(fmt::format("Image_SectorCash_{}", item.StoreItemSize),
                                                          ResourceUtil::GetMainKey_CurrentSector()));
        ImgValueIcon->Node().SetActive(false);
        SectorCashIcon->Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = true});
        // For cash, Amount is a factor and not a sum. If the idle cash were 1000 and the ratio
        // 0.5, an Amount of 4 would show 2000.
        const double cash = Managers().IdleCash->GetIdleCash(true) * Config::IDLE_CASH_DEC_VALUE_RATIO * item.Amount;
        TxtValue->SetText(ZDoubleExtension::FormatDoubleSingleFloating(cash));
    }
}

void BoosterFace::Bind(Binder& scene) {
    scene("ImgBooster", ImgBooster)("TxtValue", TxtDuration)("TxtMultiplierValue", TxtMultiplier);
}

void BoosterFace::Draw(const std::string& boosterId) const {
    const Shared<BoosterConfigDbo> booster = Managers().Booster->GetBoosterDefinition(boosterId);
    if (!booster)
        return;
    const float seconds = booster->DurationSeconds();
    // Below a minute the seconds have to be shown, as hours and minutes alone would read zero: 59
    // seconds uses HH_MM_SS, and 60 already uses HH_MM.
    TxtDuration->SetText(
        ZTimeUtil::Format(seconds, seconds >= 60 ? ZTimeFormatStyle::HH_MM : ZTimeFormatStyle::HH_MM_SS));
    TxtMultiplier->SetText("<size=75%>x</size>" + booster->MultiplierValue);
    // Endless minerals multiply nothing.
    TxtMultiplier->Node().SetActive(booster->MultiplierValue != "1");
    SetCommonSprite(*ImgBooster, ResourceUtil::GetBoosterSpriteInfo(booster->Type));
    // Switched on only after its sprite is set, so the image does not appear with an old picture.
    ImgBooster->Node().SetActive(true);
}

} // namespace vantrel
