/*
 * Gathers the pictures, texts, progress bar and tutorial reports that the research screens share.
 * The functions keep no state: progress lives in the bar and the research manager, and the
 * tutorial step is asked for on each call.
 */
#include "screens/research/ResearchScreens.h"

#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZExtensions.h"
#include "screens/CurrentSectorArt.h"
#include "services/analytics/AnalyticService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {

namespace ResearchScreens {

Sprite ProductSprite(const ProductDbo& product, int level) {
    return CurrentSectorArt::GetSprite(ResourceUtil::GetProductSpriteInfo(product.GetSpriteName(level)));
}

Sprite WorkerSprite(const WorkerDbo& worker) {
    return CurrentSectorArt::GetSprite(ResourceUtil::GetWorkerSpriteInfo(worker.Id));
}

std::string IncrementText(const ProductDbo& product, int level) {
    return fmt::format("+{}%", product.GetLevelData(level).IncrementRatio);
}

void InitProgress(Slider& bar, const ProductDbo& product) {
    // Fixes the bar's maximum once per showing. RefreshProgress reads that maximum back, so this
    // must have run before it.
    const auto seconds = product.GetResearchTotalSeconds() - ZExtensions::TotalSeconds(product.ResearchStartTime);
    bar.SetRange(0, static_cast<float>(seconds));
}

void RefreshProgress(Slider& bar) {
    // The counter runs down while the bar fills up: with a maximum of 3600 and 900 seconds left
    // the value is 2700, and at 0 left the bar is full.
    bar.SetValue(bar.MaxValue() - static_cast<float>(Managers().Research->TimerCounter()));
}

bool IsTutorialAtStep(int step) {
    return TutorialHelper::IsStepInProgress(TutorialPartId::Product, step);
}

void SendStepCompleted(int step, const std::string& stepName) {
    Analytics().Firebase->TutorialStepComplete(
        {.PartId = "Product", .StepId = std::to_string(step), .StepName = stepName});
}

void SendAtStep(int step, const std::string& nameParam) {
    // Callers may report without checking the tutorial themselves; outside the given step the call
    // does nothing.
    if (IsTutorialAtStep(step))
        Analytics().SendEvent(TutorialProductV2AnalyticEvent{.NameParam = nameParam});
}

void SendGemSkipped() {
    SendAtStep(4, ZAnalyticEventNameParam::TutorialProductV2ProductResearchSkipWithGem);
    // SendStepCompleted has no check of its own, so the step is tested here.
    if (IsTutorialAtStep(4))
        SendStepCompleted(4, "ProductResearchSkipped");
}

} // namespace ResearchScreens

} // namespace vantrel
