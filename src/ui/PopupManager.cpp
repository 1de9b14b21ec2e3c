/*
 * Opens, queues and closes popups. A request becomes a config whose type picks a module, and that
 * module may refuse it; otherwise Show passes the config to the popup and lists the popup as open.
 * Closing comes back through OnPopupHide, which updates the open list and the history, tells the
 * module and then tries the next config in the queue. One hide can thus show another popup, which
 * is why the order of steps in Show and OnPopupHide matters. Without containers from SetContainer,
 * no popup can be made from a template.
 */
#include "ui/PopupManager.h"

#include "economy/sectors/SectorTransitionProcessor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZPopup.h"
#include "framework/util/ExtensionMethods.h"
#include "monetization/ads/AdManager.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupModules.h"

#include <algorithm>

namespace vantrel {

namespace {

constexpr size_t HISTORY_LENGTH = 5;

/// The queue shows lower levels first.
int PriorityLevel(const Shared<ZPopupConfig>& config) {
    using enum PopupName;
    // A popup not named here gets 5, behind the offers at 3 and 4 and ahead of the two at 10. A
    // new one needs an entry only if it must come earlier or later than that.
    switch (config->PopupName) {
    case IdleCashPopup: return 0;
    case IdleCashResultPopup:
    case VideoPopup:
    case LoginFailedPopup:
    case LoginChooseSidePopup:
    case LoginCompletedPopup:
    case LoginMovedPopup: return 1;
    case RocketPopup:
    case RewardPopup: return 2;
    case StarterOfferPopup: return 3;
    case SuperDealOfferPopup: return 4;
    case FollowAndEarnGemPopup:
    case MiniGameRefillPopup: return 10;
    default: return 5;
    }
}

// T lets a derived config be filled in the same way as the base. Chain settings and a menu id are
// left at their defaults, for the caller to set afterwards.
template <class T = ZPopupConfig>
Shared<T> NewConfig(PopupName name, ZData data, PopupType type, bool allowHistory, bool showPreviousPopup) {
    Shared<T> config = Share<T>();
    config->PopupName = name;
    config->Type = type;
    config->Data = std::move(data);
    config->AllowHistory = allowHistory;
    config->ShowPreviousPopup = showPreviousPopup;
    return config;
}

// Only the name, the data and the two history flags come along. Chain settings of the source are
// lost and must be set again on the copy.
template <class T = ZPopupConfig>
Shared<T> CopyAs(PopupType type, const ZPopupConfig& config) {
    return NewConfig<T>(config.PopupName, config.Data, type, config.AllowHistory, config.ShowPreviousPopup);
}

// Popups are matched by their text name, which Register took from the node, while queued configs
// are matched by the enum value in Requests.
auto Named(PopupName name) {
    return [text = ToString(name)](const Ref<IZPopup>& popup) { return popup && popup->Name == text; };
}

auto Requests(PopupName name) {
    return [name](const Shared<ZPopupConfig>& config) { return config->PopupName == name; };
}

OnShowPopupEventArgs Describe(const ZPopupConfig& config) {
    return {config.PopupName, config.Type, PopupManager::UITypeOf(config.PopupName)};
}

bool IsAdShowing() {
    return Managers().Ad->AdActivationState() == AdActivationState::Enabled;
}

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::PopupManager);
}

// The checks run from left to right, so a request made while there is no manager container, or no
// popup manager in it, gives false instead of reaching Show.
bool Request(const Shared<ZPopupConfig>& config) {
    Log(fmt::format("PopupManager.Show{}: {} (AllowHistory: {})", config->Type, config->PopupName,
                    config->AllowHistory));
    return ManagerContainer::HasInstance() && Managers().Popup && Managers().Popup->Show(config);
}

} // namespace

PopupManager::PopupManager() = default;
PopupManager::~PopupManager() = default;

// Show and OnPopupHide look the module up by the config's type, so a new PopupType needs an entry
// here before a config may carry it.
void PopupManager::OnBuild() {
    _modules[PopupType::Default] = std::make_unique<DefaultPopupModule>(*this);
    _modules[PopupType::Master] = std::make_unique<MasterPopupModule>(*this);
    _modules[PopupType::Force] = std::make_unique<ForcePopupModule>(*this);
    _modules[PopupType::Modal] = std::make_unique<ModalPopupModule>(*this);
}

// The containers are kept, and Init registers whatever children they have now.
void PopupManager::OnReBegin() {
    _popupList.clear();
    Init();
}

void PopupManager::OnRegister() {
    Game::Instance().OnGameExitEvent.Add(this, &PopupManager::HideAll);
}

void PopupManager::OnEnd() {
    HideAll();
    Game::Instance().OnGameExitEvent.Remove(this, &PopupManager::HideAll);
    _popupList.clear();
    _containerList.clear();
}

void PopupManager::SetContainer(std::vector<Ref<Node>> containers) {
    if (containers.empty())
        throw Error("PopupContainer is NULL!");
    _containerList = std::move(containers);
}

void PopupManager::Init() {
    for (const Ref<Node>& container : _containerList)
        for (const auto& child : container->Children())
            Register(*child);
}

Ref<IZPopup> PopupManager::Register(Node& node) {
    Ref<IZPopup> popup = node.GetComponent<IZPopup>();
    if (!popup) {
        ZLog::Error(fmt::format("Popup is NULL! (Name: {})", node.Name()), ZLogName::PopupManager);
        return {};
    }
    popup->Name = node.Name();
    _popupList.push_back(popup);
    return popup;
}

Ref<IZPopup> PopupManager::GetPopup(PopupName name) {
    if (const auto found = std::ranges::find_if(_popupList, Named(name)); found != _popupList.end())
        return *found;
    if (_containerList.empty()) {
        Log("PopupManager: _popupList Count = 0");
    } else if (const std::string text = ToString(name); Templates::Instance().Has(text)) {
        Node& node = Instantiate(text, *_containerList.back());
        // Register copies the node's name and Named compares it with the enum's text. Under
        // another name the popup would not be found next time, and a second one would be made.
        node.SetName(text);
        return Register(node);
    }
    Log(fmt::format("PopupManager: GetPopup: {} Popup is null", name));
    return {};
}

// False means that the popup did not come up now: it is open already, does not exist, is held, or
// was refused by its module. A held one may still appear later, from the queue.
bool PopupManager::Show(Shared<ZPopupConfig> config) {
    if (IsPopupOpen(config->PopupName))
        return false;
    const Ref<IZPopup> popup = GetPopup(config->PopupName);
    if (!popup)
        return false;
    // A modal skips the hold and goes straight to its module. Others queue behind those of their
    // own priority level.
    if (!config->IsModal() && IsHeld(config->PopupName, *popup)) {
        AddQueue(config, QueueInsertionType::Last);
        return false;
    }

    // The module decides before the popup is touched, so a refusal leaves the popup's data and
    // config as they were.
    const bool isAllowed = _modules.at(config->Type)->Show(config);
    // Room is made here, but the config joins the history only when its popup hides. With five
    // entries the oldest goes now, and this one can become the fifth on closing.
    if (config->AllowHistory && _popupHistory.size() >= HISTORY_LENGTH)
        _popupHistory.erase(_popupHistory.begin());
    if (!isAllowed)
        return false;

    popup->SetData(config->Data);
    popup->AllowHistory = config->AllowHistory;
    // The config and the entry in the open list must be in place before Show: a popup that closes
    // itself at once runs OnPopupHide, which reads both.
    popup->PopupConfig = config;
    popup->Node().SetAsLastSibling();
    _currentPopup = popup;
    _popupListOpened.push_back(popup);
    // One that an advertisement kept from closing is still subscribed.
    popup->OnHideEvent.RemoveAll(this);
    popup->OnHideEvent.Add(this, &PopupManager::OnPopupHide);
    popup->Show();

    // It may have closed itself already, and its hide must then stay the last word.
    if (popup->Visible())
        ZEventExtension::Raise(OnShowPopupEvent, this, Describe(*config));
    Log(fmt::format("PopupName: {}", config->PopupName));
    for (const Shared<ZPopupConfig>& queued : _popupListWaitingQueueConfigs)
        Log(fmt::format("Queue Item: {}", queued->PopupName));
    return true;
}

bool PopupManager::IsHeld(PopupName name, const IZPopup& popup) const {
    // The sector that the player leaves has let go of its pictures, and the loading panel would cover the popup.
    if (SectorTransitionProcessor::IsUnderWay()) {
        Log(fmt::format("PopupManager: {} waits for the end of the travel", name));
        return true;
    }
    // The callback is optional; while none is set, only travel between sectors holds a popup.
    if (IsHeldBack && IsHeldBack(name, popup)) {
        Log(fmt::format("PopupManager: {} waits until the tutorial lets go", name));
        return true;
    }
    return false;
}

// The empty type is only a filler, since the Create method copies the config with the right one.
// The other Show helpers do the same.
bool PopupManager::ShowDefault(PopupName name, ZData data, bool allowHistory) {
    return Request(CreateDefaultPopupConfig(NewConfig(name, std::move(data), {}, allowHistory, false)));
}

bool PopupManager::ShowModal(PopupName name, ZData data, bool allowHistory) {
    return Request(CreateModalPopupConfig(NewConfig(name, std::move(data), {}, allowHistory, false)));
}

// History is always on here and in ShowForce, whereas the caller chooses it for default and modal
// popups.
bool PopupManager::ShowMaster(PopupName name, ZData data, GameMenuId menuId) {
    return Request(CreateMasterPopupConfig(NewConfig(name, std::move(data), {}, true, false), menuId));
}

bool PopupManager::ShowForce(PopupName name, ZData data, PopupChain chain) {
    const Shared<ZPopupConfig> config = NewConfig(name, std::move(data), {}, true, false);
    return Request(CreateForcePopupConfig(config, chain.AddChain, chain.UseChain, chain.ChainIndex));
}

bool PopupManager::ShowPreviousPopup() {
    const Shared<ZPopupConfig> previous = ExtensionMethods::GetLastItem(_popupHistory);
    if (!previous)
        return false;
    const bool isShown = Show(previous);
    // The entry is dropped even when Show gave false, for instance because the popup was queued,
    // so that the next call can go further back. Show may have changed the history through other
    // hides, hence the fresh check for an empty list.
    if (!_popupHistory.empty())
        _popupHistory.pop_back();
    return isShown;
}

void PopupManager::OnPopupHide(const ZBehaviourHideEventArgs& e) {
    auto& popup = static_cast<IZPopup&>(*e.Sender);
    // Kept in a pointer of its own, because the steps below may show this same popup again with
    // another config.
    const Shared<ZPopupConfig> config = popup.PopupConfig;
    popup.OnHideEvent.Remove(this, &PopupManager::OnPopupHide);
    if (popup.AllowHistory)
        _popupHistory.push_back(config);

    // A popup that no longer counted as open has been replaced, and leaves its successor alone.
    const bool wasReplaced = std::erase(_popupListOpened, Ref<IZPopup>(popup)) == 0;
    // A modal that closes over an open popup hands the place of current popup to the last one
    // still listed. After other types the place stays empty.
    if (!wasReplaced)
        _currentPopup = config->IsModal() && IsPopupOpen() ? _popupListOpened.back() : nullptr;

    ZEventExtension::Raise(OnHidePopupEvent, this, Describe(*config));
    // The flag tells the module that this hide is part of HideAll or belongs to a replaced popup,
    // and does not stand alone.
    _modules.at(config->Type)->Hide(_waitForHideAll || wasReplaced);
    // The previous popup gets its turn before the queue, so a queued one meets whatever state that
    // has left and has to pass Show's checks against it.
    if (config->ShowPreviousPopup)
        ShowPreviousPopup();
    ShowNextInQueue();
}

void PopupManager::HideAll() {
    _waitForHideAll = true;
    // Every hide may open or close others, so the list is read afresh.
    while (!IsAdShowing()) {
        // Popups that are closing already are passed over, so one that takes time to close is not
        // asked twice and the loop can end. A queued popup that a hide brings up is found on the
        // next round and closed as well.
        const auto open = std::ranges::find_if_not(_popupListOpened, [](auto& popup) { return popup->IsClosing(); });
        if (open == _popupListOpened.end())
            break;
        (*open)->Hide();
    }
    _waitForHideAll = false;
}

// HideAll can leave popups behind that are still closing or that an advertisement keeps open. Once
// they are off the list, their later hide counts as that of a replaced popup and leaves
// _currentPopup alone.
void PopupManager::ClearOpened() {
    HideAll();
    _popupListOpened.clear();
}

void PopupManager::GameMenuRequestFromPopup(GameMenuId menuId) {
    GameStateController& screen = MainScreen();
    if (menuId == screen.CurrentMenuId())
        return;
    // Checked before anything is closed, so without a connection the current popup is not hidden
    // from here and the menu stays as it is.
    if (!GameStateController::IsStoreReachable()) {
        ShowDefault(PopupName::NoInternetPopup);
        return;
    }
    if (_currentPopup) {
        // Changed before Hide, because whatever reacts to the hide, the module included, may run
        // before Hide returns.
        _currentPopup->PopupConfig->UseChain = false;
        _currentPopup->Hide();
    }
    screen.ChangeMenu(menuId);
}

bool PopupManager::IsPopupOpen(PopupName name) const {
    return std::ranges::any_of(_popupListOpened, Named(name));
}

// The type hangs on this list alone: a full-screen popup that is missing from it is reported as
// Default in the show and hide events.
PopupUIType PopupManager::UITypeOf(PopupName name) {
    using enum PopupName;
    constexpr PopupName FULL_SCREEN[] = {
        BoosterPopup,          BlackFridayCampaignPopup, StarterOfferPopup,        SuperDealOfferPopup,
        FollowAndEarnGemPopup, RemoveAdsOfferPopup,      FreeRemoveAdsRewardPopup, OfflineCashManagerOfferPopup};
    return std::ranges::count(FULL_SCREEN, name) > 0 ? PopupUIType::FullScreen : PopupUIType::Default;
}

// The sort is stable, so First and Last matter only within one priority level. With RocketPopup
// (2) and StarterOfferPopup (3) waiting, RewardPopup (2) goes before RocketPopup with First, and
// between the two with Last.
void PopupManager::AddQueue(Shared<ZPopupConfig> config, QueueInsertionType insertion) {
    SharedList<ZPopupConfig>& queue = _popupListWaitingQueueConfigs;
    queue.insert(insertion == QueueInsertionType::First ? queue.begin() : queue.end(), std::move(config));
    std::ranges::stable_sort(queue, {}, PriorityLevel);
}

bool PopupManager::ControlWaitingQueue(PopupName name) const {
    return std::ranges::any_of(_popupListWaitingQueueConfigs, Requests(name));
}

// Takes out just the entry that would be shown first. AddQueue doesn't look for duplicates, so the
// same popup may still be waiting afterwards.
void PopupManager::RemoveFromWaitingQueueForSpesificPopup(PopupName name) {
    SharedList<ZPopupConfig>& queue = _popupListWaitingQueueConfigs;
    if (const auto found = std::ranges::find_if(queue, Requests(name)); found != queue.end())
        queue.erase(found);
}

void PopupManager::ShowNextInQueue() {
    Log(fmt::format("ShowNextInQueue - OnAdShowing: {}", IsAdShowing() ? "Enabled" : "Disabled"));
    SharedList<ZPopupConfig>& queue = _popupListWaitingQueueConfigs;
    // While an advertisement shows, the queue is left untouched, and a later call has to pick it
    // up.
    if (IsAdShowing() || queue.empty())
        return;
    const Shared<ZPopupConfig> next = queue.front();
    // Taken off before Show, which puts the same config back if it is held. Erasing by position
    // afterwards could hit a different entry. Only one config is tried for each call.
    queue.erase(queue.begin());
    Show(next);
}

Shared<ZPopupConfig> PopupManager::CreatePopupConfig(PopupName name, ZData data, PopupType type, bool allowHistory,
                                                     bool showPreviousPopup) {
    return NewConfig(name, std::move(data), type, allowHistory, showPreviousPopup);
}

// Like the Create methods below, it returns a new config and leaves the given one unchanged, so
// the caller can use that again for another type.
Shared<ZPopupConfig> PopupManager::CreateDefaultPopupConfig(const Shared<ZPopupConfig>& config) {
    return CopyAs(PopupType::Default, *config);
}

Shared<ZPopupConfig> PopupManager::CreateModalPopupConfig(const Shared<ZPopupConfig>& config) {
    return CopyAs(PopupType::Modal, *config);
}

// The copy stays a MasterPopupConfig when it is passed on as a pointer to its base, so the menu id
// travels with it through Show and the queue.
Shared<MasterPopupConfig> PopupManager::CreateMasterPopupConfig(const Shared<ZPopupConfig>& config, GameMenuId menuId) {
    auto master = CopyAs<MasterPopupConfig>(PopupType::Master, *config);
    master->MenuId = menuId;
    return master;
}

// The chain comes from the arguments alone. If the given config has UseChain set but false is
// passed here, the result has it off.
Shared<ZPopupConfig> PopupManager::CreateForcePopupConfig(const Shared<ZPopupConfig>& config, bool addChain,
                                                          bool useChain, int chainIndex) {
    auto force = CopyAs(PopupType::Force, *config);
    force->AddChain = addChain;
    force->UseChain = useChain;
    force->ChainIndex = chainIndex;
    return force;
}

} // namespace vantrel
