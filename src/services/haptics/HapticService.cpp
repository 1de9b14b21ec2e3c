/*
 * Keeps the player's vibration setting in the preferences and passes the on or off state and the
 * presets to the platform's haptics. The stored setting and the live switch are separate: Init
 * copies the first to the second, and a later change to the setting needs SetHapticOn or
 * SetHapticOff to take effect.
 */
#include "services/haptics/HapticService.h"

#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"
#include "platform/haptics/Haptics.h"

namespace vantrel {
namespace {

constexpr std::string_view VIBRATE_KEY = "Vibrate";

void Switch(std::string_view log, bool isOn) {
    ZLog::Log(log, ZLogName::HapticService);
    App().Provided<Haptics>().IsEnabled = isOn;
}

// Does not look at the setting itself. The preset is handed over either way, beside the IsEnabled
// flag that Switch has set.
void Play(std::string_view log, HapticPreset preset) {
    ZLog::Log(log, ZLogName::HapticService);
    App().Provided<Haptics>().Play(preset);
}

} // namespace

bool HapticService::HapticSetting() const {
    // Vibration counts as on until the player has stored a choice.
    return Prefs().GetBool(VIBRATE_KEY, true);
}

void HapticService::SetHapticSetting(bool isOn) {
    Prefs().SetBool(VIBRATE_KEY, isOn);
}

void HapticService::Init() {
    if (HapticSetting())
        SetHapticOn();
    else
        SetHapticOff();
}

void HapticService::SetHapticOn() {
    Switch("SetHapticOn", true);
}

void HapticService::SetHapticOff() {
    Switch("SetHapticOff", false);
}

void HapticService::PlaySelectionHaptic() {
    Play("Play: Selection", HapticPreset::MediumImpact);
}

void HapticService::PlaySuccessHaptic() {
    Play("Play: Success", HapticPreset::Success);
}

void HapticService::PlayWarningHaptic() {
    Play("Play: Warning", HapticPreset::Warning);
}

void HapticService::PlayFailureHaptic() {
    Play("Play: ailure", HapticPreset::Failure);
}

} // namespace vantrel
