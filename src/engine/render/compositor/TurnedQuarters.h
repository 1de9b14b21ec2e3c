#pragma once

#include "engine/render/compositor/SoftwareStretch.h"

#include <cstdint>
#include <vector>

namespace vantrel {

/// Lays a picture of one colour that is its own quarter turn (`Ink::IsOwnQuarterTurn`), such as rays, turned and
/// evenly scaled about a corner of the output's pixels: the alphas of the top left quarter of its box are made once,
/// and each of the other quarters takes them turned, so that only a quarter of the picture is sampled at each turn.
/// Each pixel comes out as the one a quarter turn away would be laid, which may differ by a level of alpha from what
/// `DrawTransformed` makes of it, since a sample is rounded as it mixes across before down.
class TurnedQuarters {
public:
    /// The least change to `toPixels`, from the picture's pixels to the output's, that lays the picture so, moving its
    /// middle onto the nearest corner of the output's pixels; for a picture that can't be laid so, `toPixels` itself.
    static Transform Snapped(const Bitmap& picture, const Ink& ink, const Transform& toPixels);
    /// Whether the picture, with that ink, is laid so by `toPixels`, as it is once snapped.
    static bool Fits(const Bitmap& picture, const Ink& ink, const Transform& toPixels);

    /// Makes the alphas of the quarter of the picture laid by `toPixels`, which it fits, and tinted, in those
    /// `registers` where the processor has them.
    void Make(const Bitmap& picture, const Ink& ink, const Transform& toPixels, Color tint, Registers registers);
    /// Lays the picture over what the output holds within `part`, from `first` on with the output's stride, as
    /// `DrawTransformed` lays it over what is there.
    void Lay(Pixel* first, PixelArea output, const PixelRect& part, Registers registers) const;

private:
    /// Lays the pixels of a row from `from` up to `to` by the alphas of `alphas` from `at` on, or, `isBackwards`, down,
    /// sixteen at a time where it `isWide`.
    void LayRow(Pixel* row, int from, int to, const std::uint8_t* alphas, int at, bool isBackwards, bool isWide) const;

    int _middleX = 0; ///< The corner of the output's pixels about which the quarters turn.
    int _middleY = 0;
    int _half = 0;                      ///< Pixels on a side of a quarter.
    std::uint32_t _colour = 0;          ///< Tinted and opaque.
    std::vector<std::uint8_t> _alphas;  ///< Of the top left quarter, row by row.
    std::vector<std::uint8_t> _columns; ///< The same, column by column.
};

} // namespace vantrel
