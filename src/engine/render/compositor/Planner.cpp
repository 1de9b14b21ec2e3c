#include "engine/render/compositor/Planner.h"

#include "engine/core/Console.h"
#include "engine/render/Hash.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"
#include "engine/render/compositor/PictureMaker.h"
#include "engine/render/compositor/TurnedQuarters.h"

#include <SDL.h>

namespace vantrel {
namespace {

/// On a side of a piece of a large picture.
constexpr int PIECE_SIZE = 128;
constexpr float MAX_STRETCHED_SIZE = 2048;
constexpr float MAX_TEXT_SIZE = 4096;
/// How far, in pixels, any point of a turned or scaled picture may lie from where it should before it moves there.
constexpr float HELD_DRIFT = 0.5f;

/// The next value up a ladder with three rungs to each doubling.
float NextRung(float value) {
    return std::exp2(std::ceil(std::log2(value) * 3) / 3);
}

/// The nearest value on that ladder, at most an eighth above or below.
float NearestRung(float value) {
    return std::exp2(std::round(std::log2(value) * 3) / 3);
}

/// Drops the rounding errors of a scale, which would otherwise make new keys.
float Rounded(float scale) {
    return std::max(std::round(scale * 1024), 1.0f) / 1024;
}

int AtLeastOnePixel(float size) {
    return std::max(Snap(size), 1);
}

/// Rounds each edge, so that rectangles that touch still do.
PixelRect SnapEdges(const Rect& rect) {
    const int x = Snap(rect.Min.X);
    const int y = Snap(rect.Min.Y);
    return {x, y, Snap(rect.Max().X) - x, Snap(rect.Max().Y) - y};
}

/// Rounds the size by itself, so that a sprite keeps one picture as it moves.
PixelRect SnapSize(const Rect& rect) {
    return {Snap(rect.Min.X), Snap(rect.Min.Y), AtLeastOnePixel(rect.Size.X), AtLeastOnePixel(rect.Size.Y)};
}

Color TintOf(const Stroke& stroke) {
    return stroke.IsGrey ? Greyed(stroke.Color) : stroke.Color;
}

/// The space of a sprite that looks alike however it is turned, upright about the middle of its rectangle and of the
/// same size, for pixels whose y points down.
Transform Upright(const Transform& toPixels, const Rect& rect) {
    const Transform upright{{toPixels.AxisX.Length(), 0}, {0, -toPixels.AxisY.Length()}, {}};
    return {upright.AxisX, upright.AxisY, toPixels.Point(rect.Center()) - upright.Point(rect.Center())};
}

/// The trait of a stroke that shows a sprite at all.
std::uint64_t SpriteTrait(const Sprite& sprite) {
    return Hash().Add(sprite.Data().Get()).Value();
}

} // namespace

/// How a stroke's space lies among the pixels, whose y points down. A shear is not drawn.
struct Planner::Pose {
    explicit Pose(const Transform& toPixels)
        : ToPixels(toPixels), Scale{toPixels.AxisX.Length(), toPixels.AxisY.Length()},
          IsUpright(std::abs(toPixels.AxisX.Y) < 1e-4f * Scale.X && std::abs(toPixels.AxisY.X) < 1e-4f * Scale.Y) {
        const Vec2 x = toPixels.AxisX;
        const Vec2 y = toPixels.AxisY;
        FlipsX = IsUpright && x.X < 0;
        FlipsY = IsUpright ? y.Y > 0 : x.X * y.Y - x.Y * y.X > 0;
        Degrees = IsUpright ? 0 : std::atan2(x.Y, x.X) / RADIANS_PER_DEGREE;
    }

    Transform ToPixels;
    Vec2 Scale;
    bool IsUpright;
    bool FlipsX;
    bool FlipsY;
    float Degrees; ///< Clockwise.
};

std::vector<Sprite> Planner::UndecodedSprites(std::span<const Stroke> strokes, const Transform& toPixels) const {
    std::vector<Sprite> sprites;
    for (const Stroke& stroke : strokes) {
        // What the last frame drew has its textures, or its page.
        if (!stroke.Sprite || stroke.Sprite.Data()->Page->IsDecoded() ||
            std::ranges::binary_search(_lastTraits, SpriteTrait(stroke.Sprite)) ||
            SnapEdges(toPixels.Bounds(stroke.Clip)).IsEmpty())
            continue;
        sprites.push_back(stroke.Sprite);
    }
    return sprites;
}

std::vector<size_t> Planner::Plan(std::span<const Stroke> strokes, const Transform& toPixels,
                                  std::vector<Blit>& blits) {
    _blits = &blits;
    std::vector<size_t> strokeEnds;
    strokeEnds.reserve(strokes.size());
    std::vector<bool> hasPlaceholder(strokes.size());
    _maker.TakeOrders();
    for (size_t stroke = 0; stroke < strokes.size(); ++stroke) {
        const size_t placeholders = _maker.Placeholders();
        PlanStroke(strokes[stroke], toPixels);
        strokeEnds.push_back(blits.size());
        hasPlaceholder[stroke] = _maker.Placeholders() != placeholders;
    }
    const bool hasOrders = _maker.HasOrders();
    _maker.MakeOrders();
    if (!hasOrders)
        return strokeEnds;

    // What stood on a picture that is only now made is planned again.
    const std::vector<Blit> planned = std::exchange(blits, {});
    blits.reserve(planned.size());
    for (size_t stroke = 0, from = 0; stroke < strokes.size(); ++stroke) {
        const size_t end = strokeEnds[stroke];
        if (hasPlaceholder[stroke])
            PlanStroke(strokes[stroke], toPixels);
        else
            blits.insert(blits.end(), planned.begin() + static_cast<ptrdiff_t>(from),
                         planned.begin() + static_cast<ptrdiff_t>(end));
        strokeEnds[stroke] = blits.size();
        from = end;
    }
    return strokeEnds;
}

void Planner::EndFrame() {
    std::ranges::sort(_laid, {}, &Laid::Key);
    std::swap(_laid, _lastLaid);
    _laid.clear();
    std::ranges::sort(_traits);
    std::swap(_traits, _lastTraits);
    _traits.clear();
    std::swap(_sprites, _lastSprites);
    _sprites.clear();
}

void Planner::Forget() {
    _laid.clear();
    for (Laid& laid : _lastLaid)
        laid.IsTaken = false;
    _traits.clear();
    _sprites.clear();
}

void Planner::PlanStroke(const Stroke& stroke, const Transform& toPixels) {
    const Transform toStroke = toPixels * stroke.ToScreen;
    const Pose pose(stroke.Sprite && stroke.Sprite.Data()->IsRound ? Upright(toStroke, stroke.Rect) : toStroke);
    PixelRect clip = SnapEdges(toPixels.Bounds(stroke.Clip));
    if (stroke.Options.Crop && pose.IsUpright)
        clip = Intersection(clip, SnapEdges(pose.ToPixels.Bounds(*stroke.Options.Crop)));
    const Vec2 size = stroke.Rect.Size * pose.Scale;
    if (clip.IsEmpty() || std::min(size.X, size.Y) < 0.25f)
        return;
    _clip = clip;
    if (stroke.Sprite)
        _sprites.push_back(stroke.Sprite);
    Guarded([&] {
        if (stroke.Text)
            PlanText(stroke, pose);
        else if (stroke.Sprite || !pose.IsUpright)
            PlanSprite(stroke, pose);
        else
            PlanFill(stroke, pose);
    });
}

void Planner::PlanFill(const Stroke& stroke, const Pose& pose) {
    PixelRect area = SnapEdges(pose.ToPixels.Bounds(stroke.Rect));
    area.Width = std::max(area.Width, 1);
    area.Height = std::max(area.Height, 1);
    const Pixel color = ToPixel(TintOf(stroke));
    if (color.A == 255 || !_isSoftware) {
        const PixelRect reach = Intersection(area, _clip);
        if (!reach.IsEmpty())
            _blits->push_back({.Kind = Blit::Kind::Fill,
                               .Reach = reach,
                               .Key = Hash().Add(reach.X, reach.Y, reach.Width, reach.Height, TintOf(stroke)).Value(),
                               .Color = TintOf(stroke)});
        return;
    }

    // Software blends a rectangle of one colour several times slower than it fades an opaque texture, so a translucent
    // one is laid in squares of its colour.
    const Pixel opaque{color.B, color.G, color.R, 255};
    const auto make = [&] { return Bitmap(PIECE_SIZE, PIECE_SIZE, opaque); };
    const std::uint64_t key = Hash().Add(PIECE_SIZE, opaque.B, opaque.G, opaque.R).Value();
    const TextureCache::Texture& piece = _maker.MadeAtOnce(key, make);
    const Color fade = Color{}.WithAlpha(TintOf(stroke).A);
    const PixelRect seen = Intersection(area, _clip);
    for (int y = seen.Y; y < seen.Y + seen.Height; y += PIECE_SIZE) {
        for (int x = seen.X; x < seen.X + seen.Width; x += PIECE_SIZE) {
            const int width = std::min(PIECE_SIZE, seen.X + seen.Width - x);
            const int height = std::min(PIECE_SIZE, seen.Y + seen.Height - y);
            AddCopy(key, piece, x, y, fade, PixelRect{0, 0, width, height});
        }
    }
}

void Planner::PlanSprite(const Stroke& stroke, const Pose& pose) {
    const SpriteOptions& options = stroke.Options;
    const bool isSliced = options.BorderScale > 0;
    Vec2 size = stroke.Rect.Size * pose.Scale;

    // A nine-slice that only gets longer keeps its scale, and so its sharp corners.
    const Vec2 measure = isSliced ? pose.Scale : size;
    const Hash subject = Hash().Add(stroke.Sprite.Data().Get());
    const bool isNew = !Recurs(subject.Value());
    const bool keepsSize = Recurs(Hash(subject).Add(Snap(measure.X * 256), Snap(measure.Y * 256)).Value());
    const bool isSteady = _drawsStills || isNew || keepsSize || options.IsTile;

    SpritePicture picture{.Sprite = stroke.Sprite,
                          .Sweep = std::round(options.Sweep * 256) / 256,
                          .IsCutout = options.IsCutout,
                          .IsGrey = stroke.IsGrey};
    const bool isCopied = isSteady && pose.IsUpright;
    if (!isCopied) {
        const Vec2 native = stroke.Sprite.Size();
        if (!isSteady && isSliced)
            size = stroke.Rect.Size * Vec2{NearestRung(pose.Scale.X), NearestRung(pose.Scale.Y)};
        else if (!isSteady)
            size = {NearestRung(size.X), NearestRung(size.Y)};
        if (stroke.Sprite && !isSliced)
            size = {std::min(size.X, native.X), std::min(size.Y, native.Y)};
        size = size * std::min(MAX_STRETCHED_SIZE / std::max(size.X, size.Y), 1.0f);
        picture.Width = AtLeastOnePixel(size.X);
        picture.Height = AtLeastOnePixel(size.Y);
    }
    if (isSliced)
        picture.BorderScale = {Rounded(options.BorderScale * size.X / stroke.Rect.Size.X),
                               Rounded(options.BorderScale * size.Y / stroke.Rect.Size.Y)};
    if (isCopied)
        PlanUpright(stroke, pose, picture);
    else
        PlanStretched(stroke, pose, picture);
}

void Planner::PlanUpright(const Stroke& stroke, const Pose& pose, SpritePicture& picture) {
    const Rect bounds = pose.ToPixels.Bounds(stroke.Rect);
    const PixelRect area = stroke.Options.IsTile ? SnapEdges(bounds) : SnapSize(bounds);
    picture.Width = area.Width;
    picture.Height = area.Height;
    picture.FlipsX = pose.FlipsX;
    picture.FlipsY = pose.FlipsY;

    // Software copies several times faster without a tint, so a tint that lasts goes into the picture.
    Color color = TintOf(stroke);
    const Color tint = color.WithAlpha(1);
    if (_isSoftware && tint != Color{} && Recurs(Hash().Add(stroke.Sprite.Data().Get(), tint).Value())) {
        picture.Tint = tint;
        color = Color{}.WithAlpha(color.A);
    }

    // In pieces on a grid of the picture, which therefore never overlap.
    const PixelRect whole{0, 0, area.Width, area.Height};
    const PixelRect seen = Intersection(whole, {_clip.X - area.X, _clip.Y - area.Y, _clip.Width, _clip.Height});
    if (seen.IsEmpty())
        return;
    const std::uint64_t key = picture.Key();
    for (int y = seen.Y - seen.Y % PIECE_SIZE; y < seen.Y + seen.Height; y += PIECE_SIZE) {
        for (int x = seen.X - seen.X % PIECE_SIZE; x < seen.X + seen.Width; x += PIECE_SIZE) {
            const auto make = [picture, part = Intersection(whole, {x, y, PIECE_SIZE, PIECE_SIZE})](
                                  const PixelView& pixels) { return picture.Make(part, pixels); };
            const std::uint64_t pieceKey = Hash().Add(key, x, y).Value();
            AddCopy(pieceKey,
                    _maker.SpriteTexture(pieceKey, stroke.Sprite, PIECE_SIZE * PIECE_SIZE, PictureUse::Copied, make),
                    area.X + x, area.Y + y, color);
        }
    }
}

void Planner::PlanStretched(const Stroke& stroke, const Pose& pose, SpritePicture& picture) {
    if (stroke.Options.Crop && !pose.IsUpright) {
        const Rect& rect = stroke.Rect;
        const Vec2 scale{static_cast<float>(picture.Width) / rect.Size.X,
                         static_cast<float>(-picture.Height) / rect.Size.Y};
        picture.Crop = SnapEdges(Transform::From(-rect.At({0, 1}) * scale, 0, scale).Bounds(*stroke.Options.Crop));
    }
    // Software lays a picture quicker without a tint to multiply each pixel by, so a tint that lasts, with its alpha,
    // goes into the picture, as it does for what is copied.
    Color color = TintOf(stroke);
    if (_isSoftware && color != Color{} && Recurs(Hash().Add(stroke.Sprite.Data().Get(), color).Value())) {
        picture.Tint = color;
        color = Color{};
    }
    const bool isOwnQuarterTurn =
        stroke.Sprite && stroke.Sprite.Data()->IsOwnQuarterTurn && !picture.Crop && picture.Sweep == 1;
    const auto make = [picture, isOwnQuarterTurn](const PixelView& pixels) {
        Bitmap made = WithSoftEdge(picture.Make({0, 0, picture.Width, picture.Height}, pixels));
        if (isOwnQuarterTurn)
            MakeOwnQuarterTurn(made);
        return made;
    };
    const std::uint64_t key = picture.Key();
    const size_t area = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
    AddStretch(key, _maker.SpriteTexture(key, stroke.Sprite, area, PictureUse::Laid, make), pose, stroke.Rect, color);
}

void Planner::PlanText(const Stroke& stroke, const Pose& pose) {
    const float shown = Rounded(std::max(pose.Scale.X, pose.Scale.Y));
    const bool isSteady = Recurs(Hash().Add(shown).Value()) || _drawsStills || _lastTraits.empty();
    const float largest = MAX_TEXT_SIZE / (std::max(stroke.Rect.Size.X, stroke.Rect.Size.Y) + 16);
    const TextPicture picture{*stroke.Text, std::min(isSteady ? shown : NextRung(shown), largest),
                              stroke.Color.WithAlpha(1), stroke.IsGrey};
    const PixelRect area = picture.Area();
    const Color fade = Color{}.WithAlpha(stroke.Color.A);

    const bool isPlain = pose.IsUpright && !pose.FlipsX && !pose.FlipsY;
    if (isPlain && picture.Scale == shown && std::min(pose.Scale.X, pose.Scale.Y) > shown * 0.995f) {
        const Vec2 corner = pose.ToPixels.Origin;
        const std::uint64_t key = picture.Key();
        return AddCopy(key, _maker.TextTexture(key, picture, false), Snap(corner.X) + area.X, Snap(corner.Y) + area.Y,
                       fade);
    }
    const auto inUnits = [&](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} / picture.Scale;
    };
    const std::uint64_t key = ~picture.Key();
    AddStretch(key, _maker.TextTexture(key, picture, true), pose,
               {inUnits(area.X, -area.Y - area.Height), inUnits(area.Width, area.Height)}, fade);
}

void Planner::AddCopy(std::uint64_t key, const TextureCache::Texture& texture, int x, int y, Color color,
                      std::optional<PixelRect> part) {
    if (!texture.Handle && texture.Pixels.Pixels.empty())
        return;
    const PixelRect source = part.value_or(PixelRect{0, 0, texture.Width, texture.Height});
    const PixelRect reach = Intersection({x, y, source.Width, source.Height}, _clip);
    if (reach.IsEmpty())
        return;
    _blits->push_back(
        {.Kind = Blit::Kind::Copy,
         .Reach = reach,
         .Key = Hash().Add(key, source.X, source.Y, x, y, reach.X, reach.Y, reach.Width, reach.Height, color).Value(),
         .PictureKey = key,
         .Color = color,
         .Texture = &texture,
         .Source = source,
         .X = x,
         .Y = y});
}

void Planner::AddStretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose, const Rect& rect,
                         Color color) {
    if (!texture.Pixels.Pixels.empty())
        return AddSoftwareStretch(key, texture, pose, rect, color);
    if (!texture.Handle)
        return;
    const auto withEdge = [](int pixels) { return static_cast<float>(pixels) / static_cast<float>(pixels - 2); };
    const Vec2 size = rect.Size * pose.Scale * Vec2{withEdge(texture.Width), withEdge(texture.Height)};
    const Vec2 corner = pose.ToPixels.Point(rect.Center()) - size / 2;
    // Only software keeps its pixels from one frame to the next, and it draws this way only what it cannot turn.
    const PixelRect& reach = _clip;
    _blits->push_back({.Kind = Blit::Kind::Stretch,
                       .Reach = reach,
                       .Key = Hash()
                                  .Add(key, corner, size, pose.Degrees, pose.FlipsX, pose.FlipsY, color, reach.X,
                                       reach.Y, reach.Width, reach.Height)
                                  .Value(),
                       .PictureKey = key,
                       .Color = color,
                       .Texture = &texture,
                       .Target = {corner, size},
                       .Degrees = pose.Degrees,
                       .Flip = (pose.FlipsX ? SDL_FLIP_HORIZONTAL : 0) | (pose.FlipsY ? SDL_FLIP_VERTICAL : 0)});
}

void Planner::AddSoftwareStretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose,
                                 const Rect& rect, Color color) {
    const Bitmap& picture = texture.Pixels;
    // From the picture's pixels, whose soft edge lies just outside the rectangle, to the output's.
    const float across = rect.Size.X / static_cast<float>(picture.Width - 2);
    const float down = rect.Size.Y / static_cast<float>(picture.Height - 2);
    Transform toPixels = pose.ToPixels * Transform{{across, 0}, {0, -down}, {rect.Min.X - across, rect.Max().Y + down}};
    // A picture that looks alike turned by a quarter, such as rays, is laid quicker turned about a corner of the
    // pixels, and moved by less than a pixel onto the nearest.
    if (texture.Ink)
        toPixels = TurnedQuarters::Snapped(picture, *texture.Ink, toPixels);
    const Vec2 size{static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
    toPixels = Held(key, color, toPixels, size);
    const PixelRect reach = Intersection(SnapEdges(toPixels.Bounds({{}, size})), _clip);
    if (reach.IsEmpty())
        return;
    _blits->push_back({.Kind = Blit::Kind::SoftwareStretch,
                       .Reach = reach,
                       .Key = Hash()
                                  .Add(key, reach.X, reach.Y, reach.Width, reach.Height, toPixels.AxisX, toPixels.AxisY,
                                       toPixels.Origin, color)
                                  .Value(),
                       .PictureKey = key,
                       .Color = color,
                       .Picture = &picture,
                       .ToPixels = toPixels,
                       .Ink = texture.Ink});
}

Transform Planner::Held(std::uint64_t key, Color color, const Transform& toPixels, Vec2 size) {
    Transform held = toPixels;
    if (!_drawsStills) {
        // An affine map moves no point of a rectangle further than it moves one of its corners.
        const auto drifts = [&](const Transform& other) {
            const Vec2 across = (other.AxisX - toPixels.AxisX) * size.X;
            const Vec2 down = (other.AxisY - toPixels.AxisY) * size.Y;
            const Vec2 origin = other.Origin - toPixels.Origin;
            for (const Vec2 corner : {origin, origin + across, origin + down, origin + across + down})
                if (corner.Length() >= HELD_DRIFT)
                    return true;
            return false;
        };
        const auto [first, last] = std::ranges::equal_range(_lastLaid, key, {}, &Laid::Key);
        for (auto laid = first; laid != last; ++laid)
            if (!laid->IsTaken && laid->Color == color && !drifts(laid->ToPixels)) {
                laid->IsTaken = true;
                held = laid->ToPixels;
                break;
            }
    }
    _laid.push_back({.Key = key, .Color = color, .ToPixels = held});
    return held;
}

bool Planner::Recurs(std::uint64_t trait) {
    _traits.push_back(trait);
    return std::ranges::binary_search(_lastTraits, trait);
}

} // namespace vantrel
