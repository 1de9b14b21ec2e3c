#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;
class ZToggleButton;

struct SettingsPopupData {
    bool NewMessage = false; ///< Support has written, and the player has not read it.
    /// Takes the new state of the scoreboard's badge. May be empty.
    std::function<void(bool)> OnNotificationSeen;
};

/// The switches, the account, support and the publisher's pages. Each setting is stored at once by its owner.
class SettingsPopup final : public ZPopup<SettingsPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    struct WebLink {
        Ref<ZButton> Button;
        std::string Url;
    };

    void OnShow() override;
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitToggles();
    void InitAccountButtons();
    void InitTexts();
    void InitLinks();

    void OnBtnHideClick();
    void OnBtnSupportClick();
    void OnMusicToggle();
    void OnSFXToggle();
    void OnHapticToggle();

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnReview; ///< Opens the support chat.
    Ref<ZButton> _btnFacebookConnect;
    Ref<ZButton> _btnAppleConnect;
    Ref<vantrel::Node> _facebookLinked; ///< The look of a linked account, over its button.
    Ref<vantrel::Node> _appleLinked;
    Ref<ZButton> _btnCopyPlayFabId;
    Ref<ZToggleButton> _btnMusic;
    Ref<ZToggleButton> _btnSFX;
    Ref<ZToggleButton> _btnHaptic;
    Ref<ZToggleButton> _btnReplayIntro;
    Ref<Text> _txtPlayFabId;
    Ref<Text> _txtAppVersion;
    Ref<vantrel::Node> _imgNewMessageNotification;
    std::vector<WebLink> _links;
};

} // namespace vantrel
