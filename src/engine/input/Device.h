#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// What the game shares with other programs. A host with a window hands in the system's own; this one only remembers.
class Device {
public:
    static Device& Instance() { return App().Store<Device>(); }

    virtual ~Device() = default;

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    /// Opens a web or mail address in the player's own program. Anything else is refused with a warning.
    void OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

protected:
    virtual void Launch(const std::string& /*url*/) {}

private:
    std::string _clipboard;
    std::string _lastOpenedUrl;
};

} // namespace vantrel
