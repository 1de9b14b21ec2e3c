#pragma once

#include <vector>

namespace vantrel {

struct SectorDbo;

/// What a sensible player does with a sector's cash now: whatever pays back soonest, with the supply that it needs,
/// unless something new is near enough to save for.
struct ShoppingList {
    /// The levels that a factory is to have.
    struct Line {
        int Factory = 0;
        int Transporter = 0;
        std::vector<int> Workers; ///< Of those who are hired, and of one who is to be.
    };

    std::vector<Line> Lines; ///< Of the factories that are built, by slot.
    int StationLevel = 0;
    bool UnlocksNextSector = false;
    bool IsEmpty = true;

    /// `nextSectorPrice` is infinite when there is none to unlock.
    static ShoppingList For(const SectorDbo& sector, double nextSectorPrice);
};

} // namespace vantrel
