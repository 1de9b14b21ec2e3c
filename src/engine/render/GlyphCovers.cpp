/*
 * Turns a glyph's distance field into the share of each pixel that its letter and its outline
 * cover, at one size and place. `Of` looks for a kept cover under the lock, lets go of it while
 * `Make` samples the field, then takes it again to store the result. The lock guards the kept
 * covers but not the font, whose `FieldOf` and `GlyphOf` add to the font's own maps when asked for
 * something new.
 */
#include "engine/render/GlyphCovers.h"

#include "engine/render/Font.h"
#include "engine/render/Hash.h"
#include "engine/render/Pictures.h"

namespace vantrel {
namespace {

/// The distance from a glyph's edge at a point of its field, in the field's pixels.
float Sample(const DistanceField& field, Vec2 point) {
    const int x = static_cast<int>(point.X);
    const int y = static_cast<int>(point.Y);
    // The sign is tested on the point itself, since the cast turns -0.3 into 0. The last column
    // and row count as outside because the blend reads one neighbour right and one below; infinity
    // then gives no cover at all.
    if (point.X < 0 || point.Y < 0 || x >= field.Width - 1 || y >= field.Height - 1)
        return INFINITY;
    const std::int16_t* above = &field.Steps[static_cast<size_t>(y) * field.Width + x];
    const std::int16_t* below = above + field.Width;
    const Vec2 share = point - Vec2{static_cast<float>(x), static_cast<float>(y)};
    return Lerp(Lerp(above[0], above[1], share.X), Lerp(below[0], below[1], share.X), share.Y) /
           DistanceField::STEPS_PER_PIXEL;
}

GlyphCovers::Cover Make(Font& font, char32_t code, float em, float weight, float outline, float penX) {
    const DistanceField& field = font.FieldOf(code);
    const Rect& bounds = font.GlyphOf(code).Bounds;
    const float shrink = em / DistanceField::PIXELS_PER_EM;
    // A pixel beyond the outline, which rounding the edges to whole pixels cannot reach.
    const float reach = outline + weight + 1;
    GlyphCovers::Cover cover{.Left = Snap(penX + bounds.Min.X * em - reach), .Top = Snap(-bounds.Max().Y * em - reach)};
    cover.Width = std::max(Snap(penX + bounds.Max().X * em + reach) - cover.Left, 0);
    cover.Height = std::max(Snap(-bounds.Min.Y * em + reach) - cover.Top, 0);
    cover.Letter.resize(static_cast<size_t>(cover.Width) * static_cast<size_t>(cover.Height));
    cover.Outline.resize(cover.Letter.size());

    size_t index = 0;
    for (int y = cover.Top; y < cover.Top + cover.Height; ++y) {
        for (int x = cover.Left; x < cover.Left + cover.Width; ++x, ++index) {
            const Vec2 fromPen{static_cast<float>(x) + 0.5f - penX, static_cast<float>(y) + 0.5f};
            // Goes from output pixels to field pixels and back: at 32 pixels to an em `shrink` is
            // 0.25, so one step here is 4 in the field. The half is taken off because the field's
            // values stand at the centres of its pixels.
            const float distance = Sample(field, field.Pen + fromPen / shrink - Vec2{0.5f, 0.5f}) * shrink - weight;
            // A pixel centred on the edge is half covered, and cover runs from full to none within
            // half a pixel on either side.
            cover.Letter[index] = Clamp01(0.5f - distance);
            cover.Outline[index] = Clamp01(0.5f + outline - distance);
        }
    }
    return cover;
}

} // namespace

std::shared_ptr<const GlyphCovers::Cover> GlyphCovers::Of(Font& font, char32_t code, float em, float weight,
                                                          float outline, float penX) {
    const std::uint64_t key = Hash().Add(&font, static_cast<std::uint32_t>(code), em, weight, outline, penX).Value();
    {
        const std::scoped_lock lock(_mutex);
        if (const auto known = _covers.find(key); known != _covers.end())
            return known->second;
    }
    // Made unlocked, since texts are made side by side. Two threads that make the same one keep either.
    auto cover = std::make_shared<const Cover>(Make(font, code, em, weight, outline, penX));
    const size_t bytes = 2 * cover->Letter.size() * sizeof(float);
    const std::scoped_lock lock(_mutex);
    // Covers already handed out outlive the clearing, since their holders share them.
    if (_bytes + bytes > MAX_BYTES) {
        _covers.clear();
        _bytes = 0;
    }
    // Counted only when stored, so a cover that another thread stored first is not counted twice.
    if (_covers.emplace(key, cover).second)
        _bytes += bytes;
    return cover;
}

} // namespace vantrel
