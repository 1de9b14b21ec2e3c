#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace vantrel {

class Animator;
class Image;
enum class WorkerAnimState;
enum class WorkerType;
struct WorkerDbo;

/// A worker in person, at work or asleep.
class WorkerAnimView final : public Component {
public:
    static constexpr std::string_view ANIM_KEY_SLEEP = "Sleep";
    static constexpr std::string_view ANIM_KEY_NORMAL = "Normal";
    static constexpr std::string_view ANIM_KEY_BOOSTED = "Boosted";

    void Bind(Binder& scene) override;

    /// Takes the pictures of one of the current sector's workers.
    void SetSprites(std::string_view workerId);
    /// Workers of Type3 never look asleep.
    void SetAnimState(WorkerAnimState state, WorkerType type);
    /// Stretches it over its parent.
    void InitRectTransform();

private:
    Ref<Animator> _animator;
    Ref<Image> _imgAwake;
    Ref<Image> _imgAsleep;
};

namespace WorkerAnimViewUtil {

/// Fills `parent` with the worker's figure, which takes the place of the one in `animView`.
void ShowWorker(const WorkerDbo& dbo, Ref<WorkerAnimView>& animView, Node& parent);

} // namespace WorkerAnimViewUtil
} // namespace vantrel
