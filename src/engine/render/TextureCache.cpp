#include "engine/render/TextureCache.h"

#include "engine/render/compositor/Ink.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantrel {
namespace {

/// Frames between the searches for those that have been unused for too long.
constexpr std::int64_t SWEEP_FRAMES = 30;
constexpr size_t MAX_TEXTURES = 4000;

/// A page is megabytes in one piece, which the allocator would otherwise keep for itself.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TextureMaker make)
    : _renderer(renderer), _keepsPixels(IsSoftware(renderer)),
      _make(make ? std::move(make) : TextureMaker(SDL_CreateTexture)) {}

std::shared_ptr<SDL_Texture> TextureCache::MakeHandle(std::uint32_t format, int access, int width, int height) const {
    SDL_Texture* handle = _make(_renderer, format, access, width, height);
    if (!handle)
        throw Error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    return {handle, SDL_DestroyTexture};
}

bool TextureCache::Entry::IsStale(std::int64_t frame) const {
    const std::int64_t inUse = LastFrame - FirstFrame + 1;
    return frame - LastFrame >= std::clamp(inUse, LEAST_IDLE_FRAMES, MOST_IDLE_FRAMES);
}

void TextureCache::Ages(const Sprite& source) {
    if (source)
        _pages.insert_or_assign(source.Data()->Page.Get(), source.Data()->Page.Pointer());
}

void TextureCache::EndFrame() {
    if (_bytes > BUDGET_BYTES || _entries.size() > MAX_TEXTURES) {
        // Those unused for longest go first. What this frame drew stays even over the budget, or every frame would
        // make it again.
        std::vector<std::list<Entry>::iterator> unused;
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
            if (entry->LastFrame < _frame)
                unused.push_back(entry);
        std::ranges::stable_sort(unused, {}, [](const auto& entry) { return entry->LastFrame; });
        for (auto entry = unused.begin();
             entry != unused.end() && (_bytes > BUDGET_BYTES || _entries.size() > MAX_TEXTURES); ++entry)
            Drop(*entry);
    }
    if (_frame % SWEEP_FRAMES == 0)
        for (auto entry = _entries.begin(); entry != _entries.end();)
            entry = entry->IsStale(_frame) ? Drop(entry) : std::next(entry);
    size_t released = 0;
    std::erase_if(_pages, [&](const auto& entry) {
        const std::shared_ptr<SpritePage> page = entry.second.lock();
        released += page ? page->Age() : 0;
        return !page || !page->IsDecoded();
    });
    if (released > 0)
        ReturnFreedMemory();
    ++_frame;
}

void TextureCache::Clear() {
    _byKey.clear();
    _entries.clear();
    _bytes = 0;
}

namespace {

/// Of a picture whose edges are soft or cut away, the middle that hides what lies under it.
PixelRect FindOpaqueBlock(const Bitmap& picture) {
    std::vector<bool> opaqueRows(static_cast<size_t>(picture.Height), true);
    std::vector<bool> opaqueColumns(static_cast<size_t>(picture.Width), true);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (picture.At(x, y).A != 255)
                opaqueRows[static_cast<size_t>(y)] = opaqueColumns[static_cast<size_t>(x)] = false;
    const auto longestRun = [](const std::vector<bool>& opaque) {
        std::pair<int, int> longest{0, 0}; // From and length.
        for (int from = 0, at = 0; at <= static_cast<int>(opaque.size()); ++at) {
            if (at < static_cast<int>(opaque.size()) && opaque[static_cast<size_t>(at)])
                continue;
            if (at - from > longest.second)
                longest = {from, at - from};
            from = at + 1;
        }
        return longest;
    };
    const auto [top, rows] = longestRun(opaqueRows);
    const auto [left, columns] = longestRun(opaqueColumns);
    if (rows * picture.Width >= columns * picture.Height)
        return {0, top, rows > 0 ? picture.Width : 0, rows};
    return {left, 0, columns, picture.Height};
}

} // namespace

const TextureCache::Texture* TextureCache::Find(std::uint64_t key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end())
        return nullptr;
    found->second->LastFrame = _frame;
    return &found->second->Texture;
}

TextureCache::Examined::Examined(Bitmap picture)
    : Picture(std::move(picture)),
      IsOpaque(std::ranges::all_of(Picture.Pixels, [](Pixel pixel) { return pixel.A == 255; })),
      IsClear(std::ranges::all_of(Picture.Pixels, [](Pixel pixel) { return pixel.A == 0; })),
      OpaqueBlock(FindOpaqueBlock(Picture)) {}

const TextureCache::Texture& TextureCache::Add(std::uint64_t key, const Sprite& source, Examined examined) {
    Ages(source);
    Bitmap& picture = examined.Picture;
    Texture texture{.Width = picture.Width,
                    .Height = picture.Height,
                    .IsOpaque = examined.IsOpaque,
                    .OpaqueBlock = examined.OpaqueBlock};
    const size_t bytes = examined.IsClear ? 0 : picture.Pixels.size() * sizeof(Pixel);
    if (bytes > 0 && _keepsPixels) {
        texture.Ink = std::make_shared<const Ink>(picture);
        texture.Pixels = std::move(picture);
    } else if (bytes > 0) {
        // Without an alpha channel, an opaque texture fades several times quicker in software.
        const Uint32 format = texture.IsOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGRA32;
        texture.Handle = MakeHandle(format, SDL_TEXTUREACCESS_STATIC, picture.Width, picture.Height);
        SDL_UpdateTexture(texture.Handle.get(), nullptr, picture.Pixels.data(), picture.Width * 4);
        SDL_SetTextureScaleMode(texture.Handle.get(), SDL_ScaleModeLinear);
    }
    _bytes += bytes;
    _entries.push_front({key, std::move(texture), source.Data().Pointer(), bytes, _frame, _frame});
    _byKey.emplace(key, _entries.begin());
    return _entries.front().Texture;
}

std::list<TextureCache::Entry>::iterator TextureCache::Drop(std::list<Entry>::iterator entry) {
    _bytes -= entry->Bytes;
    _byKey.erase(entry->Key);
    return _entries.erase(entry);
}

} // namespace vantrel
