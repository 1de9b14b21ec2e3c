#pragma once

#include "../PlayTime.h"
#include "Hands.h"
#include "ShoppingList.h"

#include <set>

namespace vantrel {

struct DepartmentDbo;
struct SectorDbo;

/// A sensible player, who decides by the game's data and acts by real input: buys what pays back soonest,
/// keeps the supply up, researches, joins in the tap events, watches some advertisements and never pays.
/// It prints each worker, factory and sector as it is gained, with the time. See docs/pacing.md.
class AutoPlayer {
public:
    /// Counts the seconds played from its making.
    explicit AutoPlayer(HeadlessHost& game) : _hands(game), _played(game) {}

    /// One visit. It ends at the planet, and so may run over. Throws when the game will not sell what the player can
    /// afford.
    void Play(double seconds);

private:
    /// Since the player was made, as the drive began.
    double Seconds() const { return _played.Seconds(); }
    void PlaySector(double end);
    void TravelTo(const std::string& sectorId);

    void JoinTapEvents();
    void WatchBoostAd();
    void StartResearch();
    bool BuildFactory();
    bool Buy(const ShoppingList& list);
    bool Upgrade(const DepartmentDbo& department, int level, const std::string& button, const std::string& popup);
    bool UnlockNextSector();

    void PrintGains();

    Hands _hands;
    PlayTime _played;
    std::set<std::string> _gains;
    double _nextAd = 0;
    double _nextResearch = 0;
    double _longestWait = 0; ///< The most seconds between two purchases of this visit.
};

} // namespace vantrel
