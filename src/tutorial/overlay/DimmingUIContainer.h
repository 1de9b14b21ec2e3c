#pragma once

#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"
#include "framework/ui/ZDimmingProcessor.h"

namespace vantrel {

class Image;
struct DimmingActivateRequestEventArgs;
struct TutorialDimmingData;

struct TutorialDimmingProcessorData {
    std::vector<std::string> MaskableObjectIdList;
};

class TutorialDimmingProcessor final : public ZDimmingProcessor<TutorialDimmingProcessorData> {
public:
    /// The active node of each name, or an empty link.
    std::vector<Ref<vantrel::Node>> GetObjects() override;
};

/// Darkens the screen except for the exact shapes of a step's targets.
class DimmingUIContainer final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

    void OnDimmingActivateRequest(const DimmingActivateRequestEventArgs& e);

private:
    void OnShow() override;
    void OnHide() override;
    void OnApplicationPause(bool /*paused*/) override { ClearDimming(); }

    /// Cuts the mask once the targets are there and at rest, and anew whenever they have moved.
    Routine KeepTargetsLit();
    void CreateMask(const std::vector<Ref<vantrel::Node>>& targets);
    void ClearMask();
    void ClearDimming();

    Ref<TutorialDimmingProcessor> _processor;
    Ref<Image> _mask;
    Shared<TutorialDimmingData> _cachedDimmingData; ///< Whose mask is shown, or on its way.
    Scheduled _routine;
    Tween _fade;
};

} // namespace vantrel
