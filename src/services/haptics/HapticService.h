#pragma once

#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// Short vibrations in answer to taps and results. Beginning it applies the player's setting.
class HapticService final : public ZService {
public:
    bool HapticSetting() const;
    /// Only stores it: follow with SetHapticOn or SetHapticOff.
    void SetHapticSetting(bool isOn);

    void Init();
    void SetHapticOn();
    void SetHapticOff();

    void PlaySelectionHaptic();
    void PlaySuccessHaptic();
    void PlayWarningHaptic();
    void PlayFailureHaptic();

private:
    void OnBegin() override { Init(); }
};

} // namespace vantrel
