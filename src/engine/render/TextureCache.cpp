#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantrel {
namespace {

constexpr std::int64_t IDLE_FRAMES = 1800;
constexpr size_t MAX_TEXTURES = 4000;

/// A page is megabytes in one piece, which the allocator would otherwise keep for itself.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void TextureCache::EndFrame() {
    // What this frame drew stays even over the budget, or every frame would make it again.
    while (!_entries.empty() && _entries.back().LastFrame < _frame) {
        const Entry& oldest = _entries.back();
        if (_bytes <= BUDGET_BYTES && _entries.size() <= MAX_TEXTURES && _frame - oldest.LastFrame < IDLE_FRAMES)
            break;
        _bytes -= oldest.Bytes;
        _byKey.erase(oldest.Key);
        _entries.pop_back();
    }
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

const TextureCache::Texture* TextureCache::Find(std::uint64_t key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end())
        return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    found->second->LastFrame = _frame;
    return &found->second->Texture;
}

const TextureCache::Texture& TextureCache::Add(std::uint64_t key, const Sprite& source, const Bitmap& picture) {
    if (source)
        _pages.insert_or_assign(source.Data()->Page.Get(), source.Data()->Page.Pointer());
    const auto hasAlpha = [&](int alpha) {
        return std::ranges::all_of(picture.Pixels, [=](Pixel pixel) { return pixel.A == alpha; });
    };
    Texture texture{nullptr, picture.Width, picture.Height, hasAlpha(255)};
    if (!hasAlpha(0)) {
        SDL_Texture* handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                                picture.Width, picture.Height);
        if (!handle)
            throw Error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
        texture.Handle.reset(handle, SDL_DestroyTexture);
        SDL_UpdateTexture(handle, nullptr, picture.Pixels.data(), picture.Width * 4);
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    }
    const size_t bytes = texture.Handle ? picture.Pixels.size() * sizeof(Pixel) : 0;
    _bytes += bytes;
    _entries.push_front({key, std::move(texture), source.Data().Pointer(), bytes, _frame});
    _byKey.emplace(key, _entries.begin());
    return _entries.front().Texture;
}

} // namespace vantrel
