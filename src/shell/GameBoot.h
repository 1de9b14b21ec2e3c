#pragma once

#include <string>

namespace vantrel {

struct BootOptions {
    std::string Scene; ///< A template to open in place of the game's first scene.
};

/// Fills a fresh application with the game: its outside services and its first scene. Every host starts here.
void BootGame(const BootOptions& options);

} // namespace vantrel
