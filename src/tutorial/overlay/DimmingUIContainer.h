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
    /// Those found before the first that is missing.
    std::vector<Ref<vantrel::Node>> GetFoundObjects();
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

    /// Cuts the mask of the targets found, once they are at rest, and anew whenever they move or one more is found.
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
