#include "engine/assets/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace vantrel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface surface(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_BGRA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface)
        throw Error(fmt::format("Cannot read the picture {}: {}", path, SDL_GetError()));
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.Pixels.data(), bitmap.Width * 4);
    return bitmap;
}

PixelView Bitmap::View(const PixelRect& area) const {
    const bool liesWithin =
        !area.IsEmpty() && area.X >= 0 && area.Y >= 0 && area.X + area.Width <= Width && area.Y + area.Height <= Height;
    return liesWithin ? PixelView{&At(area.X, area.Y), area.Width, area.Height, Width} : PixelView{};
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                             Width * 4, SDL_PIXELFORMAT_BGRA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(fmt::format("Cannot write the picture {}: {}", path, SDL_GetError()));
}

} // namespace vantrel
