#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/render/compositor/Registers.h"

#include <cstdint>

// How the compositor turns and scales a picture kept as pixels, in its own code rather than the renderer's.
namespace vantrel {

class Ink;

/// The size of an area of pixels and the distance from one of its rows to the next.
struct PixelArea {
    int Width = 0;
    int Height = 0;
    int Stride = 0;
};

/// Lays a picture into an area of pixels, which it covers whole: where the picture does not reach, it is
/// transparent. `toArea` maps the picture's pixels, y down, to the area's; the picture is sampled between pixels and
/// tinted, and should have a soft edge. Only the part of the area within `part` is written, from `first` on with the
/// area's stride, and each of its pixels comes out as when all of the area is. Laid `isOver` what the area holds, it is
/// blended as a renderer blends a translucent copy, and leaves the area as it was where it does not reach; the
/// picture's ink, if given, lets a picture of one colour be laid quicker, to the same pixels. It is laid in those
/// `registers` where the processor has them, to the same pixels too.
void DrawTransformed(const Bitmap& picture, const Transform& toArea, Color tint, Pixel* first, PixelArea area,
                     const PixelRect& part, Registers registers, bool isOver = false, const Ink* ink = nullptr);

/// Of a picture of one colour (`Ink::Colour`), the tinted alphas by which `DrawTransformed` lays it over the pixels of
/// an area, a byte a pixel, within `part` from `first` on with the area's stride. They are written only where the
/// picture's ink may reach, and the others left as they are; of any other picture, none are.
void SampleAlphas(const Bitmap& picture, const Ink& ink, const Transform& toArea, Color tint, std::uint8_t* first,
                  PixelArea area, const PixelRect& part, Registers registers);

} // namespace vantrel
