#include "engine/input/Device.h"

namespace vantrel {

void Device::OpenUrl(const std::string& url) {
    // Addresses come from the backend too, and the system would as readily open a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return Console::Warning("Not a web or mail address: " + url);
    _lastOpenedUrl = url;
    Launch(url);
}

} // namespace vantrel
