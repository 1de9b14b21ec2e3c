/*
 * Plays a named animation on a scoreboard item and resets it on stop.
 */
#include "shell/scoreboard/ScoreBoardItemAnimView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(ScoreBoardItemAnimView);

void ScoreBoardItemAnimView::OnPlayAnimation(const std::string& name) {
    // A running animation is left to finish, so quick arrivals do not restart it.
    if (Node().IsActiveInHierarchy() && !_animator->IsPlaying())
        _animator->Play(name);
}

void ScoreBoardItemAnimView::OnStopAnimation(const std::string&) {
    _animator->Rebind();
}

} // namespace vantrel
