/*
 * Rules for the moment a popup asks to open or closes, one module per kind of popup. OnShow
 * returns true when the popup may open now, and false once its config has been put into the
 * PopupManager's queue. The modules act on the others through the manager, which they ask for the
 * current popup and tell to close what is open. ForcePopupModule alone keeps state of its own, a
 * chain of configs that OnShow extends and OnHide cuts back before it reopens the last one.
 */
#include "ui/PopupModules.h"

#include "framework/log/ZLog.h"
#include "framework/ui/ZPopup.h"
#include "framework/util/ExtensionMethods.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupManager.h"

#include <algorithm>

namespace vantrel {

bool DefaultPopupModule::OnShow() {
    const Ref<IZPopup>& current = _popupManager.CurrentPopup();
    if (!current)
        return true;
    const std::string rule(57, '-');
    for (const std::string& line :
         {rule, "CurrentPopup:  " + current->Name, fmt::format("ShowPopup:  {}", _popupConfig->PopupName), rule})
        ZLog::Log(line, ZLogName::PopupManager);
    _popupManager.AddQueue(_popupConfig, QueueInsertionType::Last);
    return false;
}

// A config that is no MasterPopupConfig leads to Home. ClearOpened comes last, so that nothing
// from the menu change still counts as open.
bool MasterPopupModule::OnShow() {
    const auto config = _popupConfig.As<MasterPopupConfig>();
    _popupManager.HideAll();
    MainScreen().ChangeMenu(config ? config->MenuId : GameMenuId::Home);
    _popupManager.ClearOpened();
    return true;
}

bool ForcePopupModule::OnShow() {
    const Shared<ZPopupConfig> config = _popupConfig;
    const Ref<IZPopup>& current = _popupManager.CurrentPopup();
    if (current && current->PopupConfig->Type == PopupType::Master) {
        _popupManager.AddQueue(config, QueueInsertionType::Last);
        return false;
    }
    // A config already in the chain keeps its place, as when OnHide shows it again.
    if (config->AddChain && std::ranges::count(_popupChain, config) == 0) {
        // What a pause or a Master popup has closed is nothing to walk back to.
        if (!_popupManager.IsPopupOpen())
            _popupChain.clear();
        _popupChain.push_back(config);
    }
    _popupManager.ClearOpened();
    _popupConfig = config; // Closing the others may have brought further requests.
    return true;
}

void ForcePopupModule::OnHide() {
    const Shared<ZPopupConfig> closed = _popupConfig;
    if (!closed->AddChain)
        return;
    if (!closed->UseChain) {
        _popupChain.clear();
        return;
    }
    // With A, B, C in the chain and C closing, index 0 leaves A, and A reopens; a negative index
    // drops C, and B reopens. The min keeps a large index from growing the chain with empty
    // entries.
    if (closed->ChainIndex >= 0)
        _popupChain.resize(std::min<size_t>(_popupChain.size(), closed->ChainIndex + 1));
    else if (!_popupChain.empty())
        _popupChain.pop_back();
    // A popup that heads its own chain would come back at every close.
    std::erase(_popupChain, closed);
    if (const Shared<ZPopupConfig> previous = ExtensionMethods::GetLastItem(_popupChain))
        _popupManager.Show(previous);
}

} // namespace vantrel
