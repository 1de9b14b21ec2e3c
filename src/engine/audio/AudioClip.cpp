/*
 * Finds a sound by name as a WAV file in the audio folder; a file system error counts as no such
 * sound instead of throwing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <filesystem>

namespace vantrel {

Shared<AudioClip> AudioClip::Find(std::string_view name) {
    std::string path = App().AssetPath(fmt::format("audio/{}.wav", name));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    return Share(AudioClip{std::string(name), std::move(path)});
}

} // namespace vantrel
