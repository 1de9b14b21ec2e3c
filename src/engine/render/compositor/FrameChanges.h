#pragma once

#include "engine/render/compositor/Blit.h"
#include "engine/render/compositor/Damage.h"

namespace vantrel {

/// Where a frame differs from the last, which the output still shows, and what there is hidden.
///
/// Blits that both frames have, under the same key and in the same order, leave their pixels as they were: any other
/// marks the squares that it reaches. Where opaque blits cover a square whole, what lies under them is neither drawn
/// nor counted as a change, so long as the last frame had the same cover there.
class FrameChanges {
public:
    /// Finds the changes from the `last` frame's blits to those of this one, `now`, in an output of that size;
    /// `strokeEnds` has, of each stroke, the end of its blits. Unless the output `keeps` the last frame's pixels, all
    /// of it has changed.
    void Find(const std::vector<Blit>& last, const std::vector<Blit>& now, const std::vector<size_t>& strokeEnds,
              const PixelRect& output, bool keeps);
    /// Rectangles that do not overlap and cover what changed, in pixels of the output; empty when nothing did.
    const std::vector<PixelRect>& Changed() const { return _changed; }
    /// Of this frame's blits, the first that can show within a rectangle of the output, since those before it lie
    /// under covers there; -1 where the background shows in places.
    int FirstShown(const PixelRect& within) const;
    /// The last stroke that covers all of the output opaquely, or -1.
    int CoveringStroke() const { return _coveringStroke; }
    /// Makes this frame's covers the last frame's.
    void EndFrame() { std::swap(_covers, _lastCovers); }

private:
    /// Finds the last opaque cover of each square.
    void FindCovers(const std::vector<Blit>& now, const std::vector<size_t>& strokeEnds);
    /// Marks what differs between the two frames' blits, which are alike in order where they match.
    void MarkChanges(const std::vector<Blit>& last, const std::vector<Blit>& now);

    Damage _damage;
    /// Of each square of the output, the first of the blits of the last stroke that covers it whole and opaquely; -1
    /// for none.
    std::vector<int> _covers;
    std::vector<int> _lastCovers;
    int _coveringStroke = -1;
    std::vector<PixelRect> _changed;
};

} // namespace vantrel
