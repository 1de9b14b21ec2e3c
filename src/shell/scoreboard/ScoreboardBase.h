#pragma once

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "shell/scoreboard/ScoreboardItemType.h"

namespace vantrel {

class CanvasGroup;
class CoinCollectAnimView;
class ScoreBoardItemAnimView;
class SectorCashIconComponent;
class Text;
class ZButton;
struct HardCurrencyChangedEventArgs;
struct SectorDbo;
struct SoftCurrencyChangedEventArgs;

struct ScoreboardModel : ZModel<SectorDbo> {};

/// What the bar at the top does on both screens: it shows cash, gems and idle cash, and lets gains fly in.
class ScoreboardBase : public ZControllerView<ScoreboardModel> {
public:
    void BindBase(Binder& scene) final;

    // Where gains fly to.
    vantrel::Node& GetSectorCashTransform() const;
    vantrel::Node& GetGalaxyCashTransform() const { return *_imgGalaxyCash; }
    /// Unclipped and over the popups, for whatever flies there.
    vantrel::Node& FlyInLayer() const { return *_flyInLayer; }

    bool GetSettingsButtonVisibility() const;
    void SetSettingsButtonVisibility(bool on);
    void SetBackgroundVisibility(bool on);
    void SetSoftCurrencyVisibility(bool on);
    void SetHardCurrencyVisibility(bool on);
    void SetIdleCashVisibility(bool on);

    /// Catches up with the balance, which an animated gain leaves behind until it lands.
    void ShowBalance(ScoreboardItemType type);
    /// ShowBalance, with a shake.
    void PlayShakeScoreboardItem(ScoreboardItemType type);
    void StopShakeScoreboardItem(ScoreboardItemType type);
    void ChangeSupportMessageNotificationState(bool state);

protected:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void SetScoreBoardComponentsVisibility();
    /// Switches the items of a scoreboard that is not hidden.
    virtual void ShowItems() = 0;
    virtual void OnSoftCurrencyChanged(const SoftCurrencyChangedEventArgs& e);

    Ref<CanvasGroup> _items;
    Ref<vantrel::Node> _imgBackground;
    bool _isHidden = false;

private:
    void Update() override;
    void SetHardCurrency(int value);
    void RefreshIdleCash();
    ScoreBoardItemAnimView& BarOf(ScoreboardItemType type) const;
    void OnHardCurrencyChanged(const HardCurrencyChangedEventArgs& e);
    void OnSettingsClick();

    Ref<Text> _txtSectorCash;
    Ref<Text> _txtHardCurrency;
    Ref<Text> _txtIdleCash;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<SectorCashIconComponent> _imgOfflineSectorCash;
    Ref<vantrel::Node> _imgGalaxyCash;
    Ref<vantrel::Node> _goIdleCash;
    Ref<vantrel::Node> _supportNotification;
    Ref<vantrel::Node> _flyInLayer;
    Ref<ZButton> _btnSettings;
    Ref<ScoreBoardItemAnimView> _softCurrencyBarAnimView;
    Ref<ScoreBoardItemAnimView> _hardCurrencyBarAnimView;
    Ref<CoinCollectAnimView> _softCurrencyCollectAnimView;
    Ref<CoinCollectAnimView> _hardCurrencyCollectAnimView;
    double _currentSoftCurrency = 0;
    double _targetSoftCurrency = 0;
    bool _newMessageState = false;
};

} // namespace vantrel
