#pragma once

#include "engine/animation/Track.h"

#include <optional>

namespace vantrel {

/// Tests of an animator's parameters that must all hold: "Play !Stop ActiveFactory=2". An empty one never holds.
struct Condition {
    struct Test {
        size_t Parameter;
        float Value;
        bool IsEqual;
    };

    bool Holds(const std::vector<float>& parameters) const;

    std::vector<Test> Tests;
};

/// One state of an animator: a <clip> element. Other clips are named by their index in the set.
struct Clip {
    struct Event {
        float Time;
        std::string Name;
    };

    struct Transition {
        size_t To;
        Condition When;
        bool WaitsForEnd = false;
    };

    std::string Name;
    float Length = 0;
    bool Loops = false;
    bool StartsAnywhere = false;
    std::optional<size_t> Then;
    std::optional<size_t> SpeedParameter;
    Condition When;       ///< The clip starts when this comes to hold.
    bool IsWhile = false; ///< And is left when it no longer does.
    std::vector<Track> Tracks;
    std::vector<Event> Events; ///< In order of time.
    std::vector<Transition> Transitions;
};

/// The clips of one element of a template, shared by all its instances.
class ClipSet {
public:
    struct Parameter {
        std::string Name;
        bool IsSpeed = false;
    };

    ClipSet() = default;
    /// Throws with the file and line of a mistake.
    explicit ClipSet(const Element& element);

    std::optional<size_t> Find(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Clip> Clips;
    std::vector<Parameter> Parameters;
    std::optional<size_t> First;

private:
    Clip ReadClip(const Element& element);
    Condition ReadCondition(const Element& element, std::string_view attribute);
    std::optional<size_t> ReadState(const Element& element, std::string_view attribute) const;
    size_t Declare(const std::string& parameter);
};

} // namespace vantrel
