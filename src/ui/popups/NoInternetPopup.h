#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Image;
class ZButton;
class ZTimer;

struct NoInternetPopupData {};

/// Says that the backend cannot be reached, or that it had no room to keep a call, and leaves by itself.
class NoInternetPopup final : public ZPopup<NoInternetPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnOk();

    Ref<Image> _imgCause;
    Ref<ZButton> _btnOk;
    Shared<ZTimer> _timer;
};

} // namespace vantrel
