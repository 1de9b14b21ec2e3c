#pragma once

#include "engine/input/Device.h"

/// Both ways lead to the device's one clipboard.
namespace vantrel::ZClipBoard {

inline void CopyText(const std::string& text) {
    Device::Instance().SetClipboard(text);
}

inline void EditorCopyText(const std::string& text) {
    CopyText(text);
}

} // namespace vantrel::ZClipBoard
