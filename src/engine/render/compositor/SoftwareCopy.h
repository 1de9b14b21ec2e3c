#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/render/compositor/Registers.h"

// How the compositor copies a picture kept as pixels, in its own code rather than the renderer's, which blends a
// translucent copy several times slower.
namespace vantrel {

/// Copies a part of a picture pixel for pixel into as many rows of pixels, from `first` on, `stride` pixels apart.
/// Each is tinted and then, unless it replaces what is there, laid over it as a turned picture is, in those
/// `registers` where the processor has them.
void CopyPixels(const Bitmap& picture, const PixelRect& part, Color tint, Pixel* first, int stride, bool replaces,
                Registers registers);

} // namespace vantrel
