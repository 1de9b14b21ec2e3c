#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <functional>

namespace vantrel {

/// The pixels that some sprites share. They are decoded when first read, which a game that is not drawn never does.
///
/// A whole page is several megabytes, and a screen uses a few of its sprites, mostly through textures that were made
/// from them once. So a page that has gone a while without a new sprite being read keeps only the areas that were
/// read, and an area goes once it has been left unread for longer. What is read again after that is decoded again.
///
/// The areas are kept packed, in runs of equal pixels, since most are read again only to make a texture again: the
/// sprites that a full sector reads once held 19 MB as they were. An area read in the last few seconds is also kept
/// unpacked, for one that is drawn turned or scaled is read every frame.
class SpritePage {
public:
    /// In calls of `Age`, which a renderer makes once a frame: ten seconds, and five minutes, at 60 frames a second.
    static constexpr int WHOLE_PAGE_FRAMES = 600;
    static constexpr int AREA_FRAMES = 18000;

    /// What `make` does: decode pixels, or draw other sprites, and so read their pages.
    enum class Making { Decoding, Drawing };

    /// `make` is called each time that the page is decoded.
    explicit SpritePage(std::function<Bitmap()> make, Making making = Making::Decoding)
        : _make(std::move(make)), _making(making) {}

    /// Lasts until the next `Age`. Empty where the page has no such area. Throws the first time if the page cannot be
    /// made, and is empty from then on.
    PixelView Pixels(const PixelRect& area);
    /// Decodes the whole page ahead of the reads that need it, unless it holds its pixels. Pages may decode on
    /// threads of their own at once, but not beside any other use of the same page, which a drawn page makes of the
    /// pages that it shows. A page that cannot be made is left to the next read, which throws.
    void Decode();
    /// Counts a frame and lets go of what has gone unread for long enough. Returns the bytes that it let go of.
    size_t Age();
    /// Whether it holds any pixels.
    bool IsDecoded() const { return !_whole.Pixels.empty() || !_areas.empty(); }
    bool IsDrawn() const { return _making == Making::Drawing; }

private:
    struct Area {
        PixelRect Rect;
        /// Packed out of the whole page as that goes, and empty until then: a word of a count and then one pixel for
        /// a run, or with `LITERAL` set, that many pixels.
        std::vector<std::uint32_t> Packed;
        Bitmap Pixels; ///< Unpacked from `Packed` by a read, for a while.
        int IdleFrames = 0;
    };
    static constexpr std::uint32_t LITERAL = std::uint32_t{1} << 31;

    static std::vector<std::uint32_t> Pack(const PixelView& view);
    static Bitmap Unpack(const std::vector<std::uint32_t>& packed, int width, int height);

    std::function<Bitmap()> _make;
    Making _making;
    Bitmap _whole;
    int _framesSinceNewArea = 0;
    std::vector<Area> _areas;
};

/// The margins that a nine-slice does not stretch.
struct SpriteBorder {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteData {
    std::string Name;
    Shared<SpritePage> Page;
    PixelRect Area; ///< On the page, where a pixel is a design unit.
    SpriteBorder Border;
    /// Whether it is drawn alike in each quarter, and so made to look alike turned by a quarter to the pixel.
    bool IsOwnQuarterTurn = false;
    /// Whether it looks alike however it is turned, as a round glow does, and so is drawn upright: sharper, and
    /// copied rather than turned in each frame.
    bool IsRound = false;
};

/// A named picture. It is cheap to copy, may be empty, and keeps its page alive after its group is released.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteData data) : _data(Share(std::move(data))) {}

    explicit operator bool() const { return static_cast<bool>(_data); }
    bool operator==(const Sprite&) const = default;

    /// An empty sprite has no name, size or border.
    std::string Name() const { return _data ? _data->Name : std::string(); }
    Vec2 Size() const;
    bool HasBorder() const { return _data && _data->Border != SpriteBorder{}; }

    const Shared<const SpriteData>& Data() const { return _data; }

private:
    Shared<const SpriteData> _data;
};

} // namespace vantrel
