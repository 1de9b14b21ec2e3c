#include "engine/render/compositor/PictureMaker.h"

#include "engine/core/SideBySide.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"

namespace vantrel {
namespace {

/// Including the drawing thread. A new screen reads dozens of pages, and each takes milliseconds to decode.
constexpr size_t MAX_DECODING_THREADS = 8;
/// Including the drawing thread. A new screen makes hundreds of pictures, most in well under a millisecond.
constexpr size_t MAX_MAKING_THREADS = 8;
/// The least that a thread is started for, a few tenths of a millisecond of making: starting one takes some tens of
/// microseconds. A frame makes as much at once, unless it needs new letters, and orders only what it lacks beyond
/// that: at rest it makes just the pictures of the numbers that changed, and planning their strokes again would cost
/// more than making them.
constexpr size_t PIXELS_PER_MAKING_THREAD = 32 * 1024;

} // namespace

void PictureMaker::DecodePages(const std::vector<Sprite>& sprites) {
    std::vector<SpritePage*> pages;
    for (const Sprite& sprite : sprites) {
        pages.push_back(sprite.Data()->Page.Get());
        _textures.Ages(sprite);
    }
    std::ranges::sort(pages);
    pages.erase(std::ranges::unique(pages).begin(), pages.end());
    // A drawn page reads the pages that it shows, as may another drawn page, so those are drawn after the rest, and
    // one at a time: each draws side by side itself.
    const auto drawn = std::ranges::partition(pages, [](const SpritePage* page) { return !page->IsDrawn(); });
    if (const size_t decoded = pages.size() - drawn.size(); decoded > 0) {
        // The first on this thread, which readies the decoder for the others.
        pages.front()->Decode();
        SideBySide(decoded - 1, MAX_DECODING_THREADS, [&](size_t page) { pages[page + 1]->Decode(); });
    }
    for (SpritePage* page : drawn)
        page->Decode();
}

void PictureMaker::TakeOrders() {
    _takesOrders = true;
    _lackedArea = 0;
}

const TextureCache::Texture& PictureMaker::TextTexture(std::uint64_t key, const TextPicture& picture,
                                                       bool hasSoftEdge) {
    if (const TextureCache::Texture* known = _textures.Find(key))
        return *known;
    const PixelRect area = picture.Area();
    return Ordered({.Key = key,
                    .Text = &picture.Layout,
                    .Area = static_cast<size_t>(area.Width) * static_cast<size_t>(area.Height),
                    .Use = hasSoftEdge ? PictureUse::Laid : PictureUse::Copied,
                    .Make = [this, picture, hasSoftEdge] {
                        return hasSoftEdge ? WithSoftEdge(picture.Make(_covers)) : picture.Make(_covers);
                    }});
}

const TextureCache::Texture& PictureMaker::Ordered(Order order) {
    const auto hasNewLetters = [&] {
        return std::ranges::any_of(order.Text->Glyphs,
                                   [](const TextLayout::Glyph& glyph) { return !glyph.Font->HasField(glyph.Code); });
    };
    _lackedArea += order.Area;
    if (!_takesOrders || (_lackedArea <= PIXELS_PER_MAKING_THREAD && !(order.Text && hasNewLetters())))
        return _textures.Add(order.Key, order.Sprite, TextureCache::Examined(order.Make()), order.Use);
    if (std::ranges::find(_orders, order.Key, &Order::Key) == _orders.end())
        _orders.push_back(std::move(order));
    ++_placeholders;
    return _placeholder;
}

void PictureMaker::MakeOrders() {
    _takesOrders = false;
    if (_orders.empty())
        return;
    // A text is made from the fields of its glyphs, which are made first, since each serves many texts.
    std::unordered_map<Font*, std::vector<char32_t>> glyphs;
    for (const Order& order : _orders)
        if (order.Text)
            for (const TextLayout::Glyph& glyph : order.Text->Glyphs)
                glyphs[glyph.Font.Get()].push_back(glyph.Code);
    for (auto& [font, codes] : glyphs)
        font->MakeFields(std::move(codes));

    size_t area = 0;
    for (const Order& order : _orders)
        area += order.Area;
    SideBySide(_orders.size(), std::clamp<size_t>(area / PIXELS_PER_MAKING_THREAD, 1, MAX_MAKING_THREADS),
               [&](size_t index) {
                   Order& order = _orders[index];
                   try {
                       order.Made.emplace(order.Make());
                   } catch (...) {
                       // It is made again as its stroke is planned again, where what it throws is reported.
                   }
               });
    for (Order& order : _orders) {
        try {
            if (order.Made)
                _textures.Add(order.Key, order.Sprite, std::move(*order.Made), order.Use);
        } catch (const std::exception&) {
            // The same, for a texture that cannot be had.
        }
    }
    _orders.clear();
}

void PictureMaker::Forget() {
    _takesOrders = false;
    _orders.clear();
}

} // namespace vantrel
