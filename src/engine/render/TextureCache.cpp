#include "engine/render/TextureCache.h"

#include "engine/core/Invariant.h"
#include "engine/render/compositor/Ink.h"

#include <SDL.h>
#include <boost/unordered/unordered_flat_map.hpp>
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

struct TextureCache::Index : boost::unordered_flat_map<std::uint64_t, std::list<Entry>::iterator> {};

TextureCache::TextureCache(SDL_Renderer* renderer, TextureMaker make)
    : _renderer(renderer), _keepsPixels(IsSoftware(renderer)),
      _make(make ? std::move(make) : TextureMaker(SDL_CreateTexture)), _byKey(std::make_unique<Index>()) {}

TextureCache::~TextureCache() = default;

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
    if (source && _agesPages)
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
    _byKey->clear();
    _entries.clear();
    _bytes = 0;
}

namespace {

/// Of a picture whose edges are soft or cut away, the parts that hide what lies under them, in blocks of a few pixels
/// that are wholly opaque: from each block that no part holds yet, as far right as they go, and then down for as
/// long as the rows below have opaque blocks that no part holds all along.
std::vector<PixelRect> FindOpaqueParts(const Bitmap& picture) {
    constexpr int BLOCK = 8;
    const int columns = (picture.Width + BLOCK - 1) / BLOCK;
    const int rows = (picture.Height + BLOCK - 1) / BLOCK;
    // Of each block, by rows: whether it is opaque and held by no part yet.
    std::vector<bool> isFree(static_cast<size_t>(columns) * rows);
    const auto block = [&](int column, int row) { return isFree[static_cast<size_t>(row) * columns + column]; };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            bool isOpaque = true;
            for (int y = row * BLOCK; y < std::min((row + 1) * BLOCK, picture.Height) && isOpaque; ++y)
                for (int x = column * BLOCK; x < std::min((column + 1) * BLOCK, picture.Width); ++x)
                    if (picture.At(x, y).A != 255) {
                        isOpaque = false;
                        break;
                    }
            isFree[static_cast<size_t>(row) * columns + column] = isOpaque;
        }
    std::vector<PixelRect> parts;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!block(column, row))
                continue;
            int right = column;
            while (right < columns && block(right, row))
                ++right;
            int bottom = row + 1;
            const auto isRowFree = [&](int below) {
                for (int x = column; x < right; ++x)
                    if (!block(x, below))
                        return false;
                return true;
            };
            while (bottom < rows && isRowFree(bottom))
                ++bottom;
            for (int y = row; y < bottom; ++y)
                std::fill(isFree.begin() + static_cast<ptrdiff_t>(y) * columns + column,
                          isFree.begin() + static_cast<ptrdiff_t>(y) * columns + right, false);
            const PixelRect part{column * BLOCK, row * BLOCK, std::min(right * BLOCK, picture.Width) - column * BLOCK,
                                 std::min(bottom * BLOCK, picture.Height) - row * BLOCK};
            // A thin part that reaches across the picture may join those of the pieces beside it.
            const auto isWide = [](int length, int whole) {
                return length >= TextureCache::LEAST_OPAQUE_SIDE || length == whole;
            };
            if (isWide(part.Width, picture.Width) && isWide(part.Height, picture.Height))
                parts.push_back(part);
        }
    CheckInvariant("a picture's opaque parts are opaque and do not overlap", [&] {
        std::vector<bool> isHeld(picture.Pixels.size());
        for (const PixelRect& part : parts)
            for (int y = part.Y; y < part.Y + part.Height; ++y)
                for (int x = part.X; x < part.X + part.Width; ++x) {
                    const size_t at = static_cast<size_t>(y) * picture.Width + x;
                    if (isHeld[at] || picture.Pixels[at].A != 255)
                        return false;
                    isHeld[at] = true;
                }
        return true;
    });
    return parts;
}

} // namespace

const TextureCache::Texture* TextureCache::Find(std::uint64_t key) {
    const auto found = _byKey->find(key);
    if (found == _byKey->end())
        return nullptr;
    found->second->LastFrame = _frame;
    return &found->second->Texture;
}

TextureCache::Examined::Examined(Bitmap picture)
    : Picture(std::move(picture)), OpaqueParts(FindOpaqueParts(Picture)),
      // Its parts are opaque, and all of an opaque one is one part.
      IsOpaque(Picture.Pixels.empty() ||
               (OpaqueParts.size() == 1 && OpaqueParts[0] == PixelRect{0, 0, Picture.Width, Picture.Height})),
      IsClear(std::ranges::all_of(Picture.Pixels, [](Pixel pixel) { return pixel.A == 0; })) {}

const TextureCache::Texture& TextureCache::Add(std::uint64_t key, const Sprite& source, Examined examined,
                                               PictureUse use) {
    Ages(source);
    Bitmap& picture = examined.Picture;
    Texture texture{.Width = picture.Width,
                    .Height = picture.Height,
                    .IsOpaque = examined.IsOpaque,
                    .OpaqueParts = std::move(examined.OpaqueParts)};
    const size_t bytes = examined.IsClear ? 0 : picture.Pixels.size() * sizeof(Pixel);
    if (bytes > 0 && _keepsPixels) {
        // Only what is laid asks where its picture has ink, and most of what a frame makes, its numbers, is copied.
        if (use == PictureUse::Laid)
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
    _byKey->emplace(key, _entries.begin());
    return _entries.front().Texture;
}

std::list<TextureCache::Entry>::iterator TextureCache::Drop(std::list<Entry>::iterator entry) {
    _bytes -= entry->Bytes;
    _byKey->erase(entry->Key);
    return _entries.erase(entry);
}

} // namespace vantrel
