#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

enum class PopupName;
struct CampaignDbo;
struct GameMenuHideEventArgs;

enum class ActiveCampaignPopupState { Waiting, Ready, Shown };

/// Finds the season's campaign, and announces it at moments when the player comes back to the main screen.
class CampaignManager final : public ZManager {
public:
    /// The planet may put up its decorations.
    Event<> OnInitializeActiveCampaignEvent;
    Event<> OnBlackFridayCampaignPopupStoreButtonClickedEvent;

    /// Empty when there is none.
    const Shared<CampaignDbo>& ActiveCampaign() const { return _activeCampaign; }
    bool AllowCampaign() const;
    void InitActiveCampaign();
    void ShowActiveCampaignPopup();
    void OnShowStoreMenu();

    /// The game-state controller subscribes these to its own events.
    void OnGameMenuShow();
    void OnGameMenuHide(const GameMenuHideEventArgs& args);

private:
    void OnBegin() override;
    void OnReBegin() override { SelectActiveCampaign(); }
    void OnRegister() override;
    void OnEnd() override;

    void SelectActiveCampaign();
    void OnHidePopup(PopupName name);
    void Announce();

    SharedList<CampaignDbo> _campaignDbos;
    Shared<CampaignDbo> _activeCampaign;
    ActiveCampaignPopupState _activeCampaignPopupState = ActiveCampaignPopupState::Waiting;
};

} // namespace vantrel
