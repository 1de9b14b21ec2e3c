#pragma once

#include "engine/core/Event.h"

namespace vantrel {

enum class HapticPreset { MediumImpact, Success, Warning, Failure };

/// Vibrates the device, or a game controller, where there is a motor.
class Haptics {
public:
    Haptics();
    ~Haptics();

    bool IsEnabled = true;
    /// Raised with or without a motor.
    Event<HapticPreset> OnPlayed;

    /// Looks for a motor. Only a host with a player in front of it calls this.
    void OpenDevice();
    void Play(HapticPreset preset);

private:
    class Motor;

    std::unique_ptr<Motor> _motor;
};

} // namespace vantrel
