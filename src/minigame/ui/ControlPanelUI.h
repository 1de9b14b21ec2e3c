#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Animator;
class Button;
class Image;
class Joystick;
class Text;
struct OnShowPopupEventArgs;

/// A hint that shows how a control is used.
class ControlPanelMarkerAnimView final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;
    void PlayLoop();

private:
    Ref<Animator> _animator;
};

struct ControlPanelUIData {
    Shared<ClawMachineMiniGameTicketData> TicketData;
    bool IsFirstPlay = false;
};

/// The stick, the grab button and the count of claws. With no claw left it offers a refill in their place.
class ControlPanelUI final : public ZBehaviour<ControlPanelUIData> {
public:
    /// Every frame while the stick is tilted, with its tilt from -1 to 1.
    Event<float> OnClawMachineMovementEvent;
    Event<> OnClawMachineCaptureEvent;

    void Bind(Binder& scene) override;

    bool IsRefillPopupOpen() const { return _isRefillPopupOpen; }
    void OnRewardedVideoSuccess();
    void OnRewardedVideoFailed();

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void Update() override;

    float TicketShare() const;
    void RefreshRefillPanel();
    void OnCollect();
    void OnWatchAd();
    void SetWaitingForAd(bool isWaiting);
    void TrackRefillPopup(const OnShowPopupEventArgs& e, bool isOpen);

    Ref<Joystick> _joystick;
    Ref<Button> _btnCollect;
    Ref<Button> _btnRefillClaws;
    Ref<Text> _txtRemainingTicket;
    Ref<Text> _txtExtraTicket;
    Ref<Image> _imgTicketProgress;
    Ref<vantrel::Node> _refillPanel;
    Ref<vantrel::Node> _stateFreeClaws;
    /// The refill button's two faces: an ad to watch, or in ad-free mode claws to claim.
    Ref<vantrel::Node> _adLook;
    Ref<vantrel::Node> _claimLook;
    Ref<vantrel::Node> _loadingAnimIcon;
    Ref<ControlPanelMarkerAnimView> _joyStickMarkerAnimView;
    Ref<ControlPanelMarkerAnimView> _collectButtonMarkerAnimView;
    Tween _fill;
    bool _isRefillPopupOpen = false;
};

} // namespace vantrel
