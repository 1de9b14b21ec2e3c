/*
 * Declares a scoreboard view with a soft and a hard currency button, and a parameterless click
 * event for each that an owner can listen to. The view holds the current menu id as its own state,
 * and RefreshChilds applies that id again through SetCurrentMenuId, so its callers need not know
 * which menu is open. RefreshTutorial takes a shorter way and just sets the visibility of the
 * components anew.
 */
#pragma once

#include "engine/core/Event.h"
#include "shell/GameMenuId.h"
#include "shell/scoreboard/ScoreboardBase.h"

namespace vantrel {

class Button;
class Image;
class RewardCoinCollectAnimView;
struct OnShowPopupEventArgs;
struct RewardHardCurrencyChangedEventArgs;

/// The main screen's scoreboard. It follows the menus and the tutorial, and its items lead to the store.
class ScoreboardControllerView final : public ScoreboardBase {
public:
    Event<> OnScoreBoard_BtnSoftCurrency_Click_Event;
    Event<> OnScoreBoard_BtnHardCurrency_Click_Event;

    void Bind(Binder& scene) override;

    void SetCurrentMenuId(GameMenuId menuId);
    void SetSoftCurrencyPlusIconVisibility(bool on);
    void SetHardCurrencyPlusIconVisibility(bool on);
    void RefreshChilds() { SetCurrentMenuId(_currentMenuId); }
    void RefreshTutorial() { SetScoreBoardComponentsVisibility(); }

private:
    void OnBegin() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void ShowItems() override;
    void OnSoftCurrencyChanged(const SoftCurrencyChangedEventArgs& e) override;

    void SetPlusIcons(bool isStoreOpen);
    void OnRewardHardCurrencyChanged(const RewardHardCurrencyChangedEventArgs& e);
    void OnPopupSwitched(const OnShowPopupEventArgs& popup, bool isShown);

    Ref<Button> _btnSoftCurrency;
    Ref<Button> _btnHardCurrency;
    Ref<Button> _btnIdleCash;
    Ref<Image> _frameSectorCash;
    Ref<Image> _frameHardCurrency;
    Ref<RewardCoinCollectAnimView> _hardCurrencyRewardCollectAnimView;
    // Home stands until another menu is set, so an early RefreshChilds passes Home.
    GameMenuId _currentMenuId = GameMenuId::Home;
};

} // namespace vantrel
