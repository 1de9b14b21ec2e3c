#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/lifecycle/ZManager.h"
#include "framework/ui/ZData.h"

namespace vantrel {

class IZOverlay;
class Node;
struct ZBehaviourHideEventArgs;

/// A member's name is also the name of the overlay's template.
NAMED_ENUM(OverlayName, ProcessingPurchaseOverlay = 1, StorePurchaseFailedOverlay, InterstitialAdLoadingOverlay);

/// Shows and hides the layers that cover the game while the player must wait. Each is made on first use.
class OverlayManager final : public ZManager {
public:
    /// Set while a purchase runs, so that its overlay comes back after a pause.
    bool ReopenOverlay = false;
    OverlayName ReopenOverlayName{};

    /// False when it is open already, or does not exist.
    bool Show(OverlayName name, const ZData& data = {});
    /// False when it is not open.
    bool Hide(OverlayName name);
    void HideAll();
    /// May be empty.
    const Ref<IZOverlay>& CurrentOverlay() const { return _currentOverlay; }

    // For the game states.
    void SetContainer(Ref<Node> container);
    void Init();

private:
    void OnRegister() override;
    void OnEnd() override;

    Ref<IZOverlay> Register(Node& node);
    void OnGameEnter();
    void OnOverlayHide(const ZBehaviourHideEventArgs& e);

    Ref<Node> _container;
    std::vector<Ref<IZOverlay>> _overlayList;
    std::vector<Ref<IZOverlay>> _overlayListOpened;
    Ref<IZOverlay> _currentOverlay;
};

} // namespace vantrel
