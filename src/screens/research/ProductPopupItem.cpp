/*
 * Draws one level of the product tree and reports clicks on its research button. ProductPopup
 * passes in the level, the worker's level and whether the item is disabled; Init stores them
 * first, because the three drawing steps after it read them. InitContent sets the state, and the
 * popup reads it afterwards to colour the line group that follows the item.
 */
#include "screens/research/ProductPopupItem.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/line/ProductDbo.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "screens/research/ResearchScreens.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(ProductPopupItem);
REGISTER_COMPONENT(ProductPopupLineGroup);

void ProductPopupItem::Bind(Binder& scene) {
    scene("Locked", _lockedContainer)("Locked/ImgProduct", _iconProductLocked);
    scene("Unlocked", _unlockedContainer)("Unlocked/ImgProduct", _iconProductUnlocked);
    scene("InfoBar", _infoBarContainer)("TxtIncValue", _txtIncValue)("Coin", _imgSectorCash);
    scene("TxtName", _txtLabel)("LevelRequired", _goLevelRequired)("TxtRequiredLevel", _txtRequiredLevel);
    scene("Duration", _duration)("TxtDuration", _txtLockedDuration)("NoInternet", _noInternetContainer);
    scene("BtnResearch", _btnResearch)("LoadingAnim", _iconLoadingAnim);
}

void ProductPopupItem::Init(ProductPopupItemData data) {
    _data = std::move(data);
    _btnResearch->Node().SetName("BtnResearch_ProductItem_" + _data.ProductDbo->Id);
    _btnResearch->AddOnClickListener(this, &ProductPopupItem::OnBtnResearchClick);
    InitContent();
    InitRequirement();
    InitResearchButton();
}

void ProductPopupItem::InitContent() {
    const ProductDbo& product = *_data.ProductDbo;
    const Sprite sprite = ResearchScreens::ProductSprite(product, _data.Level);
    _iconProductLocked->SetSprite(sprite);
    _iconProductUnlocked->SetSprite(sprite);
    CurrentSectorArt::ShowCoin(*_imgSectorCash, true);
    _txtIncValue->SetText(ResearchScreens::IncrementText(product, _data.Level));
    _txtLabel->SetText(product.GetProductName(_data.Level));
    _infoBarContainer->SetActive(_data.Level > 1);

    // With the product at level 2, items 1 and 2 are unlocked and 3 is locked. A level under
    // research stays locked until product.Level reaches it.
    const bool isLocked = product.Level < _data.Level;
    _state = isLocked ? ProductPopupItemState::Locked : ProductPopupItemState::Unlocked;
    _lockedContainer->SetActive(isLocked);
    _unlockedContainer->SetActive(!isLocked);
}

void ProductPopupItem::InitRequirement() {
    const int required = _data.ProductDbo->GetLevelData(_data.Level).LevelRequirement;
    // The name and the requirement take turns: with 25 required, a worker at 25 shows the name and
    // one at 24 shows "LVL 25".
    _txtLabel->Node().SetActive(_data.WorkerLevel >= required);
    _goLevelRequired->SetActive(_data.WorkerLevel < required);
    _txtRequiredLevel->SetText(fmt::format("LVL {}", required));
}

void ProductPopupItem::InitResearchButton() {
    const ProductDbo& product = *_data.ProductDbo;
    const float seconds = product.GetLevelData(_data.Level).GetDuration(ZTimeDurationType::Seconds);
    _txtLockedDuration->SetText(ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM));
    // An open item reads "OPEN" while a research runs, because a click then leads to the research
    // popup and starts nothing.
    _btnResearch->SetText(!_data.Disable && Managers().Research->IsResearchInProgress() ? "OPEN" : "RESEARCH");
    _btnResearch->SetDisable(_data.Disable);
    _btnResearch->SetInteractible(!_data.Disable);

    const bool isOnline = Services().PlayFab->AllowRequest();
    // The next level keeps its button even when the worker's level is too low, but disabled.
    // Offline, the notice replaces button and duration, and it shows whatever the item's level.
    const bool isOffered = isOnline && _data.Level == product.GetNextLevel();
    _btnResearch->Node().SetActive(isOffered);
    _duration->SetActive(isOffered);
    _noInternetContainer->SetActive(!isOnline);
}

void ProductPopupItem::RefreshDuration() {
    // Overwrites the full duration written by InitResearchButton with the manager's remaining
    // time; another Init puts the full one back until the next tick.
    _txtLockedDuration->SetText(ZTimeUtil::Format(Managers().Research->TimerCounter(), ZTimeFormatStyle::HH_MM));
}

void ProductPopupItem::ShowLoadingAnim() {
    _iconLoadingAnim->SetActive(true);
}

void ProductPopupItem::HideLoadingAnim() {
    _iconLoadingAnim->SetActive(false);
}

void ProductPopupItem::OnBtnResearchClick() {
    if (!_data.Disable)
        OnBtnResearchClickEvent({.Item = this});
}

void ProductPopupLineGroup::Bind(Binder&) {
    // Collected once at binding, so images added under the node later are not coloured.
    _lines = Node().GetComponentsInChildren<Image>();
}

void ProductPopupLineGroup::SetColor(Color color) {
    for (const Ref<Image>& line : _lines)
        line->Color = color;
}

} // namespace vantrel
