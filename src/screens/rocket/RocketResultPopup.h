/*
 * Fits the shared cash result popup to a rocket's reward by supplying its amount and collect step.
 */
#pragma once

#include "screens/CashResultPopup.h"

namespace vantrel {

struct RocketResultPopupData {
    double Reward = 0; ///< Paid already.
};

class RocketResultPopup final : public WithData<CashResultPopup, RocketResultPopupData> {
private:
    double Amount() const override { return Data().Reward; }
    void OnCollect() override;
};

} // namespace vantrel
