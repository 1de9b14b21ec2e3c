#include "monetization/store/menu/StoreMenuView.h"

#include "data/title/CampaignDbo.h"
#include "economy/campaigns/CampaignManager.h"
#include "economy/player/AnalyticHelper.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/util/ZExtensions.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZScrollRectExtension.h"
#include "monetization/campaigns/CampaignViews.h"
#include "monetization/store/menu/StoreFreeGiftView.h"
#include "monetization/store/menu/StoreSectionView.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"

#include <algorithm>

namespace vantrel {

REGISTER_COMPONENT(StoreMenuView);

namespace {

constexpr float SNAP_SECONDS = 0.5f;

} // namespace

void StoreMenuView::Bind(Binder& scene) {
    scene("StoreList", _scroll)("StoreList/Content", _sections)("FreeGift", _freeGift);
    scene("BtnCloseStore", _btnClose)("Banner", _banner)("Campaign", _campaignContainer)("NoOffers", NoOffersMarker);
}

void StoreMenuView::ClearSections() {
    for (const Ref<StoreSectionView>& section : _sections)
        ZExtensions::Clear(*section->ItemContainer);
}

void StoreMenuView::SnapToBoostSection() {
    StartRoutine(SnapAfter(0.25, StoreSection::Boosts));
}

void StoreMenuView::OnBegin() {
    Node().SetName("StoreMenu");
    Node().SetActive(true);
    AddEvents();
    _freeGift->Begin();
    ShowCampaign();
}

void StoreMenuView::OnEnd() {
    OnStoreMenuHideEvent({.MenuId = GameMenuId::Store});
    ClearSections();
    RemoveEvents();
    _freeGift->End();
    Node().SetActive(false);
    _model = nullptr;
}

void StoreMenuView::OnRefresh() {
    _freeGift->Refresh();
}

void StoreMenuView::OnAddEvents() {
    _btnClose->AddOnClickListener(this, &StoreMenuView::OnBtnCloseClick);
    for (size_t i = 0; i < _sections.size(); ++i)
        _sections[i]->BtnSection->AddOnClickListener(this, [this, i] { SnapTo(static_cast<StoreSection>(i)); });
}

void StoreMenuView::OnRemoveEvents() {
    _btnClose->RemoveOnClickListener();
    for (const Ref<StoreSectionView>& section : _sections)
        section->BtnSection->RemoveOnClickListener();
}

void StoreMenuView::Update() {
    const StoreSectionView& inView = Section(SectionInView());
    for (const Ref<StoreSectionView>& section : _sections)
        section->Highlight->SetActive(section.Get() == &inView);
}

void StoreMenuView::ShowCampaign() {
    const Shared<CampaignDbo>& campaign = Managers().Campaign->ActiveCampaign();
    const bool isBlackFriday = campaign && campaign->CampaignType() == CampaignType::BlackFriday;
    ZExtensions::Clear(*_campaignContainer).SetActive(isBlackFriday);
    if (isBlackFriday)
        Instantiate<CampaignView>("BlackFridayCampaignStoreView", *_campaignContainer).Begin();
}

void StoreMenuView::OnBtnCloseClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Analytics().SendEvent(StoreScreenCloseExitButtonAnalyticEvent{.ScreenType = AnalyticHelper::ScreenType()});
    MainScreen().ChangeMenu(GameMenuId::Home);
}

void StoreMenuView::SnapTo(StoreSection section) {
    float y = 0;
    for (size_t i = 0; i < static_cast<size_t>(section); ++i)
        y += _sections[i]->Height();
    // The last section is lower than the screen, so it cannot come to the top.
    if (section == StoreSection::SectorCash)
        y -= 2.5f * _banner->Size().Y;
    const float end = std::max(_scroll->Content().Size().Y - _scroll->Viewport().Size().Y, 0.f);
    _scroll->SnapToGivenVerticalPosition(SNAP_SECONDS, std::clamp(y, 0.f, end));
}

Routine StoreMenuView::SnapAfter(double seconds, StoreSection section) {
    co_await Seconds(seconds);
    SnapTo(section);
}

StoreSection StoreMenuView::SectionInView() const {
    using enum StoreSection;
    const float y = _scroll->Content().LocalPosition().Y;
    // Each section is lit from its own top, where its button brings it, up to the next; above the first section
    // shown, that section. A hidden section has no height and is never lit.
    float bottom = 0;
    for (const StoreSection section : {FreeGift, Offers, GalaxyCash}) {
        const float height = Section(section).Height();
        bottom += height;
        if (height > 0 && y < bottom)
            return section;
    }
    // The list stops a screen short of its end, where the middle of the last section is still below the top. That
    // middle counts once it is in sight, or the last section would never be lit.
    const float cash = Section(SectorCash).Height();
    const bool isCashInSight = cash > 0 && y + _scroll->Viewport().Size().Y >= _scroll->Content().Size().Y - cash / 2;
    return isCashInSight ? SectorCash : Boosts;
}

} // namespace vantrel
