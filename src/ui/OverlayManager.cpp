/*
 * Finds an overlay by name, makes it from its template if need be, and shows it in front of its
 * siblings. One list holds the registered overlays and another the open ones; Hide only asks the
 * overlay to hide, and OnOverlayHide strikes it off the open list when its event arrives.
 * SetContainer has to come before Init, which reads the container's children.
 */
#include "ui/OverlayManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZOverlay.h"
#include "shell/Game.h"

#include <algorithm>

namespace vantrel {

namespace {

Ref<IZOverlay> FindIn(const std::vector<Ref<IZOverlay>>& overlays, OverlayName name) {
    const auto found = std::ranges::find(overlays, ToString(name), [](auto& overlay) { return overlay->Name; });
    return found == overlays.end() ? nullptr : *found;
}

} // namespace

void OverlayManager::OnRegister() {
    Game::Instance().OnGameEnterEvent.Add(this, &OverlayManager::OnGameEnter);
    Game::Instance().OnGameExitEvent.Add(this, &OverlayManager::HideAll);
}

void OverlayManager::OnEnd() {
    HideAll();
    Game::Instance().OnGameEnterEvent.RemoveAll(this);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
    _overlayList.clear();
    _container = nullptr;
}

void OverlayManager::SetContainer(Ref<Node> container) {
    if (!container)
        throw Error("OverlayContainer is NULL!");
    _container = std::move(container);
}

void OverlayManager::Init() {
    for (const auto& child : _container->Children())
        Register(*child);
}

Ref<IZOverlay> OverlayManager::Register(Node& node) {
    Ref<IZOverlay> overlay = node.GetComponent<IZOverlay>();
    if (!overlay) {
        ZLog::Error(fmt::format("Overlay is NULL! (Name: {})", node.Name()), ZLogName::Common);
        return {};
    }
    // FindIn compares this name with the text of the enum member, so a node in the container must
    // be named after its member to be found.
    overlay->Name = node.Name();
    _overlayList.push_back(overlay);
    return overlay;
}

bool OverlayManager::Show(OverlayName name, const ZData& data) {
    if (FindIn(_overlayListOpened, name))
        return false;
    Ref<IZOverlay> overlay = FindIn(_overlayList, name);
    if (!overlay && _container && Templates::Instance().Has(ToString(name)))
        overlay = Register(Instantiate(ToString(name), *_container));
    if (!overlay)
        return false;

    overlay->SetData(data);
    overlay->Node().SetAsLastSibling();
    _currentOverlay = overlay;
    _overlayListOpened.push_back(overlay);
    // Subscribed and listed before Show, so that an overlay that hides itself while being shown is
    // still struck off.
    overlay->OnHideEvent.Add(this, &OverlayManager::OnOverlayHide);
    overlay->Show();
    return true;
}

bool OverlayManager::Hide(OverlayName name) {
    const Ref<IZOverlay> overlay = FindIn(_overlayListOpened, name);
    if (!overlay)
        return false;
    overlay->Hide();
    return true;
}

// The loop relies on OnOverlayHide to shorten the list: each Hide must raise its event before it
// returns, or the same front entry comes up again.
void OverlayManager::HideAll() {
    while (!_overlayListOpened.empty())
        _overlayListOpened.front()->Hide();
}

// HideAll ran when the game was left, so the purchase overlay has to be shown anew. The flag is
// not cleared here, and other overlay names are ignored.
void OverlayManager::OnGameEnter() {
    if (ReopenOverlay && ReopenOverlayName == OverlayName::ProcessingPurchaseOverlay)
        Show(OverlayName::ProcessingPurchaseOverlay);
}

void OverlayManager::OnOverlayHide(const ZBehaviourHideEventArgs& e) {
    e.Sender->OnHideEvent.Remove(this, &OverlayManager::OnOverlayHide);
    // The cast holds because this handler is only ever added to overlays, in Show.
    std::erase(_overlayListOpened, Ref<IZOverlay>(static_cast<IZOverlay&>(*e.Sender)));
    _currentOverlay = nullptr;
}

} // namespace vantrel
