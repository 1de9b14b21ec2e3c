#pragma once

#include "engine/render/GlyphCovers.h"
#include "engine/render/TextureCache.h"

#include <functional>
#include <optional>

namespace vantrel {

struct TextLayout;
struct TextPicture;

/// Makes the pictures that a frame lacks, and keeps them as textures, on several threads where there is enough to
/// make.
///
/// While a frame is planned, what it lacks is made at once until there is a few tenths of a millisecond of it, or it
/// needs new letters; the rest is only ordered, and a placeholder that draws nothing stands for it. The orders are then
/// made side by side, and the strokes that stood on a placeholder are planned again.
class PictureMaker {
public:
    explicit PictureMaker(TextureCache& textures) : _textures(textures) {}

    /// Decodes the pages of these sprites side by side, and ages them from now on.
    void DecodePages(const std::vector<Sprite>& sprites);

    /// From now on, until `MakeOrders`, what a frame lacks beyond what is made at once is ordered.
    void TakeOrders();
    /// The texture with that key, of the picture that `make` makes from the sprite's pixels, which cover `area` pixels
    /// at most, and which software uses so.
    template <class Make>
    const TextureCache::Texture& SpriteTexture(std::uint64_t key, const Sprite& sprite, size_t area, PictureUse use,
                                               Make make);
    /// The texture with that key, made at once, without a sprite: for what takes no time to make.
    template <class Make>
    const TextureCache::Texture& MadeAtOnce(std::uint64_t key, Make make) {
        return _textures.Get(key, {}, make);
    }
    /// The texture with that key, of a text's picture; one with a soft edge is laid turned or scaled.
    const TextureCache::Texture& TextTexture(std::uint64_t key, const TextPicture& picture, bool hasSoftEdge);
    /// The times so far that a placeholder stood for a picture.
    size_t Placeholders() const { return _placeholders; }
    bool HasOrders() const { return !_orders.empty(); }
    /// Makes what was ordered, side by side, and keeps it; orders are no longer taken. What cannot be made or kept is
    /// left out, to be made again at once as its stroke is planned again, where what it throws is reported.
    void MakeOrders();
    /// Forgets what was ordered, and takes no more orders: for a frame that failed, since orders read its strokes.
    void Forget();

private:
    /// A picture that a frame lacks. `Make` reads only pixels that were read before it runs, and the fields of the
    /// text's glyphs, which are made before it runs.
    struct Order {
        std::uint64_t Key = 0;
        vantrel::Sprite Sprite;
        const TextLayout* Text = nullptr; ///< Good until the frame's end, as the strokes are.
        size_t Area = 0;                  ///< In pixels, at most.
        PictureUse Use = PictureUse::Copied;
        std::function<Bitmap()> Make;
        std::optional<TextureCache::Examined> Made;
    };

    /// Made at once, unless orders are taken and the frame lacks enough to make side by side: then the placeholder.
    const TextureCache::Texture& Ordered(Order order);

    TextureCache& _textures;
    bool _takesOrders = false;
    std::vector<Order> _orders;
    TextureCache::Texture _placeholder; ///< What stands for an ordered picture until it is made.
    size_t _placeholders = 0;
    size_t _lackedArea = 0; ///< Of the pictures that this frame did not find kept.
    GlyphCovers _covers;
};

template <class Make>
const TextureCache::Texture& PictureMaker::SpriteTexture(std::uint64_t key, const Sprite& sprite, size_t area,
                                                         PictureUse use, Make make) {
    if (const TextureCache::Texture* known = _textures.Find(key))
        return *known;
    // Read here, since a page is not read from several threads at once.
    const PixelView pixels = sprite ? sprite.Data()->Page->Pixels(sprite.Data()->Area) : PixelView{};
    return Ordered(
        {.Key = key, .Sprite = sprite, .Area = area, .Use = use, .Make = [make, pixels] { return make(pixels); }});
}

} // namespace vantrel
