/*
 * Carries planned blits out by one of two routes: SDL render calls, which may wait in the
 * renderer's queue, or direct writes into the pixels of a software target. BeginFrame must come
 * first in each frame, since it looks the target up anew, and that choice decides the route in
 * Clear, Prefetch, IsStraight and the Lay methods. Every direct write flushes the queue
 * beforehand, so that pixels change in the order in which the blits were asked. Without a target,
 * pictures kept as pixels pass through one shared streaming texture, which grows as needed and is
 * overwritten at each use.
 */
#include "engine/render/compositor/Blitter.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Pictures.h"
#include "engine/render/compositor/SoftwareCopy.h"
#include "engine/render/compositor/SoftwareStretch.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

// The tint and blend mode stay with an SDL texture between draws, and blits may share one, so they
// are set anew before each draw. An opaque texture under a tint of full alpha replaces what lies
// below, which gives the same pixels as blending would.
void Prepare(const TextureCache::Texture& texture, Color color) {
    const Pixel tint = ToPixel(color);
    SDL_SetTextureColorMod(texture.Handle.get(), tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture.Handle.get(), tint.A);
    SDL_SetTextureBlendMode(texture.Handle.get(),
                            texture.IsOpaque && tint.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Without a mode, an opaque colour replaces and any other blends. Clear passes its own mode, since
// a background of alpha 0 would change nothing if it were blended.
void FillRect(SDL_Renderer* renderer, const PixelRect& area, Pixel color,
              std::optional<SDL_BlendMode> mode = std::nullopt) {
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawBlendMode(renderer, mode.value_or(color.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND));
    SDL_SetRenderDrawColor(renderer, color.R, color.G, color.B, color.A);
    SDL_RenderFillRect(renderer, &rect);
}

} // namespace

Blitter::Blitter(SDL_Renderer* renderer, SDL_Surface* target, const TextureCache& textures, Registers registers)
    : _renderer(renderer), _ownTarget(target), _textures(textures), _registers(registers) {
    // Zeroed first, so that if SDL cannot describe the renderer the flags read as 0 and it counts
    // as not software.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PixelRect Blitter::Output() const {
    PixelRect output;
    SDL_GetRendererOutputSize(_renderer, &output.Width, &output.Height);
    return output;
}

// The new frame number turns all quarters made before into spares. Forgetting the clip makes the
// first one of the frame go to SDL even if it equals the last frame's.
void Blitter::BeginFrame() {
    ++_frame;
    _appliedClip = {};
    _target = FindTarget();
}

void Blitter::Prefetch(const PixelRect& within) const {
    if (!_target || within.IsEmpty())
        return;
    // The pitch counts bytes, so the sum is done in bytes: at 4 bytes a pixel and a pitch of 5120,
    // X 10 and Y 2 give 10280.
    const auto* first = static_cast<const std::byte*>(_target->pixels) +
                        static_cast<ptrdiff_t>(within.Y) * _target->pitch +
                        static_cast<ptrdiff_t>(within.X) * static_cast<ptrdiff_t>(sizeof(Pixel));
    PrefetchRows(first, static_cast<size_t>(within.Width) * sizeof(Pixel), within.Height, _target->pitch);
}

void Blitter::Clear(const PixelRect& within, Pixel background) {
    if (_target)
        return FillTarget(within, background);
    ApplyClip(within);
    FillRect(_renderer, within, background, SDL_BLENDMODE_NONE);
}

void Blitter::Execute(const Blit& blit, const PixelRect& within) {
    const PixelRect clip = Intersection(blit.Reach, within);
    const bool isStraight = IsStraight(blit);
    // What goes straight into the target is cut to the clip as it goes.
    if (!isStraight)
        ApplyClip(clip);
    switch (blit.Kind) {
    case Blit::Kind::Fill:
        return isStraight ? FillTarget(clip, ToPixel(blit.Color)) : FillRect(_renderer, clip, ToPixel(blit.Color));
    case Blit::Kind::SoftwareStretch: return LaySoftwareStretch(blit, within);
    case Blit::Kind::Copy: {
        // A texture kept as pixels has no handle to give to SDL, so this must be settled before
        // Prepare.
        if (!blit.Texture->Pixels.Pixels.empty())
            return LayCopy(blit, clip);
        Prepare(*blit.Texture, blit.Color);
        const SDL_Rect source = ToSdl(blit.Source);
        // The whole part is asked for at its full size; the clip applied above cuts it to the
        // rectangle being drawn.
        const SDL_Rect target{blit.X, blit.Y, source.w, source.h};
        SDL_RenderCopy(_renderer, blit.Texture->Handle.get(), &source, &target);
        return;
    }
    case Blit::Kind::Stretch: {
        Prepare(*blit.Texture, blit.Color);
        const SDL_FRect target{blit.Target.Min.X, blit.Target.Min.Y, blit.Target.Size.X, blit.Target.Size.Y};
        SDL_RenderCopyExF(_renderer, blit.Texture->Handle.get(), nullptr, &target, blit.Degrees, nullptr,
                          static_cast<SDL_RendererFlip>(blit.Flip));
        return;
    }
    }
}

void Blitter::EndFrame() {
    SDL_RenderFlush(_renderer);
}

bool Blitter::IsStraight(const Blit& blit) const {
    if (!_target)
        return false;
    switch (blit.Kind) {
    // FillTarget overwrites without blending, so a translucent fill has to go through the
    // renderer.
    case Blit::Kind::Fill: return ToPixel(blit.Color).A == 255;
    case Blit::Kind::SoftwareStretch: return true;
    case Blit::Kind::Copy: return !blit.Texture->Pixels.Pixels.empty();
    case Blit::Kind::Stretch: return false;
    }
    return false;
}

void Blitter::FillTarget(const PixelRect& area, Pixel color) {
    // Once what was asked before is drawn, and mapped to the target's format as the renderer maps a colour. The
    // renderer sets the target's clip again before it draws.
    SDL_RenderFlush(_renderer);
    const SDL_Rect rect = ToSdl(area);
    // SDL_FillRect cuts to the surface's own clip, which earlier drawing by the renderer may have
    // left smaller than this area.
    SDL_SetClipRect(_target, nullptr);
    SDL_FillRect(_target, &rect, SDL_MapRGBA(_target->format, color.R, color.G, color.B, color.A));
}

void Blitter::LaySoftwareStretch(const Blit& blit, const PixelRect& within) {
    // The picture is laid as over all of its area, so that each pixel comes out as in a frame that draws everything.
    const PixelRect& area = blit.Reach;
    const PixelRect part = Intersection(area, within);
    if (_target) {
        // Straight over what is drawn, once what was asked before is.
        SDL_RenderFlush(_renderer);
        const int stride = _target->pitch / static_cast<int>(sizeof(Pixel));
        Pixel* pixels = static_cast<Pixel*>(_target->pixels) + static_cast<ptrdiff_t>(part.Y) * stride + part.X;
        // Quarters need the picture's ink as well as a transform that suits them; anything else is
        // laid by the general code below. Either way the pointer is to the part's top left corner,
        // not the target's.
        if (blit.Ink && TurnedQuarters::Fits(*blit.Picture, *blit.Ink, blit.ToPixels))
            return QuartersOf(blit).Lay(pixels, {_target->w, _target->h, stride}, part, _registers);
        DrawTransformed(*blit.Picture, blit.ToPixels, blit.Color, pixels, {_target->w, _target->h, stride}, part,
                        _registers, true, blit.Ink.get());
        return;
    }
    const SDL_Rect locked{0, 0, part.Width, part.Height};
    const auto [pixels, stride] = LockStreamed(part.Width, part.Height);
    // Moves the origin to the area's corner, as the texture holds no more than the part. With an
    // area at X 100 and a part at X 130, the part is laid as starting at 30 within the area.
    const Transform toArea =
        Transform{.Origin = {static_cast<float>(-area.X), static_cast<float>(-area.Y)}} * blit.ToPixels;
    DrawTransformed(*blit.Picture, toArea, blit.Color, pixels, {area.Width, area.Height, stride},
                    {part.X - area.X, part.Y - area.Y, part.Width, part.Height}, _registers);
    SDL_UnlockTexture(_stretched.Handle.get());
    // The tint already went into the pixels above, so it is not given again here; LayCopy does the
    // reverse.
    Prepare(_stretched, {});
    const SDL_Rect target = ToSdl(part);
    SDL_RenderCopy(_renderer, _stretched.Handle.get(), &locked, &target);
}

// The reference points into a vector that a later call may enlarge, so it is good only until then;
// the caller lays from it at once.
const TurnedQuarters& Blitter::QuartersOf(const Blit& blit) {
    // The same key lays the same pixels, so a blit's quarters serve all of the rectangles that it is laid in.
    const auto isOf = [&](const Quarters& quarters) { return quarters.Key == blit.Key && quarters.Frame == _frame; };
    if (const auto made = std::ranges::find_if(_quarters, isOf); made != _quarters.end())
        return made->Laid;
    // Reusing an entry of an earlier frame keeps the vector no longer than the most quarters that
    // one frame has needed.
    auto spare = std::ranges::find_if(_quarters, [&](const Quarters& quarters) { return quarters.Frame != _frame; });
    if (spare == _quarters.end())
        spare = _quarters.emplace(_quarters.end());
    spare->Laid.Make(*blit.Picture, *blit.Ink, blit.ToPixels, blit.Color, _registers);
    // Marked only once made: if Make throws, the entry does not pass for this blit's.
    spare->Key = blit.Key;
    spare->Frame = _frame;
    return spare->Laid;
}

void Blitter::LayCopy(const Blit& blit, const PixelRect& clip) {
    const Bitmap& picture = blit.Texture->Pixels;
    // Shifts the source by as much as the clip cuts off. With a source at X 10 drawn at X 200 and
    // a clip from X 230, copying starts at X 40.
    const PixelRect source{blit.Source.X + clip.X - blit.X, blit.Source.Y + clip.Y - blit.Y, clip.Width, clip.Height};
    if (_target) {
        // Straight over what is drawn, once what was asked before is.
        SDL_RenderFlush(_renderer);
        const int stride = _target->pitch / static_cast<int>(sizeof(Pixel));
        Pixel* pixels = static_cast<Pixel*>(_target->pixels) + static_cast<ptrdiff_t>(clip.Y) * stride + clip.X;
        const bool replaces = blit.Texture->IsOpaque && ToPixel(blit.Color).A == 255;
        CopyPixels(picture, source, blit.Color, pixels, stride, replaces, _registers);
        return;
    }
    const SDL_Rect locked{0, 0, clip.Width, clip.Height};
    const auto [pixels, stride] = LockStreamed(clip.Width, clip.Height);
    // Copied untinted and replacing, so that nothing of the texture's earlier use shows through;
    // the renderer then tints and blends.
    CopyPixels(picture, source, {}, pixels, stride, true, _registers);
    SDL_UnlockTexture(_stretched.Handle.get());
    Prepare(_stretched, blit.Color);
    const SDL_Rect target = ToSdl(clip);
    SDL_RenderCopy(_renderer, _stretched.Handle.get(), &locked, &target);
}

std::pair<Pixel*, int> Blitter::LockStreamed(int width, int height) {
    // Each side grows by itself and never shrinks: after 300 by 50, a request for 100 by 200 makes
    // it 300 by 200. IsOpaque stays false, so Prepare always blends it.
    if (width > _stretched.Width || height > _stretched.Height) {
        const int widest = std::max(width, _stretched.Width);
        const int highest = std::max(height, _stretched.Height);
        _stretched = {.Handle =
                          _textures.MakeHandle(SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, widest, highest),
                      .Width = widest,
                      .Height = highest};
    }
    const SDL_Rect locked{0, 0, width, height};
    void* pixels = nullptr;
    int pitch = 0;
    // What a locked area held before is not to be relied on, so callers must write all of its
    // pixels before they unlock it.
    if (SDL_LockTexture(_stretched.Handle.get(), &locked, &pixels, &pitch) != 0)
        throw Error(fmt::format("Cannot draw into a texture: {}", SDL_GetError()));
    return {static_cast<Pixel*>(pixels), pitch / static_cast<int>(sizeof(Pixel))};
}

void Blitter::ApplyClip(const PixelRect& clip) {
    const SDL_Rect rect = ToSdl(clip);
    // The exchange records the new clip and compares the old one with it, so a run of blits under
    // the same clip makes one SDL call.
    if (std::exchange(_appliedClip, clip) != clip)
        SDL_RenderSetClipRect(_renderer, &rect);
}

SDL_Surface* Blitter::FindTarget() const {
    if (!_isSoftware)
        return nullptr;
    SDL_Window* window = _ownTarget ? nullptr : SDL_RenderGetWindow(_renderer);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : _ownTarget;
    // A surface that must be locked gives no lasting pointer to its pixels, and the formats below
    // have the byte order of a picture only on little-endian machines.
    if (!target || SDL_MUSTLOCK(target) || SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return nullptr;
    // Its bytes are blue, green, red and alpha, or nothing, as a picture's are.
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? target : nullptr;
}

} // namespace vantrel
