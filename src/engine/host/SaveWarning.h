#pragma once

#include "engine/core/Application.h"
#include "engine/core/Ref.h"

#include <set>
#include <string>
#include <string_view>

namespace vantrel {

class Node;

/// Tells the player, for as long as it lasts, that the game cannot be saved: its preferences, or another store that
/// reports here, such as the embedded backend.
class SaveWarning final : public Object {
public:
    SaveWarning();

    static SaveWarning& Instance() { return App().Store<SaveWarning>(); }

    /// On the frame's thread. The banner shows while any store fails.
    void Report(std::string_view store, bool isFailing);

private:
    void Show();
    void Hide();

    std::set<std::string, std::less<>> _failing;
    Ref<Node> _banner;
};

} // namespace vantrel
