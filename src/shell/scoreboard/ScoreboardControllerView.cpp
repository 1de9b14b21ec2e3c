/*
 * Extends the shared scoreboard with taps, reward fly-ins, tutorial progress, the current menu and
 * full-screen popups. A popup event first settles _isHidden, and the base's handler then
 * recomputes the visibility. For a board that is not hidden this reaches ShowItems, which goes by
 * the tutorial first and by the menu only after that. The plus icons are chosen separately, from
 * whether the store is open and which menu is current.
 */
#include "shell/scoreboard/ScoreboardControllerView.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "framework/ui/ZPopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/GameStateView.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/collect/RewardCoinCollectAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(ScoreboardControllerView);

namespace {

void SetFrame(Image& frame, bool withPlusIcon) {
    frame.SetSprite(withPlusIcon ? "Img_ScoreBg" : "Img_ScoreBg_Idle");
}

} // namespace

void ScoreboardControllerView::Bind(Binder& scene) {
    scene("BtnSoftCurrency", _btnSoftCurrency)("BtnHardCurrency", _btnHardCurrency)("BtnIdleCash", _btnIdleCash);
    scene("BtnSoftCurrency/Frame", _frameSectorCash)("BtnHardCurrency/Frame", _frameHardCurrency);
    scene("RewardFlyIn", _hardCurrencyRewardCollectAnimView);
}

void ScoreboardControllerView::OnBegin() {
    // A popup may already be open when the board begins, and its show event has then been missed,
    // so the state is taken from the popup itself. This must come before the base's OnBegin, which
    // reads _isHidden. With no popup open, the earlier value stays.
    if (const Ref<IZPopup>& popup = Managers().Popup->CurrentPopup())
        _isHidden = PopupManager::UITypeOf(popup->PopupConfig->PopupName) == PopupUIType::FullScreen;
    ScoreboardBase::OnBegin();
    RefreshChilds();
}

void ScoreboardControllerView::OnAddEvents() {
    // These come first, so that the base sees the new `_isHidden`.
    Managers().Popup->OnShowPopupEvent.Add(this, [this](const auto& e) { OnPopupSwitched(e, true); });
    Managers().Popup->OnHidePopupEvent.Add(this, [this](const auto& e) { OnPopupSwitched(e, false); });
    ScoreboardBase::OnAddEvents();

    _btnSoftCurrency->OnClick.Add(this, [this] {
        Analytics().Firebase->SectorCashButtonClick();
        Managers().Audio->PlayCommonButtonAudio();
        OnScoreBoard_BtnSoftCurrency_Click_Event();
    });
    _btnHardCurrency->OnClick.Add(this, [this] {
        Analytics().Firebase->GalaxyGemButtonClick();
        Managers().Audio->PlayCommonButtonAudio();
        OnScoreBoard_BtnHardCurrency_Click_Event();
    });
    // Idle cash only reports the tap; unlike the other two buttons it plays no sound and raises no
    // further event.
    _btnIdleCash->OnClick.Add(this, [] { Analytics().Firebase->IdleCashButtonClick(); });
    Managers().Currency->OnRewardHardCurrencyChangedEvent.Add(this,
                                                              &ScoreboardControllerView::OnRewardHardCurrencyChanged);

    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &ScoreboardControllerView::RefreshTutorial);
    // Here the store counts as open once its tutorial part is no longer waiting, whereas
    // SetCurrentMenuId asks the menu bar for its lock.
    tutorial.OnTutorialPartCompleteEvent.Add(
        this, [this] { SetPlusIcons(!TutorialHelper::IsPartWait(TutorialPartId::Store)); });
    tutorial.OnTutorialStepStartEvent.Add(this, &ScoreboardControllerView::RefreshTutorial);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &ScoreboardControllerView::RefreshTutorial);
}

void ScoreboardControllerView::OnRemoveEvents() {
    // The base removes all popup handlers registered under this object, which includes the two
    // that OnAddEvents adds here, so they are not removed again below.
    ScoreboardBase::OnRemoveEvents();
    for (const Ref<Button>& button : {_btnSoftCurrency, _btnHardCurrency, _btnIdleCash})
        button->OnClick.Clear();
    Managers().Currency->OnRewardHardCurrencyChangedEvent.RemoveAll(this);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialStepCompleteEvent.RemoveAll(this);
}

// The id is stored first because both calls below read it: ShowItems for settings and idle cash,
// and SetPlusIcons to leave the icons out on the store's own menu.
void ScoreboardControllerView::SetCurrentMenuId(GameMenuId menuId) {
    _currentMenuId = menuId;
    SetScoreBoardComponentsVisibility();
    SetPlusIcons(!MainScreen().View()->GameMenuView->IsBtnStoreLocked());
}

void ScoreboardControllerView::SetPlusIcons(bool isStoreOpen) {
    const bool on = isStoreOpen && _currentMenuId != GameMenuId::Store;
    SetSoftCurrencyPlusIconVisibility(on);
    SetHardCurrencyPlusIconVisibility(on);
}

void ScoreboardControllerView::SetSoftCurrencyPlusIconVisibility(bool on) {
    SetFrame(*_frameSectorCash, on);
}

void ScoreboardControllerView::SetHardCurrencyPlusIconVisibility(bool on) {
    SetFrame(*_frameHardCurrency, on);
}

void ScoreboardControllerView::ShowItems() {
    using enum TutorialPartId;
    bool cash = true;
    bool gems = true;
    bool idleCash = true;
    bool settings = true;
    if (!TutorialHelper::IsPartComplete(Core)) {
        // During the Core part, cash needs both step 7 and a first gain; either alone keeps it
        // hidden.
        cash = TutorialHelper::IsStepComplete(Core, 7) && Managers().Currency->HasGainFirstSoftCurrency();
        gems = false;
        idleCash = false;
    } else if (!TutorialHelper::IsPartComplete(Store)) {
        // In the Store part, gems and settings trade places: before step 2 is complete only
        // settings shows, and afterwards only gems. Cash and idle cash stay on throughout.
        gems = TutorialHelper::IsStepComplete(Store, 2);
        settings = !gems;
    } else {
        // With both parts complete, Home shows settings and idle cash. Another menu never shows
        // settings, and shows idle cash only if its id comes after Galaxy, so Galaxy itself shows
        // neither. The test depends on the order of GameMenuId, and reordering the ids would
        // change it.
        settings = _currentMenuId == GameMenuId::Home;
        idleCash = settings || _currentMenuId > GameMenuId::Galaxy;
    }
    SetSoftCurrencyVisibility(cash);
    SetHardCurrencyVisibility(gems);
    SetIdleCashVisibility(idleCash);
    // Settings gives way to any open popup, not just a full-screen one.
    SetSettingsButtonVisibility(settings && !Managers().Popup->IsPopupOpen());
}

void ScoreboardControllerView::OnSoftCurrencyChanged(const SoftCurrencyChangedEventArgs& e) {
    ScoreboardBase::OnSoftCurrencyChanged(e);
    RefreshChilds();
}

void ScoreboardControllerView::OnRewardHardCurrencyChanged(const RewardHardCurrencyChangedEventArgs& e) {
    // The items take their start values from the event, so this must come before PlayAnimation,
    // which is passed nothing.
    _hardCurrencyRewardCollectAnimView->SetItemsStartValues(e);
    _hardCurrencyRewardCollectAnimView->PlayAnimation();
}

// Only a full-screen popup touches the flag; a smaller one leaves the board as it was. Nothing is
// redrawn here, since the base's handler for the same event does that next.
void ScoreboardControllerView::OnPopupSwitched(const OnShowPopupEventArgs& popup, bool isShown) {
    if (popup.PopupUIType == PopupUIType::FullScreen)
        _isHidden = isShown;
}

} // namespace vantrel
