/*
 * Fills the settings popup from the services that own each value and passes the player's changes
 * straight back to them. Bind collects the web links with their addresses once, while each show
 * reads the toggles, the account state, the player id and the version again. Listeners are added
 * last in a show and removed on hide. Connecting an account or opening support hides the popup,
 * whereas the toggles, the links and the copy button leave it open.
 */
#include "ui/popups/SettingsPopup.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/login/LoginService.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/support/SupportService.h"
#include "engine/render/Text.h"
#include "framework/util/ZClipBoard.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZToggleButton.h"
#include "services/haptics/HapticService.h"
#include "shell/AppConfig.h"
#include "shell/AudioManager.h"
#include "shell/IntroDataStore.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {

REGISTER_COMPONENT(SettingsPopup);

namespace {

/// The login service has no such platform on this device.
constexpr bool HAS_APPLE_SIGN_IN = false;

// The look has three cases. A linked account reads "Connected" and takes no clicks but is not
// greyed out; one that can be linked reads "Connect" and is clickable; any other reads "Connect"
// and is greyed out.
void DrawConnectButton(ZButton& button, vantrel::Node& linkedLook, bool isConnected, bool canConnect) {
    button.SetText(isConnected ? "Connected" : "Connect");
    button.SetInteractible(canConnect);
    button.SetDisable(!isConnected && !canConnect);
    linkedLook.SetActive(isConnected);
}

} // namespace

void SettingsPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("BtnSupport", _btnReview)("NewMessage", _imgNewMessageNotification);
    scene("BtnFacebookConnect", _btnFacebookConnect)("BtnAppleConnect", _btnAppleConnect);
    scene("BtnFacebookConnect/Linked", _facebookLinked)("BtnAppleConnect/Linked", _appleLinked);
    scene("BtnMusic", _btnMusic)("BtnSFX", _btnSFX)("BtnHaptic", _btnHaptic)("BtnReplayIntro", _btnReplayIntro);
    scene("BtnCopyPlayFabId", _btnCopyPlayFabId)("TxtPlayFabId", _txtPlayFabId)("TxtAppVersion", _txtAppVersion);

    // Keeps each button together with its own copy of the address, so that InitLinks and the
    // listeners can treat all links alike. A new link needs only another line below.
    const auto link = [&](std::string_view button, const std::string& url) {
        _links.push_back({.Url = url});
        scene(button, _links.back().Button);
    };
    const AppConfig& config = AppConfig::Instance();
    link("BtnPrivacyPolicy", config.UrlPrivacypolicy);
    link("BtnTerms", config.UrlTerms);
    link("BtnFacebook", config.LinkFacebook);
    link("BtnTwitter", config.LinkTwitter);
    link("BtnInstagram", config.LinkInstagram);
    link("BtnTikTok", config.LinkTikTok);
}

void SettingsPopup::OnShow() {
    InitToggles();
    InitAccountButtons();
    InitTexts();
    InitLinks();
    _imgNewMessageNotification->SetActive(Data().NewMessage);
    // Comes after the toggles have been set, so that showing the stored values does not run the
    // handlers that store them.
    AddEvents();
}

void SettingsPopup::InitToggles() {
    _btnMusic->SetSelected(Managers().Audio->MusicSettings(), false);
    _btnSFX->SetSelected(Managers().Audio->SFXSettings(), false);
    _btnHaptic->SetSelected(Services().Haptic->HapticSetting(), false);
    _btnReplayIntro->SetSelected(IntroDataStore::IsReplay(), true);
}

void SettingsPopup::InitAccountButtons() {
    using enum PlayFabLoginTypes;
    const bool isLoggedIn = PlayFabDataStore::Instance().LoggedIn;
    // Without a login the stored account type is not consulted, and Custom stands for no linked
    // account.
    const PlayFabLoginTypes linked =
        isLoggedIn ? PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType())
                   : Custom;
    // Only one account can be linked: once Facebook is, linked is no longer Custom, so Facebook
    // shows as connected and Apple is greyed out. Connecting is also held back while the core part
    // of the tutorial is active.
    const bool canConnect = isLoggedIn && linked == Custom && !TutorialHelper::IsPartActive(TutorialPartId::Core);
    DrawConnectButton(*_btnFacebookConnect, *_facebookLinked, linked == Facebook, canConnect);
    // The constant only blocks connecting. An account that is already linked to Apple still shows
    // as connected.
    DrawConnectButton(*_btnAppleConnect, *_appleLinked, linked == Apple, canConnect && HAS_APPLE_SIGN_IN);
}

void SettingsPopup::InitTexts() {
    const std::string id = PlayFabDataStore::PlayFabId();
    _txtPlayFabId->SetText("Player Id: " + id);
    // Before an id is known, both the label and its copy button are hidden, so there is never an
    // empty id to copy.
    _txtPlayFabId->Node().SetActive(!id.empty());
    _btnCopyPlayFabId->Node().SetActive(!id.empty());
    _txtAppVersion->SetText("v." + App().Settings().Version);
}

void SettingsPopup::InitLinks() {
    // The template starts without the links and their rows.
    for (const auto& [button, url] : _links) {
        // A button with an address also switches on its parent row, and one without leaves the row
        // alone. So if two buttons share a row and only one has an address, the row shows with
        // that one button.
        button->Node().SetActive(!url.empty());
        if (!url.empty())
            button->Node().Parent()->SetActive(true);
    }
}

void SettingsPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &SettingsPopup::OnBtnHideClick);
    _btnReview->AddOnClickListener(this, &SettingsPopup::OnBtnSupportClick);
    // The id is read at the click, not at the show.
    _btnCopyPlayFabId->AddOnClickListener(this, [] { ZClipBoard::CopyText(PlayFabDataStore::PlayFabId()); });
    _btnFacebookConnect->AddOnClickListener(this, [this] {
        Services().Login->LinkFacebook();
        Hide();
    });
    _btnAppleConnect->AddOnClickListener(this, [this] {
        Services().Login->LinkApple();
        Hide();
    });
    // The address is copied into the listener, which therefore does not depend on the list's
    // entries.
    for (const WebLink& link : _links)
        link.Button->AddOnClickListener(this, [url = link.Url] { Device::Instance().OpenUrl(url); });

    _btnMusic->ZToggleEvent.Add(this, &SettingsPopup::OnMusicToggle);
    _btnSFX->ZToggleEvent.Add(this, &SettingsPopup::OnSFXToggle);
    _btnHaptic->ZToggleEvent.Add(this, &SettingsPopup::OnHapticToggle);
    _btnReplayIntro->ZToggleEvent.Add(this, [this] { IntroDataStore::SetIsReplay(_btnReplayIntro->Selected()); });
}

// Has to match OnAddEvents: a button or toggle added there but left out here would keep its
// listener after the hide and get another at the next show.
void SettingsPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnHide, _btnReview, _btnCopyPlayFabId, _btnFacebookConnect, _btnAppleConnect})
        button->RemoveOnClickListener();
    for (const WebLink& link : _links)
        link.Button->RemoveOnClickListener();
    for (const Ref<ZToggleButton>& toggle : {_btnMusic, _btnSFX, _btnHaptic, _btnReplayIntro})
        toggle->ZToggleEvent.RemoveAll(this);
}

void SettingsPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void SettingsPopup::OnBtnSupportClick() {
    // Clears the badge in this popup, then tells the opener through the callback, which is checked
    // first because calling an empty std::function throws.
    _imgNewMessageNotification->SetActive(false);
    if (Data().OnNotificationSeen)
        Data().OnNotificationSeen(false);
    Services().Support->ShowConversation();
    Hide();
}

void SettingsPopup::OnMusicToggle() {
    Managers().Audio->SetMusicSettings(_btnMusic->Selected());
    // The new setting is stored first and the mixer is set afterwards; the sound effects below
    // follow the same order.
    Managers().Audio->SetMixer();
}

void SettingsPopup::OnSFXToggle() {
    Managers().Audio->SetSFXSettings(_btnSFX->Selected());
    Managers().Audio->SetMixer();
}

void SettingsPopup::OnHapticToggle() {
    HapticService& haptics = *Services().Haptic;
    haptics.SetHapticSetting(_btnHaptic->Selected());
    // Storing the choice and switching the haptics are separate calls, so both are made for the
    // change to apply at once.
    if (_btnHaptic->Selected())
        haptics.SetHapticOn();
    else
        haptics.SetHapticOff();
}

} // namespace vantrel
