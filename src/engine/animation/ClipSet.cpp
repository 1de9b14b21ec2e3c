/*
 * Turns the clip elements of a template into states that refer to each other, and to their
 * parameters, by index. The constructor first gives every clip name its place in Clips, then reads
 * the clips one by one, so that a name met anywhere resolves with ReadState. Parameters have no
 * such first pass: Declare adds each where a condition, a speed or the list of parameters first
 * mentions it. Indices stay valid because neither list is ever reordered or cut.
 */
#include "engine/animation/ClipSet.h"

#include "engine/core/Text.h"

namespace vantrel {
namespace {

/// A clip of poses alone still takes this long, so that no chain of clips can spin within a frame.
constexpr float SHORTEST_CLIP = 0.001f;

template <class T>
std::optional<size_t> IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::Name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

// An event without a time gets the clip's whole length, and so comes at its end. Only a written
// time can lie outside the range, which is why the attribute is there to blame.
std::vector<Clip::Event> ReadEvents(const Element& clip, float length) {
    std::vector<Clip::Event> events;
    for (const Element* element : clip.Data("event")) {
        Clip::Event& event = events.emplace_back(Clip::Event{length, element->Get<std::string>("call")});
        element->Value("at", event.Time);
        if (event.Time < 0 || event.Time > length)
            element->Find("at")->Fail("this lies outside the clip's length");
    }
    // Stable, so that events of one time keep the order in which they were read.
    std::ranges::stable_sort(events, {}, &Clip::Event::Time);
    return events;
}

} // namespace

// Indexes without a check: the caller's list needs a value for every parameter that the set has
// declared. The comparison is exact, which suits the whole numbers that conditions are written
// with.
bool Condition::Holds(const std::vector<float>& parameters) const {
    const auto passes = [&](const Test& test) { return (parameters[test.Parameter] == test.Value) == test.IsEqual; };
    return !Tests.empty() && std::ranges::all_of(Tests, passes);
}

ClipSet::ClipSet(const Element& element) {
    // Names first, since a clip may lead to a later one. Of two with one name, an element's own comes before a style's.
    const std::vector<const Element*> sources = element.Data("clip");
    for (const Element* source : sources)
        if (const auto name = source->Get<std::string>("name"); !Find(name))
            Clips.push_back({.Name = name});
    // A repeated name is still read in full, so its mistakes are reported and its parameters
    // declared, but it is then dropped. A length of 0 marks a slot as unfilled, since ReadClip
    // never returns less than SHORTEST_CLIP.
    for (const Element* source : sources) {
        Clip clip = ReadClip(*source);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every name was added above
        if (Clip& slot = Clips[*Find(clip.Name)]; slot.Length == 0)
            slot = std::move(clip);
    }

    First = ReadState(element, "play");
    // Parameters that no clip mentions are declared too, so that FindParameter knows them.
    std::vector<std::string> unused;
    element.Value("parameters", unused);
    for (const std::string& name : unused)
        Declare(name);
}

std::optional<size_t> ClipSet::Find(std::string_view name) const {
    return IndexOf(Clips, name);
}

std::optional<size_t> ClipSet::FindParameter(std::string_view name) const {
    return IndexOf(Parameters, name);
}

Clip ClipSet::ReadClip(const Element& element) {
    Clip clip{.Name = element.Get<std::string>("name")};
    Track::Timing timing;
    element.Value("length", timing.Length).Value("loop", timing.Loops).Value("ease", timing.Ease);
    // The tracks see the length as written, before it is raised to the shortest. That lets them
    // refuse untimed keys when no length was given.
    for (const Element* track : element.Data("track"))
        Track::Read(*track, timing, clip.Tracks);

    clip.Loops = timing.Loops;
    clip.Length = std::max(timing.Length, SHORTEST_CLIP);
    // Without a written length the latest key decides. With a last key at 0.5 and a delay of 0.2
    // the clip takes 0.7 s, but 0.5 s if it loops, where a delay only shifts the track within the
    // lap.
    if (!element.Has("length"))
        for (const Track& track : clip.Tracks)
            clip.Length = std::max(clip.Length, track.Keys.back().Time + (clip.Loops ? 0 : track.Delay));
    // Waits until the length is final, because Track::At wraps by it.
    if (clip.Loops)
        for (Track& track : clip.Tracks)
            track.Period = clip.Length;
    clip.Events = ReadEvents(element, clip.Length);

    element.Value("random-start", clip.StartsAnywhere);
    clip.Then = ReadState(element, "then");
    clip.IsWhile = element.Has("while");
    clip.When = ReadCondition(element, clip.IsWhile ? "while" : "when");
    // Declare may move the whole list as it grows, so the parameter is reached by its index
    // afterwards.
    if (element.Has("speed")) {
        clip.SpeedParameter = Declare(element.Get<std::string>("speed"));
        Parameters[*clip.SpeedParameter].IsSpeed = true;
    }
    for (const Element* source : element.Data("transition")) {
        if (!source->Has("to") || !source->Has("when"))
            source->Fail("<transition> needs to and when");
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): its to is there, and names a clip
        clip.Transitions.push_back({*ReadState(*source, "to"), ReadCondition(*source, "when")});
        source->Value("at-end", clip.Transitions.back().WaitsForEnd);
    }
    return clip;
}

// A missing attribute leaves no tests, and such a condition never holds.
Condition ClipSet::ReadCondition(const Element& element, std::string_view attribute) {
    std::vector<std::string> words;
    element.Value(attribute, words);
    Condition condition;
    for (const std::string& word : words) {
        const bool isNegated = word.starts_with('!');
        const std::vector<std::string> sides = Split(word.substr(isNegated ? 1 : 0), '=');
        const bool compares = sides.size() == 2;
        const std::optional<int> value = compares ? ParseInt(sides[1]) : 0;
        if (!value || sides.empty() || sides.size() > 2 || sides[0].empty())
            element.Find(attribute)->Fail("expected tests such as Play, !Play or Slot=2");
        // A bare name is tested against 0. Play becomes "not equal to 0", !Play "equal to 0",
        // Slot=2 "equal to 2" and !Slot=2 "not equal to 2".
        condition.Tests.push_back({Declare(sides[0]), static_cast<float>(*value), compares != isNegated});
    }
    return condition;
}

std::optional<size_t> ClipSet::ReadState(const Element& element, std::string_view attribute) const {
    const Element::Attribute* name = element.Find(attribute);
    if (name && !Find(name->Value))
        name->Fail("there is no such clip");
    return name ? Find(name->Value) : std::nullopt;
}

size_t ClipSet::Declare(const std::string& parameter) {
    if (const std::optional<size_t> index = FindParameter(parameter))
        return *index;
    Parameters.push_back({parameter});
    return Parameters.size() - 1;
}

} // namespace vantrel
