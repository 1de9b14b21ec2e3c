#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace vantrel {

class Ink;

/// Makes a texture of a renderer as `SDL_CreateTexture` does: null, with SDL's error set, when it cannot. Tests put one
/// in its place that fails.
using TextureMaker =
    std::function<SDL_Texture*(SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height)>;

/// How software draws a picture: copied pixel for pixel, or laid turned or scaled.
enum class PictureUse { Copied, Laid };

/// A renderer's textures. Those unused for longest go when memory runs over the budget, and each goes once it has been
/// unused for as long as it was in use, within bounds: a number that changed is not shown again, and a label that has
/// been on the screen for minutes will likely return. It also ages the sprite pages that it has read.
class TextureCache {
public:
    static constexpr size_t BUDGET_BYTES = size_t{96} << 20;
    /// The least and the most frames that an unused texture is kept. The least outlasts the pause in a looping motion.
    static constexpr std::int64_t LEAST_IDLE_FRAMES = 180;
    static constexpr std::int64_t MOST_IDLE_FRAMES = 1800;
    /// Pixels on each side of the least opaque part that is known, unless it reaches across its picture: one that hides
    /// less than a square of the output that is drawn again is not worth the reckoning in each frame.
    static constexpr int LEAST_OPAQUE_SIDE = 32;

    struct Texture {
        std::shared_ptr<SDL_Texture> Handle; ///< Null for a picture that is all transparent, or that is kept as pixels.
        Bitmap Pixels;                       ///< Only for one kept as pixels, as a software renderer's all are.
        /// Of one kept as pixels that is laid turned or scaled, which a blit may hold beyond the texture.
        std::shared_ptr<const vantrel::Ink> Ink;
        int Width = 0;
        int Height = 0;
        bool IsOpaque = false;
        /// Rectangles of it that are wholly opaque and do not overlap, in blocks of a few pixels and none narrower than
        /// `LEAST_OPAQUE_SIDE` that does not reach across it; all of it where it is opaque.
        std::vector<PixelRect> OpaqueParts;
    };

    /// A picture, with what a texture made of it needs to know of its pixels. Any thread can work it out.
    struct Examined {
        explicit Examined(Bitmap picture);

        Bitmap Picture;
        std::vector<PixelRect> OpaqueParts;
        bool IsOpaque;
        bool IsClear; ///< All transparent, and so kept as nothing.
    };

    /// Without a maker, SDL makes the textures. A software renderer's pictures are kept as pixels, which the compositor
    /// lays itself.
    explicit TextureCache(SDL_Renderer* renderer, TextureMaker make = {});
    ~TextureCache();

    /// The texture with that key, made if need be. A key may rest on the address of the sprite given with it, and
    /// `make` may read only that sprite's page.
    template <class Make>
    const Texture& Get(std::uint64_t key, const Sprite& source, Make make) {
        const Texture* texture = Find(key);
        return texture ? *texture : Add(key, source, Examined(make()), PictureUse::Copied);
    }
    /// The texture with that key, if it is kept; from now on it counts as used in this frame.
    const Texture* Find(std::uint64_t key);
    /// Keeps a picture that was made for that key as `Get` would. One that is laid turned or scaled, rather than
    /// copied, is kept with its ink.
    const Texture& Add(std::uint64_t key, const Sprite& source, Examined picture, PictureUse use);

    /// A texture of the renderer's that nothing keeps, made as the cache makes its own; throws when it cannot be had.
    std::shared_ptr<SDL_Texture> MakeHandle(std::uint32_t format, int access, int width, int height) const;

    /// From now on it ages the sprite's page, as it does those that it has read.
    void Ages(const Sprite& source);
    /// Leaves the pages that it reads to be aged by the caches that draw the frames that they are read in: for one
    /// that draws a picture for another's frame, which holds pixels of those pages until it has been planned.
    void LeaveAgeing() { _agesPages = false; }
    void EndFrame();
    void Clear();
    size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::uint64_t Key;
        TextureCache::Texture Texture;
        std::weak_ptr<const SpriteData> Source; ///< Keeps the address from being used again, but not the page alive.
        size_t Bytes;
        std::int64_t FirstFrame;
        std::int64_t LastFrame;

        bool IsStale(std::int64_t frame) const;
    };

    /// The entries by key, in one flat table: each frame looks up some hundreds of keys, and a table of nodes takes
    /// several trips to memory for each.
    struct Index;

    std::list<Entry>::iterator Drop(std::list<Entry>::iterator entry);

    SDL_Renderer* _renderer;
    bool _keepsPixels;
    TextureMaker _make;
    std::list<Entry> _entries; ///< The most recently made first.
    std::unique_ptr<Index> _byKey;
    size_t _bytes = 0;
    std::int64_t _frame = 0;
    bool _agesPages = true;
    std::unordered_map<const SpritePage*, std::weak_ptr<SpritePage>> _pages; ///< That hold pixels that were read.
};

} // namespace vantrel
