/*
 * Turns a preset into a single rumble pulse on a motor found through SDL. OpenDevice builds the
 * Motor, whose constructor settles on one joystick or, failing that, one haptic device, and Play
 * looks up the preset's pulse and passes it on. Until OpenDevice has run there is no motor, and
 * Play then only raises its event.
 */
#include "platform/haptics/Haptics.h"

#include <SDL.h>

namespace vantrel {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

struct Pulse {
    float Strength;
    Uint32 Milliseconds;
};

/// In the order of the presets.
constexpr std::array<Pulse, 4> PULSES{{{0.5f, 40}, {0.7f, 120}, {0.8f, 200}, {1, 320}}};

} // namespace

/// The first controller that rumbles, or else the device's own vibrator.
class Haptics::Motor {
public:
    // If the subsystems do not start, both handles stay null and Run does nothing.
    Motor() : _isOpen(SDL_InitSubSystem(SUBSYSTEMS) == 0) {
        if (!_isOpen)
            return;
        for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
            _controller.reset(SDL_JoystickOpen(index));
            // A joystick without rumble is closed again, which leaves the handle null, so the
            // search goes on.
            if (_controller && !SDL_JoystickHasRumble(_controller.get()))
                _controller.reset();
        }
        for (int index = 0; index < SDL_NumHaptics() && !_controller && !_vibrator; ++index) {
            _vibrator.reset(SDL_HapticOpen(index));
            if (_vibrator && SDL_HapticRumbleInit(_vibrator.get()) != 0)
                _vibrator.reset();
        }
    }

    ~Motor() {
        // SDL has closed the devices itself if it was shut down first.
        if (!_isOpen || !SDL_WasInit(SUBSYSTEMS)) {
            // Letting go of the pointers skips their deleters, which would close the devices a
            // second time.
            std::ignore = _controller.release();
            std::ignore = _vibrator.release();
            return;
        }
        // The devices have to close before the subsystems quit. Left to the members' own
        // destruction, they would close after it.
        _controller.reset();
        _vibrator.reset();
        SDL_QuitSubSystem(SUBSYSTEMS);
    }

    void Run(Pulse pulse) {
        // Strength has to stay within 0 to 1 to fit 16 bits: 0.5 gives 32767, and 1 gives 65535.
        const auto level = static_cast<Uint16>(pulse.Strength * SDL_MAX_UINT16);
        if (_controller)
            SDL_JoystickRumble(_controller.get(), level, level, pulse.Milliseconds);
        else if (_vibrator)
            SDL_HapticRumblePlay(_vibrator.get(), pulse.Strength, pulse.Milliseconds);
    }

private:
    bool _isOpen;
    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> _controller{nullptr, SDL_JoystickClose};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _vibrator{nullptr, SDL_HapticClose};
};

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::OpenDevice() {
    _motor = std::make_unique<Motor>();
}

void Haptics::Play(HapticPreset preset) {
    // Switching haptics off silences OnPlayed as well as the motor.
    if (!IsEnabled)
        return;
    if (_motor)
        _motor->Run(PULSES.at(static_cast<size_t>(preset)));
    OnPlayed(preset);
}

} // namespace vantrel
