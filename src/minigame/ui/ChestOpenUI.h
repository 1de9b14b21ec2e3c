#pragma once

#include "data/minigame/MiniGameData.h"
#include "engine/animation/Animator.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Text;
class ZButton;

struct ChestOpenUIData {
    std::vector<MiniChestRewardData> RewardDataList;
};

/// One moving part of the chest's screen. Its clips have at most one kind of event.
class MiniGameChestAnimView final : public Component, public ClipListener {
public:
    Event<> OnCueEvent;

    void Bind(Binder& scene) override { scene(".", _animator); }
    void Play(std::string_view state) { _animator->Play(state); }

private:
    void OnClipEvent(std::string_view /*name*/) override { OnCueEvent(); }

    Ref<Animator> _animator;
};

/// A chest lands. Taps open it, bring out its rewards one by one, show them together, and collect them.
class ChestOpenUI final : public ZBehaviour<ChestOpenUIData> {
public:
    Event<> OnChestAnimationsCompletedEvent;

    void Bind(Binder& scene) override;

private:
    /// What the next step does.
    enum class AnimState { Appear, Open, Show, Finished };

    void OnShow() override;
    void OnHide() override;

    void PlayAnimationSequence();
    void PlayShowStep();
    void OnLanded();
    void ShowReward(size_t index);
    void HideRewards();

    Ref<MiniGameChestAnimView> _chestAnimView;
    Ref<MiniGameChestAnimView> _chestGlowAnimView;
    Ref<MiniGameChestAnimView> _chestRewardPopupAnimView;
    Ref<MiniGameChestAnimView> _chestTextAnimView;
    Ref<Text> _txtTapToOpen;
    Ref<ZButton> _btnClickArea;
    std::vector<Ref<vantrel::Node>> _rewardContainerList;
    AnimState _currentAnimState = AnimState::Appear;
    size_t _stepCounter = 0;
};

} // namespace vantrel
