#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ForceUpdatePopup;
class StopInitializingPopup;
struct InitializerManagerFailEventArgs;

/// Tells the player how a start-up chain has fared. Its popups lie over everything, and need no manager.
class BlockingPopups final : public Component {
public:
    void Bind(Binder& scene) override;

    /// Says why the game cannot go on.
    void ShowFailure(const InitializerManagerFailEventArgs& args);
    /// Says which saved documents were set aside as unreadable. `then` follows the OK, or at once if there are none.
    void TellOfDamagedDocuments(Action then = {});

private:
    Ref<ForceUpdatePopup> _forceUpdatePopup;
    Ref<StopInitializingPopup> _stopInitializingPopup;
};

} // namespace vantrel
