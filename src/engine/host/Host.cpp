#include "engine/host/Host.h"

#include "engine/prefs/Preferences.h"
#include "engine/render/RichText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace vantrel {
namespace {

/// Tells the player, for as long as it lasts, that the game cannot be saved.
class SaveWarning final : public Object {
public:
    SaveWarning() {
        Prefs().OnWriteFailed.Add(this, &SaveWarning::Show);
        Prefs().OnWriteRecovered.Add(this, &SaveWarning::Hide);
    }

private:
    void Show() {
        Hide();
        _banner = Instantiate("SaveWarning", App().Scene().Root());
        App().Scene().KeepOnLoad(*_banner);
    }

    void Hide() {
        if (_banner)
            _banner->Destroy();
    }

    Ref<Node> _banner;
};

std::string_view PrefixOf(LogType type) {
    return type == LogType::Log ? "" : type == LogType::Warning ? "warning: " : "error: ";
}

ConsoleDetail DetailOf(LogType type) {
    using enum ConsoleDetail;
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
    _application.reset();
    _application = std::make_unique<Application>(_settings, clock);
    _application->OnConsoleLine.Add(this, [this](const ConsoleLine& line) { OnConsoleLine(line); });
    _application->Store<SaveWarning>();
    Equip();
    if (_boot)
        _boot();
}

} // namespace vantrel
