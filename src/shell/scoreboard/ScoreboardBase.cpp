/*
 * Keeps the top bar in step with the balances held by the managers. A change without animation
 * updates the number directly, while an animated one starts a fly-in, whose arrival event leads to
 * PlayShakeScoreboardItem and a fresh read of the balance. Cash has a shown and a target value,
 * and Update moves the first towards the second; gems are written at once.
 * SetScoreBoardComponentsVisibility decides between hiding everything and asking the derived class
 * what to show. The nodes must be bound before OnBegin, which writes to them.
 */
#include "shell/scoreboard/ScoreboardBase.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/Config.h"
#include "data/line/SectorDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "minigame/MiniGameManager.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/scoreboard/ScoreBoardItemAnimView.h"
#include "ui/PopupManager.h"
#include "ui/collect/CoinCollectAnimView.h"
#include "ui/components/SectorCashIconComponent.h"
#include "ui/popups/SettingsPopup.h"

namespace vantrel {

namespace {

/// The time constant of the count-up, in seconds.
constexpr double ITERATION_COUNT_SOFT_CURRENCY = 0.25;

// With the feature flag off, a change that asks for an animation is shown directly instead.
bool FliesIn(bool withAnim) {
    return withAnim && FeatureConfig::SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED;
}

} // namespace

void ScoreboardBase::BindBase(Binder& scene) {
    scene("ImgBackground", _imgBackground)("Items", _items)("FlyIns", _flyInLayer);
    scene("BtnSoftCurrency", _softCurrencyBarAnimView)("ImgSectorCash", _imgSectorCash)("TxtSectorCash",
                                                                                        _txtSectorCash);
    scene("BtnHardCurrency", _hardCurrencyBarAnimView)("ImgGalaxyCash", _imgGalaxyCash)("TxtHardCurrency",
                                                                                        _txtHardCurrency);
    scene("BtnIdleCash", _goIdleCash)("ImgOfflineSectorCash", _imgOfflineSectorCash)("TxtIdleCash", _txtIdleCash);
    scene("BtnSettings", _btnSettings)("SupportNotification", _supportNotification);
    scene("CashFlyIn", _softCurrencyCollectAnimView)("GemFlyIn", _hardCurrencyCollectAnimView);
    // The fly-ins end at the icons, so these two lines must follow the scene calls that fill
    // _imgSectorCash and _imgGalaxyCash.
    _softCurrencyCollectAnimView->EndTransform = GetSectorCashTransform();
    _hardCurrencyCollectAnimView->EndTransform = GetGalaxyCashTransform();
}

void ScoreboardBase::OnBegin() {
    Node().SetActive(true);
    _imgSectorCash->Show({.SectorId = _model->Dbo()->Id});
    _imgOfflineSectorCash->Show({.SectorId = _model->Dbo()->Id});
    ShowBalance(ScoreboardItemType::SoftCurrency);
    // Makes the shown cash equal to the target, so the board opens on the balance instead of
    // counting up from zero or from an older value. The text has to be written here as well, since
    // Update returns early when the two are equal.
    _currentSoftCurrency = _targetSoftCurrency;
    _txtSectorCash->SetText(ZDoubleExtension::FormatDouble(_currentSoftCurrency));
    ShowBalance(ScoreboardItemType::HardCurrency);
    RefreshIdleCash();
    SetScoreBoardComponentsVisibility();
    AddEvents();
}

void ScoreboardBase::OnEnd() {
    // The handlers go before the model does: RefreshIdleCash reads _model, and an idle cash change
    // that arrived after the reset would dereference null.
    RemoveEvents();
    Node().SetActive(false);
    _model = nullptr;
}

void ScoreboardBase::OnAddEvents() {
    // Shared by the cash fly-in, the gem fly-in and the mini-game's prizes. The item type in the
    // event selects both the balance to read and the bar to shake.
    const auto onArrival = [this](const auto& e) { PlayShakeScoreboardItem(e.ScoreboardItemType); };
    _btnSettings->AddOnClickListener(this, &ScoreboardBase::OnSettingsClick);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &ScoreboardBase::OnSoftCurrencyChanged);
    Managers().Currency->OnHardCurrencyChangedEvent.Add(this, &ScoreboardBase::OnHardCurrencyChanged);
    Managers().IdleCash->OnIdleCashChangedEvent.Add(this, &ScoreboardBase::RefreshIdleCash);
    _softCurrencyCollectAnimView->OnCoinCollectAnimationFinished.Add(this, onArrival);
    _hardCurrencyCollectAnimView->OnCoinCollectAnimationFinished.Add(this, onArrival);
    // Opening or closing a popup changes whether the items block pointers, so both events
    // recompute the visibility.
    Managers().Popup->OnShowPopupEvent.Add(this, &ScoreboardBase::SetScoreBoardComponentsVisibility);
    Managers().Popup->OnHidePopupEvent.Add(this, &ScoreboardBase::SetScoreBoardComponentsVisibility);
    Services().Support->OnControlMessageNotificationEvent.Add(
        this, [this](const auto& e) { ChangeSupportMessageNotificationState(e.State); });
    Managers().MiniGame->OnPrizeItemCollectAnimCompletedEvent.Add(this, onArrival);
}

void ScoreboardBase::OnRemoveEvents() {
    _btnSettings->RemoveOnClickListener();
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Currency->OnHardCurrencyChangedEvent.RemoveAll(this);
    Managers().IdleCash->OnIdleCashChangedEvent.RemoveAll(this);
    _softCurrencyCollectAnimView->OnCoinCollectAnimationFinished.RemoveAll(this);
    _hardCurrencyCollectAnimView->OnCoinCollectAnimationFinished.RemoveAll(this);
    Managers().Popup->OnShowPopupEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
    Services().Support->OnControlMessageNotificationEvent.RemoveAll(this);
    Managers().MiniGame->OnPrizeItemCollectAnimCompletedEvent.RemoveAll(this);
}

void ScoreboardBase::Update() {
    // The comparison is exact, so the text is rewritten each frame until SmoothIncrease returns
    // the target itself.
    if (_currentSoftCurrency == _targetSoftCurrency)
        return;
    _currentSoftCurrency =
        ZDoubleExtension::SmoothIncrease(_targetSoftCurrency, _currentSoftCurrency, ITERATION_COUNT_SOFT_CURRENCY);
    _txtSectorCash->SetText(ZDoubleExtension::FormatDouble(_currentSoftCurrency));
}

Node& ScoreboardBase::GetSectorCashTransform() const {
    return _imgSectorCash->Node();
}

bool ScoreboardBase::GetSettingsButtonVisibility() const {
    return _btnSettings->Node().IsActiveSelf();
}

void ScoreboardBase::SetSettingsButtonVisibility(bool on) {
    _btnSettings->Node().SetActive(on);
}

void ScoreboardBase::SetBackgroundVisibility(bool on) {
    _imgBackground->SetActive(on);
}

// Switches the whole bar, not just its number. While the bar is inactive a shake is not started
// either, because ScoreBoardItemAnimView checks that its node is active.
void ScoreboardBase::SetSoftCurrencyVisibility(bool on) {
    _softCurrencyBarAnimView->Node().SetActive(on);
}

void ScoreboardBase::SetHardCurrencyVisibility(bool on) {
    _hardCurrencyBarAnimView->Node().SetActive(on);
}

void ScoreboardBase::SetIdleCashVisibility(bool on) {
    _goIdleCash->SetActive(on);
}

void ScoreboardBase::SetScoreBoardComponentsVisibility() {
    SetBackgroundVisibility(!_isHidden);
    if (_isHidden) {
        // A hidden board turns its items off here and returns before ShowItems, so a derived class
        // need not test _isHidden there. BlocksPointers keeps its last value until the board is
        // shown again.
        SetSoftCurrencyVisibility(false);
        SetHardCurrencyVisibility(false);
        SetIdleCashVisibility(false);
        SetSettingsButtonVisibility(false);
        return;
    }
    ShowItems();
    // The items are drawn over a popup, and must not open a menu behind it.
    _items->BlocksPointers = !Managers().Popup->IsPopupOpen();
}

// For cash this moves only the target, and Update then counts towards it; the gem text changes at
// once. A type other than SoftCurrency is treated as gems, here and in BarOf.
void ScoreboardBase::ShowBalance(ScoreboardItemType type) {
    if (type == ScoreboardItemType::SoftCurrency)
        _targetSoftCurrency = Managers().Currency->SoftCurrencyValue();
    else
        SetHardCurrency(Managers().Currency->ShownHardCurrencyValue());
}

// Reads the balance at the moment of landing instead of adding up gains. If cash goes from 100 to
// 120 and then to 150 while two fly-ins are under way, the first to land sets the target to 150
// and the second leaves it there.
void ScoreboardBase::PlayShakeScoreboardItem(ScoreboardItemType type) {
    ShowBalance(type);
    BarOf(type).PlayAnimation(ScoreBoardItemAnimName::SHAKE);
}

void ScoreboardBase::StopShakeScoreboardItem(ScoreboardItemType type) {
    BarOf(type).StopAnimation(ScoreBoardItemAnimName::SHAKE);
}

ScoreBoardItemAnimView& ScoreboardBase::BarOf(ScoreboardItemType type) const {
    return type == ScoreboardItemType::SoftCurrency ? *_softCurrencyBarAnimView : *_hardCurrencyBarAnimView;
}

// The state is stored as well as shown, because OnSettingsClick hands it to the settings popup.
// The popup also gets this method as its callback, so a notification seen there updates the flag
// and the marker together.
void ScoreboardBase::ChangeSupportMessageNotificationState(bool state) {
    _newMessageState = state;
    _supportNotification->SetActive(state);
}

void ScoreboardBase::SetHardCurrency(int value) {
    _txtHardCurrency->SetText(std::to_string(value));
}

void ScoreboardBase::RefreshIdleCash() {
    _txtIdleCash->SetText(ZDoubleExtension::FormatDouble(Managers().IdleCash->GetIdleCash(_model->Dbo()->Id, true)) +
                          "/s");
}

// When the coins fly, the target stays as it is, so the number does not rise before they land;
// ShowBalance catches up then. Otherwise the event's SoftCurrency is taken as the new total, not
// as the gain, and Update counts towards it.
void ScoreboardBase::OnSoftCurrencyChanged(const SoftCurrencyChangedEventArgs& e) {
    if (FliesIn(e.WithAnim))
        _softCurrencyCollectAnimView->Play(e.Position);
    else
        _targetSoftCurrency = e.SoftCurrency;
}

// An animated gain leaves the old number standing until the gem fly-in reports its arrival. Gems
// have no target value, so the other branch changes the text in one step.
void ScoreboardBase::OnHardCurrencyChanged(const HardCurrencyChangedEventArgs& e) {
    if (FliesIn(e.WithAnim))
        _hardCurrencyCollectAnimView->Play({});
    else
        SetHardCurrency(e.HardCurrency);
}

void ScoreboardBase::OnSettingsClick() {
    Managers().Audio->PlayCommonButtonAudio();
    PopupManager::ShowDefault(PopupName::SettingsPopup,
                              SettingsPopupData{.NewMessage = _newMessageState,
                                                .OnNotificationSeen = Callback(
                                                    this, &ScoreboardBase::ChangeSupportMessageNotificationState)});
    Analytics().Firebase->SettingButtonClick();
}

} // namespace vantrel
