/*
 * Serves rectangles of a page that is made on demand, and gives memory back as they go unread. A
 * read tries the area's own pixels, then its packed runs, then the whole page. Aging runs between
 * reads: it drops idle areas, and packs the remaining ones before the whole page goes.
 */
#include "engine/assets/Sprite.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vantrel {

PixelView SpritePage::Pixels(const PixelRect& area) {
    const auto known = std::ranges::find(_areas, area, &Area::Rect);
    if (known != _areas.end()) {
        known->IdleFrames = 0;
        if (known->Pixels.Pixels.empty() && !known->Packed.empty())
            known->Pixels = Unpack(known->Packed, area.Width, area.Height);
        if (!known->Pixels.Pixels.empty())
            return known->Pixels.View({0, 0, area.Width, area.Height});
    }
    // A known area that is not packed yet also comes here, and is served from the whole page.
    if (_whole.Pixels.empty() && _make) {
        try {
            _whole = _make();
        } catch (...) {
            // Without its maker the page is never tried again, so later reads of it get an empty
            // view.
            _make = nullptr;
            throw;
        }
    }
    const PixelView view = _whole.View(area);
    // Only a new area that lies within the page is recorded, and it restarts the count that keeps
    // the whole page.
    if (known == _areas.end() && !view.IsEmpty()) {
        _areas.push_back({area});
        _framesSinceNewArea = 0;
    }
    return view;
}

void SpritePage::Decode() {
    if (!_whole.Pixels.empty() || !_make)
        return;
    try {
        // The maker is kept on failure, unlike in Pixels, so that the next read runs it again and
        // throws.
        _whole = _make();
    } catch (...) {
        // The read reports it.
    }
}

size_t SpritePage::Age() {
    const auto bytes = [](const Area& area) {
        return area.Packed.size() * sizeof(std::uint32_t) + area.Pixels.Pixels.size() * sizeof(Pixel);
    };
    size_t released = 0;
    for (Area& area : _areas) {
        ++area.IdleFrames;
        if (area.IdleFrames >= AREA_FRAMES) {
            released += bytes(area);
        } else if (area.IdleFrames >= WHOLE_PAGE_FRAMES && !area.Packed.empty() && !area.Pixels.Pixels.empty()) {
            // Only the unpacked copy goes; the next read rebuilds it from the runs.
            released += area.Pixels.Pixels.size() * sizeof(Pixel);
            area.Pixels = {};
        }
    }
    std::erase_if(_areas, [](const Area& area) { return area.IdleFrames >= AREA_FRAMES; });
    if (!_whole.Pixels.empty() && ++_framesSinceNewArea >= WHOLE_PAGE_FRAMES) {
        // Packing has to come before the exchange below, as it reads from the whole page.
        for (Area& area : _areas)
            if (area.Packed.empty())
                area.Packed = Pack(_whole.View(area.Rect));
        released += std::exchange(_whole, {}).Pixels.size() * sizeof(Pixel);
    }
    return released;
}

std::vector<std::uint32_t> SpritePage::Pack(const PixelView& view) {
    std::vector<std::uint32_t> packed;
    for (int y = 0; y < view.Height; ++y) {
        const Pixel* row = view.Row(y);
        for (int x = 0; x < view.Width;) {
            int end = x + 1;
            while (end < view.Width && row[end] == row[x])
                ++end;
            // A run of two costs as much as two pixels.
            if (end - x >= 3) {
                packed.push_back(static_cast<std::uint32_t>(end - x));
                packed.push_back(std::bit_cast<std::uint32_t>(row[x]));
                x = end;
                continue;
            }
            const int first = x;
            // Literals stop where three equal pixels begin. A row A A B B B packs as LITERAL|2, A,
            // A, 3, B. Runs end with their row.
            while (x < view.Width && !(x + 2 < view.Width && row[x] == row[x + 1] && row[x] == row[x + 2]))
                ++x;
            packed.push_back(LITERAL | static_cast<std::uint32_t>(x - first));
            for (int literal = first; literal < x; ++literal)
                packed.push_back(std::bit_cast<std::uint32_t>(row[literal]));
        }
    }
    packed.shrink_to_fit();
    return packed;
}

Bitmap SpritePage::Unpack(const std::vector<std::uint32_t>& packed, int width, int height) {
    Bitmap pixels(width, height);
    Pixel* next = pixels.Pixels.data();
    for (size_t word = 0; word < packed.size();) {
        const std::uint32_t count = packed[word] & ~LITERAL;
        if (packed[word++] & LITERAL) {
            for (std::uint32_t literal = 0; literal < count; ++literal)
                *next++ = std::bit_cast<Pixel>(packed[word++]);
        } else {
            // Packed data holds no row breaks, since the counts add up to width times height.
            next = std::fill_n(next, count, std::bit_cast<Pixel>(packed[word++]));
        }
    }
    return pixels;
}

Vec2 Sprite::Size() const {
    return _data ? Vec2{static_cast<float>(_data->Area.Width), static_cast<float>(_data->Area.Height)} : Vec2{};
}

} // namespace vantrel
