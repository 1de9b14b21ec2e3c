#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class ZButton;

struct ForceUpdatePopupData {};

/// Keeps an outdated version out of the game. Its one button opens the store and quits.
class ForceUpdatePopup final : public ZPopup<ForceUpdatePopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<ZButton> _btnOk;
};

} // namespace vantrel
