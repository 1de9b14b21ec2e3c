#include "engine/render/compositor/FrameChanges.h"

#include "engine/core/Invariant.h"
#include "engine/render/Pictures.h"

#include <limits>

namespace vantrel {
namespace {

/// Of the last frame's blits, how many places a mismatch looks ahead in each list for the blit that the other has.
constexpr size_t LOOK_AHEAD = 48;

/// Calls `visit` with rectangles that do not overlap, within what a blit reaches, where it replaces every pixel.
template <class Visit>
void ForOpaqueReach(const Blit& blit, Visit visit) {
    if (ToPixel(blit.Color).A != 255)
        return;
    if (blit.Kind == Blit::Kind::Fill)
        return visit(blit.Reach);
    if (blit.Kind != Blit::Kind::Copy)
        return;
    for (const PixelRect& part : blit.Texture->OpaqueParts) {
        const PixelRect shown = Intersection(part, blit.Source);
        const PixelRect reach = Intersection(
            {shown.X - blit.Source.X + blit.X, shown.Y - blit.Source.Y + blit.Y, shown.Width, shown.Height},
            blit.Reach);
        if (!reach.IsEmpty())
            visit(reach);
    }
}

/// Whether two blits change the pixels within their reach alike, as their keys say; only fields that are not pointers
/// are read, since the last frame's textures may be gone.
bool LaysAlike(const Blit& a, const Blit& b) {
    if (a.Kind != b.Kind || a.Reach != b.Reach || a.PictureKey != b.PictureKey || a.Color != b.Color)
        return false;
    switch (a.Kind) {
    case Blit::Kind::Fill: return true;
    case Blit::Kind::Copy: return a.Source == b.Source && a.X == b.X && a.Y == b.Y;
    case Blit::Kind::Stretch: return a.Target == b.Target && a.Degrees == b.Degrees && a.Flip == b.Flip;
    case Blit::Kind::SoftwareStretch:
        return a.ToPixels.AxisX == b.ToPixels.AxisX && a.ToPixels.AxisY == b.ToPixels.AxisY &&
               a.ToPixels.Origin == b.ToPixels.Origin;
    }
    return false;
}

/// The squares whose pixels a blit may change: all that it reaches, or where a software stretch has ink.
template <class Visit>
void ForChangedSquares(const Damage& damage, const Blit& blit, Visit visit) {
    if (!blit.Ink)
        return damage.ForSquares(blit.Reach, visit);
    blit.Ink->ForReach(blit.ToPixels, blit.Reach, [&](const PixelRect& reach) { damage.ForSquares(reach, visit); });
}

} // namespace

void FrameChanges::Find(const std::vector<Blit>& last, const std::vector<Blit>& now,
                        const std::vector<size_t>& strokeEnds, const PixelRect& output, bool keeps) {
    _damage.Reset(output.Width, output.Height);
    FindCovers(now, strokeEnds);
    if (keeps)
        MarkChanges(last, now);
    else
        _damage.MarkAll();
    _changed = _damage.Rectangles();
}

int FrameChanges::FirstShown(const PixelRect& within) const {
    int first = std::numeric_limits<int>::max();
    _damage.ForSquares(within, [&](size_t square) { first = std::min(first, _covers[square]); });
    return first;
}

void FrameChanges::FindCovers(const std::vector<Blit>& now, const std::vector<size_t>& strokeEnds) {
    // A large picture is drawn in pieces that seldom meet at the squares' edges. Since the pieces of one stroke never
    // overlap, they cover a square together when their shares of it add up to all of it.
    _covers.assign(_damage.SquareCount(), -1);
    _coveringStroke = -1;
    std::vector<int> covered(_damage.SquareCount(), 0); ///< Pixels, by the stroke's opaque blits so far.
    std::vector<int> first(_damage.SquareCount(), -1);  ///< The stroke's first blit there.
    std::vector<size_t> touched;
    size_t begin = 0;
    for (size_t stroke = 0; stroke < strokeEnds.size(); ++stroke) {
        const size_t end = strokeEnds[stroke];
        CheckInvariant("the pieces of one stroke never overlap", [&] {
            for (size_t i = begin; i < end; ++i)
                for (size_t j = i + 1; j < end; ++j)
                    if (!Intersection(now[i].Reach, now[j].Reach).IsEmpty())
                        return false;
            return true;
        });
        for (size_t i = begin; i < end; ++i)
            ForOpaqueReach(now[i], [&](const PixelRect& opaque) {
                _damage.ForSquareShares(opaque, [&](size_t square, int shared) {
                    if (first[square] < 0) {
                        first[square] = static_cast<int>(i);
                        touched.push_back(square);
                    }
                    covered[square] += shared;
                });
            });
        size_t coveredSquares = 0;
        for (const size_t square : touched) {
            if (covered[square] == _damage.SquareArea(square)) {
                _covers[square] = first[square];
                ++coveredSquares;
            }
            covered[square] = 0;
            first[square] = -1;
        }
        if (coveredSquares == _covers.size() && !_covers.empty())
            _coveringStroke = static_cast<int>(stroke);
        touched.clear();
        begin = end;
    }
}

void FrameChanges::MarkChanges(const std::vector<Blit>& last, const std::vector<Blit>& now) {
    // Most frames add, drop or change a few blits in a long list that is otherwise the same, so each mismatch looks a
    // little way ahead in both lists for the blit that the other has.
    const auto find = [](const std::vector<Blit>& blits, size_t from, std::uint64_t key) {
        const size_t end = std::min(blits.size(), from + LOOK_AHEAD);
        for (size_t i = from; i < end; ++i)
            if (blits[i].Key == key)
                return i - from;
        return LOOK_AHEAD;
    };
    std::vector<int> matches(now.size(), -1); ///< Of each blit now, the one of the last frame that it matches.
    std::vector<size_t> dropped;
    std::vector<size_t> added;
    size_t old = 0;
    size_t next = 0;
    while (old < last.size() && next < now.size()) {
        if (last[old].Key == now[next].Key) {
            CheckInvariant("blits with the same key change the same pixels alike",
                           [&] { return LaysAlike(last[old], now[next]); });
            matches[next++] = static_cast<int>(old++);
            continue;
        }
        const size_t ahead = find(now, next, last[old].Key);
        const size_t behind = find(last, old, now[next].Key);
        if (ahead == LOOK_AHEAD && behind == LOOK_AHEAD) {
            dropped.push_back(old++);
            added.push_back(next++);
        } else if (ahead <= behind) {
            for (const size_t end = next + ahead; next < end;)
                added.push_back(next++);
        } else {
            for (const size_t end = old + behind; old < end;)
                dropped.push_back(old++);
        }
    }
    for (; old < last.size(); ++old)
        dropped.push_back(old);
    for (; next < now.size(); ++next)
        added.push_back(next);

    // What changes under a cover that both frames share is not seen: a blit before the cover of a square, in its own
    // frame, lies under it there.
    const bool hasCovers = _lastCovers.size() == _covers.size();
    const auto isHidden = [&](size_t square, size_t blit, const std::vector<int>& covers) {
        const int cover = _covers[square];
        return hasCovers && cover >= 0 && matches[static_cast<size_t>(cover)] == _lastCovers[square] &&
               static_cast<int>(blit) < covers[square];
    };
    for (const size_t blit : dropped)
        ForChangedSquares(_damage, last[blit], [&](size_t square) {
            if (!isHidden(square, blit, _lastCovers))
                _damage.MarkSquare(square);
        });
    for (const size_t blit : added)
        ForChangedSquares(_damage, now[blit], [&](size_t square) {
            if (!isHidden(square, blit, _covers))
                _damage.MarkSquare(square);
        });
}

} // namespace vantrel
