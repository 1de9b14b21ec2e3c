/*
 * Starts applications one after another and passes each one's console on to the host's own event.
 * A listener on the host, such as the one from PrintConsole, thus needs no new subscription after
 * a restart.
 */
#include "engine/host/Host.h"

#include "engine/host/SaveWarning.h"
#include "engine/render/RichText.h"

namespace vantrel {
namespace {

std::string_view PrefixOf(LogType type) {
    return type == LogType::Log || type == LogType::Notice ? "" : type == LogType::Warning ? "warning: " : "error: ";
}

ConsoleDetail DetailOf(LogType type) {
    using enum ConsoleDetail;
    // A notice ends up with the errors, so it is printed at every level of detail, though without
    // a prefix.
    return type == LogType::Log ? Everything : type == LogType::Warning ? Warnings : Errors;
}

} // namespace

void Host::PrintConsole(ConsoleDetail detail) {
    OnConsoleLine.Add(this, [detail](const ConsoleLine& line) {
        if (DetailOf(line.Type) <= detail)
            std::fputs(fmt::format("{}{}\n", PrefixOf(line.Type), WithoutTags(line.Text)).c_str(), stderr);
    });
}

void Host::Launch(const Clock& clock) {
    // The old application is gone before the next is made, so the two do not overlap.
    _application.reset();
    // Built from the first `clock` and kept: a later launch does not replace it, even if given
    // another.
    if (!_clock)
        _clock = std::make_shared<GameClock>(clock);
    _application = std::make_unique<Application>(_settings, _clock);
    _application->OnConsoleLine.Add(this, [this](const ConsoleLine& line) { OnConsoleLine(line); });
    _application->Store<SaveWarning>();
    // The order matters: the boot may already use what Equip hands in.
    Equip();
    if (_boot)
        _boot();
}

} // namespace vantrel
