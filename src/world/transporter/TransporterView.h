#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class Slider;
class Text;
class TransporterModel;
class TransporterShipAnimView;
class ZButton;
enum class InsufficiencyAlertState;
enum class TransporterState;

/// A factory's ship, the bar of its load, and its buttons.
class TransporterView final : public ZView<TransporterModel> {
public:
    Event<> OnBtnStartClickEvent;
    Event<> OnBtnUpgradeClickEvent;

    void Bind(Binder& scene) override;

    /// Told at every step. The first of a delivery starts the bar.
    void SetState(TransporterState state);
    void PlayIdleAnimation();
    void PlayDeployAnimation();
    void PlayCollectAnimation();
    void PlayCollectLoopAnimation();
    void PlayEnterAnimation();
    void PlayExitAnimation();

    void BottleneckExclamationTransporter(InsufficiencyAlertState state);
    /// The arrow stays hidden in the first tutorial and at the last level.
    void SetUpgradeArrowVisibility(bool visible);
    void RefreshTutorial();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void RunDeploySlider();
    void OnBtnStartClick();
    void OnBtnUpgradeClick();

    Ref<TransporterShipAnimView> _shipAnimView;
    Ref<ZButton> _btnUpgrade;
    Ref<ZButton> _btnStart;
    Ref<Text> _txtLevel;
    Ref<Slider> _slider;
    Ref<vantrel::Node> _goUpgradeArrow;
    Ref<vantrel::Node> _imgExclamationTransporter;
    Tween _sliderRun;
    bool _onDeploying = false;
};

} // namespace vantrel
