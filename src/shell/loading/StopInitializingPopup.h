#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

struct StopInitializingPopupData {
    std::string Message;
    std::string MessageCode;
    Action OkAction; ///< Without one the popup has no button.

    bool HasOkAction() const { return OkAction != nullptr; }
};

/// Holds the start-up with a message.
class StopInitializingPopup final : public ZPopup<StopInitializingPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Text> _txtMessage;
    Ref<Text> _txtMessageCode;
    Ref<ZButton> _btnOk;
    Ref<vantrel::Node> _imgBgWithButton;
    Ref<vantrel::Node> _imgBgWithoutButton;
};

} // namespace vantrel
