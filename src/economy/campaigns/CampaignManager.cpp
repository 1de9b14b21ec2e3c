/*
 * Picks the campaign that is running at the start and announces it when a popup or a menu closes.
 * Finishing the product part of the tutorial makes the state Ready; the next suitable close then
 * shows the campaign's popup, sets the state to Shown and raises the event that initializes the
 * campaign. Handlers are added in OnRegister and removed in OnEnd.
 */
#include "economy/campaigns/CampaignManager.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "framework/log/ZEventExtension.h"
#include "monetization/store/BlackFridayCampaignPopup.h"
#include "monetization/store/StoreManager.h"
#include "shell/GameMenuId.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace vantrel {

using enum ActiveCampaignPopupState;

void CampaignManager::OnBegin() {
    _campaignDbos = Repositories().PlayFabTitle->DboCollection().Title->Campaign_Config->CampaignList;
    _activeCampaignPopupState = Shown;
    SelectActiveCampaign();
}

void CampaignManager::OnRegister() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, [this](const TutorialPartCompleteEventArgs& args) {
        if (args.PartId == TutorialPartId::Product)
            _activeCampaignPopupState = Ready;
    });
    Managers().Popup->OnHidePopupEvent.Add(this,
                                           [this](const OnHidePopupEventArgs& args) { OnHidePopup(args.PopupName); });
}

// Both handlers capture this manager, so they must be gone before it is.
void CampaignManager::OnEnd() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
}

// The dates are not compared here; they count only when SelectActiveCampaign chooses.
bool CampaignManager::AllowCampaign() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::Product) && _activeCampaign && _activeCampaign->State;
}

void CampaignManager::InitActiveCampaign() {
    if (AllowCampaign())
        ZEventExtension::Raise(OnInitializeActiveCampaignEvent, this);
}

void CampaignManager::ShowActiveCampaignPopup() {
    if (!AllowCampaign())
        return;
    // Only this type has a popup, yet the state becomes Shown for the others too. When
    // AllowCampaign refuses, the state stays as it was, so a Ready one is tried again at a later
    // close.
    if (_activeCampaign->CampaignType() == CampaignType::BlackFriday)
        Managers().Popup->ShowDefault(
            PopupName::BlackFridayCampaignPopup,
            BlackFridayCampaignPopupData{.OnStoreButtonClick = Callback(this, &CampaignManager::OnShowStoreMenu)});
    _activeCampaignPopupState = Shown;
}

// Runs from the popup's store button. A store that is not ready gets the same no-internet popup as
// a blocked request.
void CampaignManager::OnShowStoreMenu() {
    if (Managers().Store->State() == StoreManagerState::Ready && Services().PlayFab->CheckAllowRequest())
        ZEventExtension::Raise(OnBlackFridayCampaignPopupStoreButtonClickedEvent, this);
    else
        Managers().Popup->ShowDefault(PopupName::NoInternetPopup);
}

void CampaignManager::OnGameMenuShow() {
    if (_activeCampaignPopupState == Waiting && TutorialHelper::IsPartComplete(TutorialPartId::Store))
        _activeCampaignPopupState = Ready;
}

void CampaignManager::OnGameMenuHide(const GameMenuHideEventArgs& args) {
    if (args.MenuId != GameMenuId::Store && _activeCampaignPopupState == Ready)
        Announce();
}

// Both ends of the period count, and of two that overlap the one earlier in the list wins. With no
// match the previous choice stays.
void CampaignManager::SelectActiveCampaign() {
    const DateTime now = DateTime::UtcNow();
    const auto isOn = [&](const CampaignDbo& campaign) {
        return campaign.State && campaign.StartDate() <= now && now <= campaign.EndDate();
    };
    if (const Shared<CampaignDbo> campaign = FirstWhere(_campaignDbos, isOn))
        _activeCampaign = campaign;
}

// Closing a product popup never announces, even when Ready; closing an idle cash popup does so
// even when Shown. The campaign's own popup closes in the state Shown and matches neither name, so
// it does not bring itself back.
void CampaignManager::OnHidePopup(PopupName name) {
    if (name == PopupName::ProductPopup || name == PopupName::ProductResearchPopup)
        return;
    if (_activeCampaignPopupState == Ready || name == PopupName::IdleCashPopup ||
        name == PopupName::IdleCashResultPopup)
        Announce();
}

// AllowCampaign does not read the popup state, so the event still follows after the popup has set
// it to Shown.
void CampaignManager::Announce() {
    ShowActiveCampaignPopup();
    InitActiveCampaign();
}

} // namespace vantrel
