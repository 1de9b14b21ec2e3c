/*
 * Reads PNG files into BGRA pixel arrays through libpng, writes them back through SDL_image, and
 * hands out bounds-checked views into those arrays. A failure either way ends in an Error that
 * carries the path and the library's reason.
 */
#include "engine/assets/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <memory>

namespace vantrel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
    // Read straight into the bitmap's order: through a surface, a page took a third again as long, and three copies.
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0) {
        image.format = PNG_FORMAT_BGRA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr) != 0)
            return bitmap;
    }
    // Reached when either the header or the pixel data fails to read.
    const std::string reason = image.message;
    png_image_free(&image);
    throw Error(fmt::format("Cannot read the picture {}: {}", path, reason));
}

PixelView Bitmap::View(const PixelRect& area) const {
    const bool liesWithin =
        !area.IsEmpty() && area.X >= 0 && area.Y >= 0 && area.X + area.Width <= Width && area.Y + area.Height <= Height;
    // The stride stays the whole picture's width: in one 100 pixels wide, an area at (5, 2) starts
    // at index 205 and its next row at 305.
    return liesWithin ? PixelView{&At(area.X, area.Y), area.Width, area.Height, Width} : PixelView{};
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixels, so freeing it leaves the bitmap intact.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                             Width * 4, SDL_PIXELFORMAT_BGRA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(fmt::format("Cannot write the picture {}: {}", path, SDL_GetError()));
}

} // namespace vantrel
