#pragma once

#include <memory>
#include <string>

namespace vantrel {

class BackendClient;
enum class TransportMode;

struct BootOptions {
    std::string Scene;   ///< A template to open in place of the game's first scene.
    std::string Backend; ///< A server's URL, or the folder of an embedded backend; by default one in the data folder.
};

/// Fills a fresh application with the game: its outside services and its first scene. Every host starts here.
/// Throws when the backend or the scene cannot be used.
void BootGame(const BootOptions& options, TransportMode mode);
/// The same with a backend that is already connected.
void BootGame(std::shared_ptr<BackendClient> backend, const std::string& scene = {});

} // namespace vantrel
