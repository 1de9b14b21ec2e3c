#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

struct MiniGamePrizeRefusedPopupData {
    std::string Prize; ///< Such as "the 5 gems of a grab".
};

/// Says which prize the backend would not grant, after the gems shown have been set back to its count.
class MiniGamePrizeRefusedPopup final : public ZPopup<MiniGamePrizeRefusedPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Text> _txtInfo;
    Ref<ZButton> _btnOk;
};

} // namespace vantrel
