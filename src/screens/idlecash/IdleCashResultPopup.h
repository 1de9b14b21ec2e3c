#pragma once

#include "economy/idle/IdleCashManager.h"
#include "screens/CashResultPopup.h"

namespace vantrel {

struct IdleCashResultPopupData {
    Shared<vantrel::SectorDbo> SectorDbo;
    vantrel::IdleCashCollectType IdleCashCollectType{};
};

/// Shows the doubled or tripled idle cash, and pays it as it closes.
class IdleCashResultPopup final : public WithData<CashResultPopup, IdleCashResultPopupData> {
private:
    double Amount() const override;
    void OnCollect() override;
};

} // namespace vantrel
