#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "framework/mvc/ZView.h"
#include "world/basestation/BaseStationModel.h"

#include <vector>

namespace vantrel {

class BaseStationAstronoutAnimView;
class BaseStationRewardItem;
class CanvasGroup;
class Image;
class SectorCashIconComponent;
class Slider;
class Text;
class ZButton;

/// The building, and the track of the group of levels that leads to the next factory. It opens when it is activated,
/// and closes when a group is finished.
class BaseStationView final : public ZView<BaseStationModel>, public ClipListener {
public:
    Event<> OnBtnUpgradeClickEvent;
    Event<> OnAstronoutDisappearAnimCompleteEvent;
    Event<> OnOpenAnimCompleteEvent;
    Event<> OnCloseAnimCompleteEvent;

    void Bind(Binder& scene) override;
    void OnClipEvent(std::string_view name) override;

    /// From the end of the opening to the end of the closing.
    bool BaseStationIsOpened() const { return _baseStationIsOpened; }
    /// Interactable while a group is running.
    const CanvasGroup& ContentCanvasGroup() const { return *_contentCanvasGroup; }

    void OpenBaseStation();
    /// Shows the group that the next level belongs to.
    void StartFactorySequence();
    void OnPlanetUnlocked();
    void OnBaseStationUpgradeCompleted();

    void RefreshRewardData(int factoryIndex);
    /// The backend grants the rewards, so they are only shown while it can be reached.
    void RefreshRewardVisibilityState();
    bool IsRewardVisible(int slot) const;
    void PlayRewardAnimation(const Shared<RewardDbo>& reward, int slot);

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override { SetUpgradeState(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    void InitScenery();
    void InitTexts();
    void SetRewardData() { RefreshRewardData(_model->Dbo()->CurrentFactoryIndex()); }
    void SetContentVisible(bool visible);
    void SetUpgradeState();
    bool AllowUpgrade() const;
    /// The slider's position. Between two groups it is empty for the new one, and else full for the finished one.
    float GetCurrentLevel(bool forInitialize) const;
    void MoveSlider();

    void OnBtnUpgradeClick();
    void OnDisappearAnimComplete();

    Ref<Animator> _baseStationAnimator;
    Ref<BaseStationAstronoutAnimView> _astronoutAnimView;
    Ref<Text> _txtUpgradeLevel;
    Ref<ZButton> _btnUpgrade;
    Ref<Slider> _sliderProgress;
    Ref<vantrel::Node> _upgradeArrow;
    Ref<SectorCashIconComponent> _imgSectorCash;
    std::vector<Ref<BaseStationRewardItem>> _baseStationRewardItems;
    Ref<CanvasGroup> _contentCanvasGroup;
    Ref<Image> _imgSky;
    Ref<Image> _imgGround;
    Tween _sliderTween;
    bool _didPlanetUnlockedOnLastUpgrade = false;
    bool _baseStationIsOpened = false;
};

} // namespace vantrel
