#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Particles;
class Text;
class ZButton;

struct GiftPopupData {
    std::string Sender;
    int Gems = 0;
    Action OnClaim;
};

/// The gallery's popup, and the example for all others: it offers gems from a friend.
class GiftPopup final : public ZPopup<GiftPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnPopupShowAnimationFinished() override;
    void OnClaim();

    Ref<Text> _txtInfo;
    Ref<Text> _txtAmount;
    Ref<Particles> _sparkles;
    Ref<ZButton> _btnClaim;
    Ref<ZButton> _btnHide;
};

} // namespace vantrel
