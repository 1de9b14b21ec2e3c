/*
 * Leads the player through a chest's opening, one step per call of PlayAnimationSequence. OnShow
 * makes the first call itself, so the chest appears without a tap; after that each click makes
 * one. The state names the step that comes next, and _stepCounter counts the steps inside Show.
 * Rewards are filled in when the popup's clip sends its cue, not at the tap.
 */
#include "minigame/ui/ChestOpenUI.h"

#include "backend/ServiceContainer.h"
#include "economy/rewards/RewardHelper.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"
#include "services/resources/ResourceService.h"

namespace vantrel {
namespace {

// HC amounts are shown as plain whole numbers, SC amounts as the formatted Amount of a reward
// record built from them. Another subtype leaves text and image as they were.
void SetRewardTextAndImage(const MiniChestRewardData& reward, Text& text, Image& image) {
    const auto show = [&](const std::string& amount, std::string_view sprite) {
        text.SetText("x" + amount);
        image.SetSprite(Services().Resource->GetSprite(sprite, MainKey::ClawMachine));
    };
    const int amount = ClawMachineMiniGamePrizeDataConfig::Instance().GetMiniChestAmount(reward);
    if (reward.SubType == RewardSubType::HC)
        show(std::to_string(amount), "Image_ClawMachine_Gem_Large");
    else if (reward.SubType == RewardSubType::SC)
        show(ZDoubleExtension::FormatDouble(RewardHelper::CreateRewardDbo(reward.Type, reward.SubType, amount)->Amount),
             "Image_ClawMachine_SoftCash_Large");
}

} // namespace

REGISTER_COMPONENT(MiniGameChestAnimView);
REGISTER_COMPONENT(ChestOpenUI);

void ChestOpenUI::Bind(Binder& scene) {
    scene("Chest", _chestAnimView)("ChestGlow", _chestGlowAnimView)("RewardPopup", _chestRewardPopupAnimView);
    scene("Caption", _chestTextAnimView)("TxtTapToOpen", _txtTapToOpen)("BtnClickArea", _btnClickArea);
    scene("Rewards", _rewardContainerList);

    // The view drops the clip event's name, so an event in whichever chest clip is playing counts
    // as the landing.
    _chestAnimView->OnCueEvent.Add(this, &ChestOpenUI::OnLanded);
    // PlayShowStep has already moved the counter on when the cue comes: during step 0 it is 1, so
    // reward 0 is shown.
    _chestRewardPopupAnimView->OnCueEvent.Add(this, [this] { ShowReward(_stepCounter - 1); });
}

void ChestOpenUI::OnShow() {
    HideRewards();
    _txtTapToOpen->SetText("TAP TO OPEN");
    _currentAnimState = AnimState::Appear;
    _stepCounter = 0;
    PlayAnimationSequence();
    _btnClickArea->AddOnClickListener(this, &ChestOpenUI::PlayAnimationSequence);
}

// The animators reset themselves as the screen goes.
void ChestOpenUI::OnHide() {
    HideRewards();
    _btnClickArea->RemoveOnClickListener();
}

void ChestOpenUI::PlayAnimationSequence() {
    switch (_currentAnimState) {
    case AnimState::Appear:
        _chestAnimView->Play("Chest_Appear");
        _currentAnimState = AnimState::Open;
        break;
    case AnimState::Open:
        _chestAnimView->Play("Chest_Open");
        _chestTextAnimView->Play("TapToOpen_Tap");
        _currentAnimState = AnimState::Show;
        break;
    case AnimState::Show: PlayShowStep(); break;
    case AnimState::Finished: break;
    }
}

// With two rewards, steps 0 and 1 bring them out singly, step 2 shows both, and step 3 ends the
// sequence. With none, step 0 goes straight to the collect caption.
void ChestOpenUI::PlayShowStep() {
    const size_t count = Data().RewardDataList.size();
    const size_t step = _stepCounter++;
    if (step < count) {
        HideRewards();
        _chestAnimView->Play("Chest_Tap");
        _chestTextAnimView->Play("TapToOpen_Tap");
        _chestRewardPopupAnimView->Play(step == 0 ? "RewardPopup_Appear" : "RewardPopup_Disappear");
    } else if (step == count) {
        _txtTapToOpen->SetText("TAP TO COLLECT");
        for (size_t i = 0; i < count; ++i)
            ShowReward(i);
        _chestRewardPopupAnimView->Play("RewardPopup_AllAppear");
    } else {
        // Set before the event, so that a handler which shows the screen again does not have its
        // new state overwritten.
        _currentAnimState = AnimState::Finished;
        OnChestAnimationsCompletedEvent();
    }
}

void ChestOpenUI::OnLanded() {
    _chestGlowAnimView->Play("ChestGlow_Open");
    _chestTextAnimView->Play("TapToOpen_Appear");
}

void ChestOpenUI::ShowReward(size_t index) {
    // The scene must list at least as many containers as there are rewards, since at() throws past
    // the end.
    vantrel::Node& container = *_rewardContainerList.at(index);
    container.SetActive(true);
    SetRewardTextAndImage(Data().RewardDataList.at(index), *container.Find("TxtRewardValue")->GetComponent<Text>(),
                          *container.Find("ImgReward")->GetComponent<Image>());
}

void ChestOpenUI::HideRewards() {
    for (const Ref<vantrel::Node>& container : _rewardContainerList)
        container->SetActive(false);
}

} // namespace vantrel
