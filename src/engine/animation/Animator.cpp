/*
 * Plays a node's clips: chooses one from parameters, triggers and transitions, moves its tracks
 * along in time and tells the node's listeners about clip events. Setting a parameter or changing
 * state wakes the animator, which puts it on a shared list stepped once a frame until it needs no
 * more frames. Each step first settles which clip should run, then advances it. Changes of clip go
 * through Enter, which counts them in _entries, so that code which has called out to tracks or
 * listeners can tell that the state changed meanwhile.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Decoration.h"
#include "engine/core/Application.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(Animator);

/// Steps the animators that have something to do; the others are not even visited.
class AnimatorList final : public Object {
public:
    AnimatorList() { App().On(Phase::Animators).Add(this, &AnimatorList::OnFrame); }

    void Add(Animator& animator) {
        // An animator may be woken many times in a frame; the flag keeps it from being listed, and
        // so stepped, twice.
        if (!std::exchange(animator._isInList, true))
            _animators.emplace_back(animator);
    }

private:
    void OnFrame(float deltaTime) {
        // The animators, their players and what they write lie far apart, and between frames none of it is cached:
        // what the last step read is asked for at once, so that it arrives together rather than one piece at a time.
        _trail.Fetch();
        _trail.Clear();
        // A step may wake other animators and so append to the list. Going by index survives the
        // reallocation, and the count taken beforehand leaves newcomers for the next frame.
        for (size_t i = 0, count = _animators.size(); i < count; ++i) {
            if (Animator* animator = _animators[i].Get(); animator && animator->NeedsFrames())
                Guarded([&] { animator->Step(deltaTime); });
            // The reference is looked up again because the step may have destroyed the animator.
            if (const Animator* stepped = _animators[i].Get())
                stepped->NoteReads(_trail);
        }
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // Clearing the flag of an animator that leaves lets a later Wake list it again.
            if (animator)
                animator->_isInList = animator->NeedsFrames();
            return !animator || !animator->_isInList;
        });
    }

    std::vector<Ref<Animator>> _animators;
    Trail _trail;
};

void Animator::Bind(Binder& scene) {
    const Element& element = scene.Element();
    _set = element.Cached<ClipSet>([&] { return ClipSet(element); });
    for (const Clip& clip : _set->Clips) {
        // One row of players per clip, in the order of _set->Clips, so that _state indexes both.
        std::vector<TrackPlayer>& players = _tracks.emplace_back();
        for (const Track& track : clip.Tracks)
            players.emplace_back(track, Node());
    }
    // Speeds start at 1, so a clip runs at its normal pace until someone sets its parameter.
    for (const ClipSet::Parameter& parameter : _set->Parameters)
        _parameters.push_back(parameter.IsSpeed ? 1 : 0);
    _conditionHeld.resize(_set->Clips.size());
}

size_t Animator::Require(std::string_view state) const {
    const std::optional<size_t> index = _set->Find(state);
    if (!index)
        throw Error(fmt::format("The animator of {} has no clip named {}", Node().Path(), state));
    return *index;
}

std::optional<size_t> Animator::FindParameter(std::string_view name) const {
    const std::optional<size_t> index = _set->FindParameter(name);
    if (!index)
        Console::Warning(fmt::format("The animator of {} has no parameter named {}", Node().Path(), name));
    return index;
}

// Dropping the keeper stops a while-clip's released condition from ending the clip asked for here.
// On an inactive animator the request waits for OnEnable, but an unknown name throws at once in
// both cases.
void Animator::Play(std::string_view state) {
    _keeper.reset();
    if (IsActiveAndEnabled())
        Enter(Require(state));
    else
        _asked = Require(state);
}

void Animator::Rebind() {
    Clear();
    // Clear leaves speeds as they are, so they are reset here as well.
    for (size_t i = 0; i < _parameters.size(); ++i)
        _parameters[i] = _set->Parameters[i].IsSpeed ? 1 : 0;
    if (IsActiveAndEnabled())
        OnEnable();
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<size_t> index = FindParameter(name);
    // Setting the value a parameter already has does not wake the animator.
    if (index && std::exchange(_parameters[*index], value) != value)
        Wake();
}

void Animator::SetTrigger(std::string_view name) {
    if (const std::optional<size_t> index = FindParameter(name)) {
        _parameters[*index] = 1;
        _triggers.push_back(*index);
        Wake();
    }
}

bool Animator::GetBool(std::string_view name) const {
    const std::optional<size_t> index = FindParameter(name);
    return index && _parameters[*index] != 0;
}

Wait Animator::Finished() {
    // The wait holds a Ref, so it also ends when the animator is destroyed.
    return Until([self = Ref(this)] { return !self || !self->NeedsFrames(); });
}

void Animator::OnEnable() {
    const std::optional<size_t> asked = std::exchange(_asked, std::nullopt);
    Enter(asked ? asked : _set->First);
}

void Animator::OnDisable() {
    Clear();
}

void Animator::Wake() {
    // The mark is set even while disabled; OnEnable then lists the animator through Enter.
    _isUndecided = true;
    if (IsActiveAndEnabled())
        App().Store<AnimatorList>().Add(*this);
}

void Animator::Clear() {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (!_set->Parameters[i].IsSpeed)
            _parameters[i] = 0;
    _triggers.clear();
    // Forgetting what held lets a condition that becomes true after re-enabling count as new.
    _conditionHeld.assign(_conditionHeld.size(), false);
    _asked.reset();
    _keeper.reset();
    Enter(std::nullopt);
}

void Animator::Step(float deltaTime) {
    if (_isUndecided)
        Decide();
    if (IsPlaying())
        Advance(deltaTime);
}

void Animator::Decide() {
    // Cleared first, because an Enter further down wakes the animator again and so asks for
    // another decision on the next step.
    _isUndecided = false;
    const std::vector<Clip>& clips = _set->Clips;
    const bool isReleased = _keeper && !clips[*_keeper].When.Holds(_parameters);
    // A clip is called when its condition begins to hold, the earliest in the set winning. When a
    // while-clip is released, another one whose condition has held all along may also take over:
    // with A and B both held and A playing, dropping A's parameter calls B.
    const std::optional<size_t> called = [&]() -> std::optional<size_t> {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i].When.Holds(_parameters) && (!_conditionHeld[i] || (isReleased && clips[i].IsWhile)))
                return i;
        return std::nullopt;
    }();

    const std::vector<size_t> triggers = std::exchange(_triggers, {});
    // The current clip's own transitions come before any called clip. A release with no successor
    // falls back to the first clip.
    if (!FollowTransition(false) && (called || isReleased)) {
        _keeper = called && clips[*called].IsWhile ? called : std::nullopt;
        Enter(called ? called : _set->First);
    }
    for (const size_t trigger : triggers)
        _parameters[trigger] = 0;
    // Recorded after the triggers are lowered, so a condition resting on a trigger counts as not
    // held and the next SetTrigger can call its clip again.
    for (size_t i = 0; i < clips.size(); ++i)
        _conditionHeld[i] = clips[i].When.Holds(_parameters);
}

bool Animator::FollowTransition(bool atEnd) {
    if (!_state)
        return false;
    for (const Clip::Transition& transition : _set->Clips[*_state].Transitions) {
        // Transitions that wait for the end are also open while the clip holds its last pose, so a
        // parameter set later can still release it.
        if ((atEnd || _isHolding || !transition.WaitsForEnd) && transition.When.Holds(_parameters)) {
            _keeper.reset();
            Enter(transition.To);
            return true;
        }
    }
    return false;
}

void Animator::Enter(std::optional<size_t> state) {
    const std::optional<size_t> left = std::exchange(_state, state);
    // Entering the same clip again leaves _state equal; only this counter shows that it happened.
    ++_entries;
    _time = 0;
    _nextEvent = 0;
    _isHolding = false;
    Wake();
    if (left)
        for (TrackPlayer& track : _tracks[*left])
            track.Release();
    // If releasing the old tracks has led to another state, that newer entry stands and this one
    // stops.
    if (!state || _state != state)
        return;

    const Clip& clip = _set->Clips[*state];
    if (clip.StartsAnywhere) {
        _time = DecorationRandom().Range(0.0f, clip.Length);
        // Events before the random start are skipped, which needs them sorted by time: with events
        // at 0.2, 0.5 and 0.9 and a start at 0.6, the next is the third.
        _nextEvent = std::ranges::lower_bound(clip.Events, _time, {}, &Clip::Event::Time) - clip.Events.begin();
    }
    Pose(_time);
}

void Animator::Advance(float deltaTime) {
    // Twelve frames of a sixtieth are 0.2 s, however they round.
    constexpr double TOLERANCE = 1e-6;

    // What is left of the frame after a clip's end goes to the next lap or the next clip.
    for (double seconds = deltaTime * Speed; IsPlaying();) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): one that plays has a state
        const Clip& clip = _set->Clips[*_state];
        const double speed = clip.SpeedParameter ? _parameters[*clip.SpeedParameter] : 1;
        // Written as a negation so that NaN stops here too, along with zero and negative progress.
        if (!(seconds * speed > 0) || !std::isfinite(seconds * speed))
            return;
        _time += seconds * speed;
        const bool ends = _time + TOLERANCE >= clip.Length;
        const unsigned entries = _entries;
        Pose(ends ? clip.Length : _time);
        // Once a track or listener has entered a state, `clip` and the time left no longer belong
        // together.
        if (entries != _entries || !RaiseEvents(clip, _time + TOLERANCE) || !ends)
            return;

        // Dividing by the speed turns clip time back into frame time, as the next clip may have
        // its own speed. For a clip of 0.5 s at 0.45 s and speed 2, a frame of 0.1 s reaches 0.65
        // and leaves 0.075 s.
        seconds = (_time - clip.Length) / speed;
        if (FollowTransition(true))
            continue;
        if (clip.Then) {
            Enter(clip.Then);
        } else if (clip.Loops) {
            // A new lap does not go through Enter, so the tracks are not released and _entries
            // stays the same.
            _time = 0;
            _nextEvent = 0;
        } else {
            _isHolding = true;
        }
    }
}

void Animator::NoteReads(Trail& trail) const {
    trail.Note(this, sizeof(Animator));
    if (!_state)
        return;
    trail.Note(&_set->Clips[*_state], sizeof(Clip));
    const std::vector<TrackPlayer>& players = _tracks[*_state];
    trail.Note(players.data(), players.size() * sizeof(TrackPlayer));
    for (const TrackPlayer& player : players)
        player.NoteReads(trail);
}

/// False when a listener has changed the state.
bool Animator::RaiseEvents(const Clip& clip, double until) {
    const unsigned entries = _entries;
    while (_nextEvent < clip.Events.size() && clip.Events[_nextEvent].Time <= until) {
        const std::string& name = clip.Events[_nextEvent++].Name;
        // Components are looked up afresh on each pass, since a listener may add or remove some.
        for (size_t i = 0; i < Node().Components().size(); ++i)
            if (auto* listener = dynamic_cast<ClipListener*>(Node().Components()[i].get()))
                Guarded([&] { listener->OnClipEvent(name); });
        // All listeners hear the current event before the remaining ones are dropped.
        if (entries != _entries)
            return false;
    }
    return true;
}

void Animator::Pose(double time) {
    // Showing a track may change the state; the old clip's remaining tracks must then not write
    // over the new pose.
    const unsigned entries = _entries;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a state is posed
    for (TrackPlayer& track : _tracks[*_state])
        if (entries == _entries)
            track.Show(static_cast<float>(time));
}

} // namespace vantrel
