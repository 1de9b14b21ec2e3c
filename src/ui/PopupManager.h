#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/lifecycle/ZManager.h"
#include "framework/ui/ZPopupConfig.h"
#include "shell/GameMenuId.h"
#include "ui/PopupName.h"

#include <functional>
#include <map>
#include <memory>

namespace vantrel {

class IZPopup;
class Node;
class ZPopupModule;
struct ZBehaviourHideEventArgs;

/// The scoreboard hides behind a FullScreen popup.
NAMED_ENUM(PopupUIType, Default, FullScreen);
enum class QueueInsertionType { First, Last };

struct OnShowPopupEventArgs {
    vantrel::PopupName PopupName{};
    vantrel::PopupType PopupType{};
    vantrel::PopupUIType PopupUIType{};
};
using OnHidePopupEventArgs = OnShowPopupEventArgs;

struct MasterPopupConfig : ZPopupConfig {
    GameMenuId MenuId = GameMenuId::Home; ///< The menu that the popup opens over.
};

/// How a Force popup takes part in the chain; ZPopupConfig explains the fields.
struct PopupChain {
    bool AddChain = true;
    bool UseChain = false;
    int ChainIndex = 0;
};

/// The one gate through which popups open. Each is made on first use from the template that bears its name, and
/// closes itself with Hide. See docs/interface.md.
class PopupManager final : public ZManager {
public:
    PopupManager();
    ~PopupManager() override;

    Event<OnShowPopupEventArgs> OnShowPopupEvent;
    Event<OnHidePopupEventArgs> OnHidePopupEvent;

    // Short ways to the game's manager, which do nothing while there is none. They answer as Show does.
    /// Waits for its turn.
    static bool ShowDefault(PopupName name, ZData data = {}, bool allowHistory = true);
    /// Opens over whatever is open.
    static bool ShowModal(PopupName name, ZData data = {}, bool allowHistory = false);
    /// Closes all others and switches the menu.
    static bool ShowMaster(PopupName name, ZData data = {}, GameMenuId menuId = GameMenuId::Home);
    /// Closes all others, unless a Master popup is current.
    static bool ShowForce(PopupName name, ZData data = {}, PopupChain chain = {});

    /// True when the popup is now shown; false when it was queued, is open already or does not exist.
    bool Show(Shared<ZPopupConfig> config);
    bool ShowPreviousPopup();

    /// Also shows and closes whatever is queued. It does nothing during an advertisement.
    void HideAll();
    /// For a popup's button that leads to a menu.
    void GameMenuRequestFromPopup(GameMenuId menuId);

    bool IsPopupOpen() const { return !_popupListOpened.empty(); }
    bool IsPopupOpen(PopupName name) const;
    /// May be empty.
    const Ref<IZPopup>& CurrentPopup() const { return _currentPopup; }
    const std::vector<Ref<IZPopup>>& PopupListOpened() const { return _popupListOpened; }
    static PopupUIType UITypeOf(PopupName name);

    void AddQueue(Shared<ZPopupConfig> config, QueueInsertionType insertion);
    /// Whether that popup is queued.
    bool ControlWaitingQueue(PopupName name) const;
    void RemoveFromWaitingQueueForSpesificPopup(PopupName name);
    const SharedList<ZPopupConfig>& PopupListWaitingQueueConfigs() const { return _popupListWaitingQueueConfigs; }

    static Shared<ZPopupConfig> CreatePopupConfig(PopupName name, ZData data, PopupType type, bool allowHistory,
                                                  bool showPreviousPopup);
    static Shared<ZPopupConfig> CreateDefaultPopupConfig(const Shared<ZPopupConfig>& config);
    static Shared<ZPopupConfig> CreateModalPopupConfig(const Shared<ZPopupConfig>& config);
    static Shared<MasterPopupConfig> CreateMasterPopupConfig(const Shared<ZPopupConfig>& config, GameMenuId menuId);
    static Shared<ZPopupConfig> CreateForcePopupConfig(const Shared<ZPopupConfig>& config, bool addChain, bool useChain,
                                                       int chainIndex);

    // For the game states. Popups that no container holds yet are made in the last one.
    void SetContainer(std::vector<Ref<Node>> containers);
    void Init();

    /// For the modules of the popups that stand alone: HideAll, after which nothing counts as open.
    void ClearOpened();

    /// Whatever lies over the popups and leads the player elsewhere says here which popups it would cover: the
    /// tutorial's layer. Such a popup, unless it is Modal, waits in the queue, and ShowNextInQueue takes it once the
    /// layer lets go.
    std::function<bool(PopupName, const IZPopup&)> IsHeldBack;
    void ShowNextInQueue();

private:
    void OnBuild() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnEnd() override;

    Ref<IZPopup> GetPopup(PopupName name);
    /// Whether a popup that is not Modal waits in the queue for now: during a travel, or while the tutorial leads.
    bool IsHeld(PopupName name, const IZPopup& popup) const;
    Ref<IZPopup> Register(Node& node);
    void OnPopupHide(const ZBehaviourHideEventArgs& e);

    std::vector<Ref<Node>> _containerList;
    std::vector<Ref<IZPopup>> _popupList;
    std::vector<Ref<IZPopup>> _popupListOpened;
    SharedList<ZPopupConfig> _popupListWaitingQueueConfigs;
    SharedList<ZPopupConfig> _popupHistory;
    std::map<PopupType, std::unique_ptr<ZPopupModule>> _modules;
    Ref<IZPopup> _currentPopup;
    bool _waitForHideAll = false;
};

} // namespace vantrel
