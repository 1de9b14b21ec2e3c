#pragma once

#include <functional>
#include <string>

namespace vantrel {

class HeadlessHost;
class Node;

/// Plays by real input at a person's pace. The game goes on meanwhile and may put anything in the way, so nothing here
/// insists: what could not be done is answered with false.
class Hands {
public:
    explicit Hands(HeadlessHost& game) : _game(game) {}

    static bool IsShown(std::string_view name);
    /// Whether no popup, advertisement, tutorial, menu or other screen is in front of the planet.
    static bool IsAtPlanet();

    void Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    /// Taps a node that is within reach.
    bool Press(std::string_view name);
    /// Scrolls to the node first, if need be.
    bool ScrollAndPress(std::string_view name);
    /// The same, and waits for what the tap opens, sitting through an advertisement that comes first.
    bool Open(std::string_view name, std::string_view opened);

    /// From wherever the player is: follows the tutorial, watches advertisements and closes the rest. Throws when ten
    /// minutes are not enough.
    void ReturnToPlanet();

private:
    bool Press(const Node& node);
    bool ScrollTowards(const Node& node);
    bool SitThroughAd();
    void TakeWayOut();

    HeadlessHost& _game;
};

} // namespace vantrel
