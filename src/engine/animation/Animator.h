#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/animation/TrackPlayer.h"
#include "engine/scene/Node.h"

namespace vantrel {

/// A component that hears the events of the clips that play on its node.
class ClipListener {
public:
    /// Gets the name of every event; it ignores those that it does not know.
    virtual void OnClipEvent(std::string_view name) = 0;

protected:
    ~ClipListener() = default;
};

/// Plays the <clip> elements of its node, one at a time; each is a state of that name. See docs/animation.md.
///
/// What a clip has changed is put back when another takes over. Deactivation does that too, and clears the state and
/// every parameter but the speeds; what is asked of an inactive animator takes effect when it is activated.
class Animator final : public Component {
public:
    void Bind(Binder& scene) override;

    /// Starts a state from its beginning, and shows its first pose at once. Throws when there is no such state.
    void Play(std::string_view state);
    /// Back to the first state, with the parameters as they were at the start.
    void Rebind();

    /// The parameters of one frame are looked at together, before the clip moves on.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// True until it has been looked at once.
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;

    bool HasState(std::string_view state) const { return _set->Find(state).has_value(); }
    /// Empty while no clip has taken over.
    std::string_view State() const { return _state ? std::string_view(_set->Clips[*_state].Name) : ""; }
    /// Of a state's clip, in seconds.
    float Length(std::string_view state) const { return _set->Clips[Require(state)].Length; }
    /// False once a clip that neither loops nor leads on has reached its end.
    bool IsPlaying() const { return _state && !_isHolding; }
    /// For a routine: until IsPlaying is false.
    Wait Finished();

    float Speed = 1;

private:
    friend class AnimatorList;

    void OnEnable() override;
    void OnDisable() override;

    size_t Require(std::string_view state) const;
    std::optional<size_t> FindParameter(std::string_view name) const;
    bool NeedsFrames() const { return IsActiveAndEnabled() && (IsPlaying() || _isUndecided); }
    void Wake();
    void Clear();
    void Step(float deltaTime);
    void Decide();
    bool FollowTransition(bool atEnd);
    void Enter(std::optional<size_t> state);
    void Advance(float deltaTime);
    bool RaiseEvents(const Clip& clip, double until);
    void Pose(double time);
    /// What the next step will read of the animator, its clip and its players.
    void NoteReads(Trail& trail) const;

    std::shared_ptr<const ClipSet> _set = std::make_shared<const ClipSet>();
    std::vector<std::vector<TrackPlayer>> _tracks; ///< For each clip.
    std::vector<float> _parameters;
    std::vector<size_t> _triggers;
    std::vector<bool> _conditionHeld; ///< For each clip, when last looked at.
    std::optional<size_t> _state;
    std::optional<size_t> _asked;  ///< By Play, while inactive.
    std::optional<size_t> _keeper; ///< The clip whose `while` led here.
    double _time = 0;
    size_t _nextEvent = 0;
    unsigned _entries = 0; ///< Tells a step that a listener has changed the state under it.
    bool _isHolding = false;
    bool _isUndecided = false;
    bool _isInList = false;
};

} // namespace vantrel
