#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

struct OnShowPopupEventArgs;

/// What lies between a screen and its popups: a shade for each kind of popup, and a backdrop for full-screen ones.
class PopupArea final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnShowPopup(const OnShowPopupEventArgs& e);
    void OnHidePopup(const OnShowPopupEventArgs& e);
    vantrel::Node& OverlayOf(const OnShowPopupEventArgs& popup) const;

    Ref<vantrel::Node> _imgOverlaySafeArea;
    Ref<vantrel::Node> _imgOverlaySafeAreaModal;
    Ref<vantrel::Node> _imgBackgroundSafeArea;
};

} // namespace vantrel
