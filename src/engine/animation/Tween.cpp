/*
 * Tween is a handle whose copies share one Motion, so a setting made through one copy holds for
 * all, and an empty handle does nothing. Sequence holds a Timeline, a Motion that plays other
 * motions at their start times. Append, Join and Insert all end in Timeline::Insert, which keeps
 * the parts sorted and stretches the lap to the latest end. During play, the timeline turns its
 * own time into each part's time.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Motion.h"

namespace vantrel {
namespace {

class Timeline final : public Motion {
public:
    explicit Timeline(const Object& owner) : Motion(owner, 0) {}

    float End() const { return _lapSeconds; }

    void Insert(float start, std::shared_ptr<Motion> part) {
        if (!part)
            return;
        if (part->Laps < 0)
            throw Error("A sequence cannot hold a tween without an end");
        part->IsPart = true;
        // The part's delay and length count as they are now; setting them after the insertion does
        // not stretch the lap.
        _lapSeconds = std::max(_lapSeconds, start + part->Delay + static_cast<float>(part->Length()));
        // The upper bound puts a part behind those with the same start, so that equal starts play
        // in the order in which they were added.
        _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::Start), {start, std::move(part)});
    }

    void KillWhereTargetIs(const Object& target) override {
        Motion::KillWhereTargetIs(target);
        for (const Part& part : _parts)
            part.Motion->KillWhereTargetIs(target);
    }

    float LastAppended = 0; ///< Its start, in seconds.

private:
    struct Part {
        float Start;
        std::shared_ptr<vantrel::Motion> Motion;
    };

    void Play(double time) override {
        const unsigned run = Run();
        const bool ends = time >= _lapSeconds;
        // The run is checked again before each part, because advancing a part can call code that
        // stops or restarts this sequence.
        for (size_t i = 0; i < _parts.size() && _parts[i].Start <= time && IsStillOn(run); ++i) {
            vantrel::Motion& part = *_parts[i].Motion;
            // At the end of the lap each part goes to its own exact end, so that rounding in start
            // plus length cannot leave it just short.
            if (part.IsActive())
                part.AdvanceTo(ends ? part.Delay + part.Length() : time - _parts[i].Start);
        }
    }

    void Pose(double time) override {
        // The parts still to come are undone last to first, so that the earliest start value stands.
        for (auto part = _parts.rbegin(); part != _parts.rend(); ++part)
            if (time < part->Start + part->Motion->Delay)
                part->Motion->PoseAt(-1);
        // The parts that have begun follow in order of start, so that the later of two on one
        // property writes last. With starts 0 and 2 and a time of 1, the second is first undone,
        // then the first is posed at 1.
        for (const Part& part : _parts)
            if (time >= part.Start + part.Motion->Delay)
                part.Motion->PoseAt(time - part.Start);
    }

    void BeginLap() override {
        // Play passes over parts that are not active, so those that finished in the last lap must
        // be set playing again.
        for (const Part& part : _parts)
            part.Motion->Reset(State::Playing);
    }

    std::vector<Part> _parts;
};

Timeline& TimelineOf(const std::shared_ptr<Motion>& motion) {
    if (!motion)
        throw Error("A sequence needs an owner before it takes parts");
    // The cast holds because a Sequence is either empty or made with a Timeline.
    return static_cast<Timeline&>(*motion);
}

} // namespace

Tween Tween::Ease(vantrel::Ease ease) const {
    if (_motion)
        _motion->Ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_motion)
        _motion->Delay = seconds;
    return *this;
}

Tween Tween::Loops(int count) const {
    if (_motion)
        _motion->Laps = count;
    return *this;
}

Tween Tween::Yoyo(int count) const {
    if (_motion)
        _motion->IsYoyo = true;
    return Loops(count);
}

Tween Tween::SetOnUpdate(Action call) const {
    if (_motion)
        _motion->OnUpdate = std::move(call);
    return *this;
}

Tween Tween::SetOnComplete(Action call) const {
    if (_motion)
        _motion->OnComplete = std::move(call);
    return *this;
}

void Tween::Pause() const {
    if (IsActive())
        _motion->Status = Motion::State::Paused;
}

void Tween::Resume() const {
    if (IsActive())
        _motion->Status = Motion::State::Playing;
}

void Tween::Restart() const {
    // Rewind leaves the motion paused, which counts as active, so Resume takes hold even on one
    // that had finished.
    Rewind();
    Resume();
}

void Tween::Rewind() const {
    if (!_motion)
        return;
    // One that is at its start already leaves the values to whoever has written them since.
    if (_motion->Time() > 0)
        _motion->PoseAt(-1);
    _motion->Reset(Motion::State::Paused);
    MotionList::Instance().Add(_motion);
}

void Tween::Kill() const {
    if (_motion)
        _motion->Status = Motion::State::Killed;
}

bool Tween::IsActive() const {
    return _motion && _motion->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && _motion->Status == Motion::State::Playing;
}

float Tween::ElapsedShare() const {
    if (!IsActive() || _motion->Length() == 0)
        return 0;
    // The delay counts as no progress: with a delay of 1 and a length of 2, a time of 0.5 gives 0
    // and a time of 1.5 gives 0.25.
    return Clamp01(static_cast<float>((_motion->Time() - _motion->Delay) / _motion->Length()));
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, which keeps the motion alive while a routine
    // waits. A paused tween keeps it waiting.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object* owner) : Tween(std::make_shared<Timeline>(*owner)) {
    MotionList::Instance().Add(_motion);
}

Sequence Sequence::Append(const Tween& part) const {
    Timeline& timeline = TimelineOf(_motion);
    // The end is noted before the part is added, since Join places it there. After a part of 1
    // second at 0 and a joined one of 2, the next appended part starts at 2.
    timeline.LastAppended = timeline.End();
    return Join(part);
}

Sequence Sequence::Join(const Tween& part) const {
    return Insert(TimelineOf(_motion).LastAppended, part);
}

Sequence Sequence::Insert(float seconds, const Tween& part) const {
    TimelineOf(_motion).Insert(seconds, part._motion);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Interval(seconds));
}

Tween Sequence::Interval(float seconds) const {
    // A plain Motion only lets time pass. It shares the sequence's target, and the timeline alone
    // is given it here. For an inactive sequence the result is empty, which Timeline::Insert
    // ignores.
    return IsActive() ? Tween(std::make_shared<Motion>(_motion->Target(), seconds)) : Tween();
}

} // namespace vantrel
