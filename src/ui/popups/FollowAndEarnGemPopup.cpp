/*
 * Runs the invitation from its show to one of two clicks. Showing marks the popup as opened in the
 * data store, reports that and hooks up both buttons; hiding unhooks them. Closing only hides it,
 * whereas joining also stores the click in the preferences and opens the contest's page.
 */
#include "ui/popups/FollowAndEarnGemPopup.h"

#include "engine/input/Device.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AppConfig.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/popups/FollowAndEarnGemPopupDataStore.h"

namespace vantrel {

REGISTER_COMPONENT(FollowAndEarnGemPopup);

void FollowAndEarnGemPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("BtnOk", _btnOk);
}

void FollowAndEarnGemPopup::OnShow() {
    FollowAndEarnGemPopupDataStore::Instance().IsPopupOpen = true;
    Analytics().SendEvent(InstagramContest1PopupOpenAnalyticEvent{});
    // With no contest address configured the join button is hidden, so only closing is left.
    _btnOk->Node().SetActive(!AppConfig::Instance().UrlContest.empty());
    _btnHide->AddOnClickListener(this, &FollowAndEarnGemPopup::OnCloseClick);
    _btnOk->AddOnClickListener(this, &FollowAndEarnGemPopup::OnJoinClick);
}

void FollowAndEarnGemPopup::OnHide() {
    _btnHide->RemoveOnClickListener();
    _btnOk->RemoveOnClickListener();
}

void FollowAndEarnGemPopup::OnCloseClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void FollowAndEarnGemPopup::OnJoinClick() {
    // The click is written to the preferences before the browser opens, so it is already stored
    // when the player leaves the game.
    FollowAndEarnGemPopupDataStore::SetIsClickJoin(true);
    Managers().Audio->PlayCloseButtonAudio();
    Device::Instance().OpenUrl(AppConfig::Instance().UrlContest);
    Analytics().SendEvent(InstagramContest1PopupJoinAnalyticEvent{});
    Hide();
}

} // namespace vantrel
