#include "engine/render/Compositor.h"

#include "engine/core/Console.h"
#include "engine/core/SideBySide.h"
#include "engine/render/Hash.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

namespace vantrel {
namespace {

/// Large pictures are made in squares, so that only what is seen is made and an opaque middle needs no blending.
constexpr int PIECE_SIZE = 128;
constexpr float MAX_STRETCHED_SIZE = 2048;
constexpr float MAX_TEXT_SIZE = 4096;
/// Including the drawing thread. A new screen reads dozens of pages, and each takes milliseconds to decode.
constexpr size_t MAX_DECODING_THREADS = 8;
/// Including the drawing thread. A new screen makes hundreds of pictures, most in well under a millisecond.
constexpr size_t MAX_MAKING_THREADS = 8;
/// The least that a thread is started for, a few tenths of a millisecond of making: starting one takes some tens of
/// microseconds. A frame makes as much at once, unless it needs new letters, and orders only what it lacks beyond
/// that: at rest it makes just the pictures of the numbers that changed, and taking their strokes down again would
/// cost more than making them.
constexpr size_t PIXELS_PER_MAKING_THREAD = 32 * 1024;

/// The next value up a ladder with three rungs to each doubling.
float NextRung(float value) {
    return std::exp2(std::ceil(std::log2(value) * 3) / 3);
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

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.X, b.X);
    const int y = std::max(a.Y, b.Y);
    return {x, y, std::min(a.X + a.Width, b.X + b.Width) - x, std::min(a.Y + a.Height, b.Y + b.Height) - y};
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

Color TintOf(const Stroke& stroke) {
    return stroke.IsGrey ? Greyed(stroke.Color) : stroke.Color;
}

void Prepare(const TextureCache::Texture& texture, Color color) {
    const Pixel tint = ToPixel(color);
    SDL_SetTextureColorMod(texture.Handle.get(), tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture.Handle.get(), tint.A);
    SDL_SetTextureBlendMode(texture.Handle.get(),
                            texture.IsOpaque && tint.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void FillRect(SDL_Renderer* renderer, const PixelRect& area, Pixel color,
              std::optional<SDL_BlendMode> mode = std::nullopt) {
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawBlendMode(renderer, mode.value_or(color.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND));
    SDL_SetRenderDrawColor(renderer, color.R, color.G, color.B, color.A);
    SDL_RenderFillRect(renderer, &rect);
}

} // namespace

/// How a stroke's space lies among the pixels, whose y points down. A shear is not drawn.
struct Compositor::Pose {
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

Compositor::Compositor(SDL_Renderer* renderer, bool drawsStills, SDL_Surface* target, TextureMaker make)
    : _renderer(renderer), _ownTarget(target), _textures(renderer, std::move(make)), _drawsStills(drawsStills) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Compositor::Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background) {
    PixelRect output;
    SDL_GetRendererOutputSize(_renderer, &output.Width, &output.Height);

    const Transform toPixels{{static_cast<float>(viewport.Width) / DESIGN_SIZE.X, 0},
                             {0, static_cast<float>(-viewport.Height) / DESIGN_SIZE.Y},
                             {static_cast<float>(viewport.X), static_cast<float>(viewport.Y + viewport.Height)}};
    DecodeNewPages(strokes, toPixels);
    std::vector<size_t> strokeEnds;
    strokeEnds.reserve(strokes.size());
    std::vector<bool> hasOrdered(strokes.size());
    _takesOrders = true;
    _lackedArea = 0;
    for (size_t stroke = 0; stroke < strokes.size(); ++stroke) {
        const size_t placeholders = _placeholders;
        TakeDown(strokes[stroke], toPixels);
        strokeEnds.push_back(_blits.size());
        hasOrdered[stroke] = _placeholders != placeholders;
    }
    _takesOrders = false;
    if (!_orders.empty()) {
        // What stands on a picture that is only now made is taken down again.
        FillOrders();
        const std::vector<Blit> taken = std::exchange(_blits, {});
        _blits.reserve(taken.size());
        for (size_t stroke = 0, from = 0; stroke < strokes.size(); ++stroke) {
            const size_t end = strokeEnds[stroke];
            if (hasOrdered[stroke])
                TakeDown(strokes[stroke], toPixels);
            else
                _blits.insert(_blits.end(), taken.begin() + static_cast<ptrdiff_t>(from),
                              taken.begin() + static_cast<ptrdiff_t>(end));
            strokeEnds[stroke] = _blits.size();
            from = end;
        }
    }

    // Only software keeps the pixels that it has drawn.
    const bool keeps = _isSoftware && _isValid && output == _output && background == _background;
    _output = output;
    _background = background;
    _isValid = true;
    _damage.Reset(output.Width, output.Height);
    FindCovers(strokeEnds);
    if (keeps)
        FindChanges();
    else
        _damage.MarkAll();
    _changed = _damage.Rectangles();

    _appliedClip = {};
    _target = FindTarget();
    for (const PixelRect& within : _changed) {
        int from = static_cast<int>(_blits.size());
        _damage.ForSquares(within, false, [&](size_t square) { from = std::min(from, _covers[square]); });
        if (from < 0) {
            // As a clear would, a transparent background replaces what was there.
            ApplyClip(within);
            FillRect(_renderer, within, background, SDL_BLENDMODE_NONE);
        }
        for (size_t i = std::max(from, 0); i < _blits.size(); ++i)
            if (!Intersection(_blits[i].Reach, within).IsEmpty())
                Guarded([&] { Execute(_blits[i], within); });
    }
    SDL_RenderFlush(_renderer);

    _textures.EndFrame();
    std::ranges::sort(_looks);
    std::swap(_looks, _lastLooks);
    _looks.clear();
    std::swap(_blits, _lastBlits);
    _blits.clear();
    std::swap(_sprites, _lastSprites);
    _sprites.clear();
    std::swap(_covers, _lastCovers);
}

void Compositor::TakeDown(const Stroke& stroke, const Transform& toPixels) {
    const Pose pose(toPixels * stroke.ToScreen);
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
            DrawText(stroke, pose);
        else if (stroke.Sprite || !pose.IsUpright)
            DrawSprite(stroke, pose);
        else
            DrawFill(stroke, pose);
    });
}

template <class Make>
const TextureCache::Texture& Compositor::SpriteTexture(std::uint64_t key, const Sprite& sprite, size_t area, Make make,
                                                       bool asPixels) {
    if (const TextureCache::Texture* known = _textures.Find(key))
        return *known;
    // Read here, since a page is not read from several threads at once.
    const PixelView pixels = sprite ? sprite.Data()->Page->Pixels(sprite.Data()->Area) : PixelView{};
    return Ordered({.Key = key,
                    .Sprite = sprite,
                    .Area = area,
                    .Make = [make, pixels] { return make(pixels); },
                    .AsPixels = asPixels});
}

const TextureCache::Texture& Compositor::TextTexture(std::uint64_t key, const TextPicture& picture, bool hasSoftEdge,
                                                     bool asPixels) {
    if (const TextureCache::Texture* known = _textures.Find(key))
        return *known;
    const PixelRect area = picture.Area();
    return Ordered(
        {.Key = key,
         .Text = &picture.Layout,
         .Area = static_cast<size_t>(area.Width) * static_cast<size_t>(area.Height),
         .Make = [picture, hasSoftEdge] { return hasSoftEdge ? WithSoftEdge(picture.Make()) : picture.Make(); },
         .AsPixels = asPixels});
}

const TextureCache::Texture& Compositor::Ordered(Order order) {
    const auto hasNewLetters = [&] {
        return std::ranges::any_of(order.Text->Glyphs,
                                   [](const TextLayout::Glyph& glyph) { return !glyph.Font->HasField(glyph.Code); });
    };
    _lackedArea += order.Area;
    if (!_takesOrders || (_lackedArea <= PIXELS_PER_MAKING_THREAD && !(order.Text && hasNewLetters())))
        return _textures.Add(order.Key, order.Sprite, TextureCache::Examined(order.Make()), order.AsPixels);
    if (std::ranges::find(_orders, order.Key, &Order::Key) == _orders.end())
        _orders.push_back(std::move(order));
    ++_placeholders;
    return _ordered;
}

void Compositor::FillOrders() {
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
                       // It is made again as the frame is taken down, where what it throws is reported.
                   }
               });
    for (Order& order : _orders)
        if (order.Made)
            _textures.Add(order.Key, order.Sprite, std::move(*order.Made), order.AsPixels);
    _orders.clear();
}

void Compositor::FindCovers(const std::vector<size_t>& strokeEnds) {
    // Where opaque blits cover a square whole, nothing under them shows there. A large picture is drawn in pieces that
    // seldom meet at the squares' edges, and the pieces of one stroke never overlap, so they cover a square together
    // when their shares of it add up to all of it.
    _covers.assign(_damage.SquareCount(), -1);
    std::vector<int> covered(_damage.SquareCount(), 0); ///< Pixels, by the stroke's opaque blits so far.
    std::vector<int> first(_damage.SquareCount(), -1);  ///< The stroke's first blit there.
    std::vector<size_t> touched;
    size_t begin = 0;
    for (const size_t end : strokeEnds) {
        for (size_t i = begin; i < end; ++i) {
            const PixelRect opaque = OpaqueReach(_blits[i]);
            if (opaque.IsEmpty())
                continue;
            _damage.ForSquares(opaque, false, [&](size_t square) {
                if (first[square] < 0) {
                    first[square] = static_cast<int>(i);
                    touched.push_back(square);
                }
                const PixelRect shared = Intersection(opaque, _damage.SquareRect(square));
                covered[square] += shared.Width * shared.Height;
            });
        }
        for (const size_t square : touched) {
            const PixelRect whole = _damage.SquareRect(square);
            if (covered[square] == whole.Width * whole.Height)
                _covers[square] = first[square];
            covered[square] = 0;
            first[square] = -1;
        }
        touched.clear();
        begin = end;
    }
}

void Compositor::FindChanges() {
    // Blits that both frames have, in the same order, leave their pixels as they were; any other marks its own. Most
    // frames add, drop or change a few in a long list that is otherwise the same, so each mismatch looks a little way
    // ahead in both lists for the blit that the other has.
    constexpr size_t LOOK_AHEAD = 48;
    const std::vector<Blit>& before = _lastBlits;
    const std::vector<Blit>& now = _blits;
    const auto find = [](const std::vector<Blit>& blits, size_t from, std::uint64_t look) {
        const size_t end = std::min(blits.size(), from + LOOK_AHEAD);
        for (size_t i = from; i < end; ++i)
            if (blits[i].Look == look)
                return i - from;
        return LOOK_AHEAD;
    };
    std::vector<int> matches(now.size(), -1); ///< Of each blit now, the one before that it matches.
    std::vector<size_t> dropped;
    std::vector<size_t> added;
    size_t old = 0;
    size_t next = 0;
    while (old < before.size() && next < now.size()) {
        if (before[old].Look == now[next].Look) {
            matches[next++] = static_cast<int>(old++);
            continue;
        }
        const size_t ahead = find(now, next, before[old].Look);
        const size_t behind = find(before, old, now[next].Look);
        if (ahead == LOOK_AHEAD && behind == LOOK_AHEAD) {
            dropped.push_back(old++);
            added.push_back(next++);
        } else if (ahead <= behind) {
            for (const size_t end = next + ahead; next < end;)
                added.push_back(next++);
        } else {
            for (const size_t end = old + behind; old < end;)
                dropped.push_back(old++);
        }
    }
    for (; old < before.size(); ++old)
        dropped.push_back(old);
    for (; next < now.size(); ++next)
        added.push_back(next);

    // What changes under a cover that both frames share is not seen.
    const bool hasCovers = _lastCovers.size() == _covers.size();
    const auto isHidden = [&](size_t square, size_t blit, const std::vector<int>& covers) {
        const int cover = _covers[square];
        return hasCovers && cover >= 0 && matches[static_cast<size_t>(cover)] == _lastCovers[square] &&
               static_cast<int>(blit) < covers[square];
    };
    for (const size_t blit : dropped)
        _damage.ForSquares(before[blit].Reach, false, [&](size_t square) {
            if (!isHidden(square, blit, _lastCovers))
                _damage.MarkSquare(square);
        });
    for (const size_t blit : added)
        _damage.ForSquares(now[blit].Reach, false, [&](size_t square) {
            if (!isHidden(square, blit, _covers))
                _damage.MarkSquare(square);
        });
}

PixelRect Compositor::OpaqueReach(const Blit& blit) {
    if (ToPixel(blit.Color).A != 255)
        return {};
    if (blit.Kind == Blit::Kind::Fill)
        return blit.Reach;
    if (blit.Kind != Blit::Kind::Copy)
        return {};
    const PixelRect block = Intersection(blit.Texture->OpaqueBlock, blit.Part);
    return Intersection({block.X - blit.Part.X + blit.X, block.Y - blit.Part.Y + blit.Y, block.Width, block.Height},
                        blit.Reach);
}

void Compositor::Execute(const Blit& blit, const PixelRect& within) {
    ApplyClip(Intersection(blit.Reach, within));
    if (blit.Kind == Blit::Kind::Fill)
        return FillRect(_renderer, blit.Part, ToPixel(blit.Color));
    if (blit.Kind == Blit::Kind::Pixels) {
        // The picture is laid as over all of its area, so that each pixel comes out as in a frame that draws
        // everything.
        const PixelRect& area = blit.Reach;
        const PixelRect part = Intersection(area, within);
        if (_target) {
            // Straight over what is drawn, once what was asked before is.
            SDL_RenderFlush(_renderer);
            const int stride = _target->pitch / static_cast<int>(sizeof(Pixel));
            Pixel* pixels = static_cast<Pixel*>(_target->pixels) + static_cast<ptrdiff_t>(part.Y) * stride + part.X;
            DrawTransformed(*blit.Picture, blit.ToPixels, blit.Color, pixels, {_target->w, _target->h, stride}, part,
                            true);
            return;
        }
        if (part.Width > _stretched.Width || part.Height > _stretched.Height) {
            const int width = std::max(part.Width, _stretched.Width);
            const int height = std::max(part.Height, _stretched.Height);
            _stretched = {.Handle =
                              _textures.MakeHandle(SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, width, height),
                          .Width = width,
                          .Height = height};
        }
        const SDL_Rect locked{0, 0, part.Width, part.Height};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(_stretched.Handle.get(), &locked, &pixels, &pitch) != 0)
            throw Error(fmt::format("Cannot draw into a texture: {}", SDL_GetError()));
        const Transform toArea =
            Transform{.Origin = {static_cast<float>(-area.X), static_cast<float>(-area.Y)}} * blit.ToPixels;
        DrawTransformed(*blit.Picture, toArea, blit.Color, static_cast<Pixel*>(pixels),
                        {area.Width, area.Height, pitch / 4},
                        {part.X - area.X, part.Y - area.Y, part.Width, part.Height});
        SDL_UnlockTexture(_stretched.Handle.get());
        Prepare(_stretched, {});
        const SDL_Rect target = ToSdl(part);
        SDL_RenderCopy(_renderer, _stretched.Handle.get(), &locked, &target);
        return;
    }
    Prepare(*blit.Texture, blit.Color);
    if (blit.Kind == Blit::Kind::Copy) {
        const SDL_Rect source = ToSdl(blit.Part);
        const SDL_Rect target{blit.X, blit.Y, source.w, source.h};
        SDL_RenderCopy(_renderer, blit.Texture->Handle.get(), &source, &target);
        return;
    }
    const Vec2 corner = blit.ToPixels.Origin;
    const SDL_FRect target{corner.X, corner.Y, blit.ToPixels.AxisX.X, blit.ToPixels.AxisY.Y};
    SDL_RenderCopyExF(_renderer, blit.Texture->Handle.get(), nullptr, &target, blit.Degrees, nullptr,
                      static_cast<SDL_RendererFlip>(blit.Flip));
}

SDL_Surface* Compositor::FindTarget() const {
    if (!_isSoftware)
        return nullptr;
    SDL_Window* window = _ownTarget ? nullptr : SDL_RenderGetWindow(_renderer);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : _ownTarget;
    if (!target || SDL_MUSTLOCK(target) || SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return nullptr;
    // Its bytes are blue, green, red and alpha, or nothing, as a picture's are.
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? target : nullptr;
}

void Compositor::ApplyClip(const PixelRect& clip) {
    const SDL_Rect rect = ToSdl(clip);
    if (std::exchange(_appliedClip, clip) != clip)
        SDL_RenderSetClipRect(_renderer, &rect);
}

void Compositor::DecodeNewPages(const std::vector<Stroke>& strokes, const Transform& toPixels) {
    std::vector<SpritePage*> pages;
    for (const Stroke& stroke : strokes) {
        // What the last frame drew has its textures, or its page.
        if (!stroke.Sprite || stroke.Sprite.Data()->Page->IsDecoded() ||
            std::ranges::binary_search(_lastLooks, Hash().Add(stroke.Sprite.Data().Get()).Value()) ||
            SnapEdges(toPixels.Bounds(stroke.Clip)).IsEmpty())
            continue;
        pages.push_back(stroke.Sprite.Data()->Page.Get());
        _textures.Ages(stroke.Sprite);
    }
    std::ranges::sort(pages);
    pages.erase(std::ranges::unique(pages).begin(), pages.end());
    if (pages.empty())
        return;
    // The first on this thread, which readies the decoder for the others.
    pages.front()->Decode();
    SideBySide(pages.size() - 1, MAX_DECODING_THREADS, [&](size_t page) { pages[page + 1]->Decode(); });
}

void Compositor::DrawFill(const Stroke& stroke, const Pose& pose) {
    PixelRect area = SnapEdges(pose.ToPixels.Bounds(stroke.Rect));
    area.Width = std::max(area.Width, 1);
    area.Height = std::max(area.Height, 1);
    const Pixel color = ToPixel(TintOf(stroke));
    if (color.A == 255 || !_isSoftware) {
        const PixelRect reach = Intersection(area, _clip);
        if (!reach.IsEmpty())
            _blits.push_back({.Kind = Blit::Kind::Fill,
                              .Reach = reach,
                              .Look = Hash().Add(reach.X, reach.Y, reach.Width, reach.Height, TintOf(stroke)).Value(),
                              .Color = TintOf(stroke),
                              .Part = area});
        return;
    }

    // Software blends a rectangle of one colour several times slower than it fades an opaque texture, so a translucent
    // one is laid in squares of its colour.
    const Pixel opaque{color.B, color.G, color.R, 255};
    const auto make = [&] { return Bitmap(PIECE_SIZE, PIECE_SIZE, opaque); };
    const std::uint64_t key = Hash().Add(PIECE_SIZE, opaque.B, opaque.G, opaque.R).Value();
    const TextureCache::Texture& piece = _textures.Get(key, {}, make);
    const Color fade = Color{}.WithAlpha(TintOf(stroke).A);
    const PixelRect seen = Intersection(area, _clip);
    for (int y = seen.Y; y < seen.Y + seen.Height; y += PIECE_SIZE) {
        for (int x = seen.X; x < seen.X + seen.Width; x += PIECE_SIZE) {
            const int width = std::min(PIECE_SIZE, seen.X + seen.Width - x);
            const int height = std::min(PIECE_SIZE, seen.Y + seen.Height - y);
            Copy(key, piece, x, y, fade, PixelRect{0, 0, width, height});
        }
    }
}

void Compositor::DrawSprite(const Stroke& stroke, const Pose& pose) {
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
            size = stroke.Rect.Size * Vec2{NextRung(pose.Scale.X), NextRung(pose.Scale.Y)};
        else if (!isSteady)
            size = {NextRung(size.X), NextRung(size.Y)};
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
        DrawUpright(stroke, pose, picture);
    else
        DrawStretched(stroke, pose, picture);
}

void Compositor::DrawUpright(const Stroke& stroke, const Pose& pose, SpritePicture& picture) {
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
            Copy(pieceKey, SpriteTexture(pieceKey, stroke.Sprite, PIECE_SIZE * PIECE_SIZE, make), area.X + x,
                 area.Y + y, color);
        }
    }
}

void Compositor::DrawStretched(const Stroke& stroke, const Pose& pose, SpritePicture& picture) {
    if (stroke.Options.Crop && !pose.IsUpright) {
        const Rect& rect = stroke.Rect;
        const Vec2 scale{static_cast<float>(picture.Width) / rect.Size.X,
                         static_cast<float>(-picture.Height) / rect.Size.Y};
        picture.Crop = SnapEdges(Transform::From(-rect.At({0, 1}) * scale, 0, scale).Bounds(*stroke.Options.Crop));
    }
    const auto make = [picture](const PixelView& pixels) {
        return WithSoftEdge(picture.Make({0, 0, picture.Width, picture.Height}, pixels));
    };
    const std::uint64_t key = picture.Key();
    const size_t area = static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height);
    Stretch(key, SpriteTexture(key, stroke.Sprite, area, make, _isSoftware), pose, stroke.Rect, TintOf(stroke));
}

void Compositor::DrawText(const Stroke& stroke, const Pose& pose) {
    const float shown = Rounded(std::max(pose.Scale.X, pose.Scale.Y));
    const bool isSteady = Recurs(Hash().Add(shown).Value()) || _drawsStills || _lastLooks.empty();
    const float largest = MAX_TEXT_SIZE / (std::max(stroke.Rect.Size.X, stroke.Rect.Size.Y) + 16);
    const TextPicture picture{*stroke.Text, std::min(isSteady ? shown : NextRung(shown), largest),
                              stroke.Color.WithAlpha(1), stroke.IsGrey};
    const PixelRect area = picture.Area();
    const Color fade = Color{}.WithAlpha(stroke.Color.A);

    const bool isPlain = pose.IsUpright && !pose.FlipsX && !pose.FlipsY;
    if (isPlain && picture.Scale == shown && std::min(pose.Scale.X, pose.Scale.Y) > shown * 0.995f) {
        const Vec2 corner = pose.ToPixels.Origin;
        const std::uint64_t key = picture.Key();
        return Copy(key, TextTexture(key, picture, false), Snap(corner.X) + area.X, Snap(corner.Y) + area.Y, fade);
    }
    const auto inUnits = [&](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} / picture.Scale;
    };
    const std::uint64_t key = ~picture.Key();
    Stretch(key, TextTexture(key, picture, true, _isSoftware), pose,
            {inUnits(area.X, -area.Y - area.Height), inUnits(area.Width, area.Height)}, fade);
}

void Compositor::Copy(std::uint64_t key, const TextureCache::Texture& texture, int x, int y, Color color,
                      std::optional<PixelRect> part) {
    if (!texture.Handle)
        return;
    const PixelRect source = part.value_or(PixelRect{0, 0, texture.Width, texture.Height});
    const PixelRect reach = Intersection({x, y, source.Width, source.Height}, _clip);
    if (reach.IsEmpty())
        return;
    _blits.push_back(
        {.Kind = Blit::Kind::Copy,
         .Reach = reach,
         .Look = Hash().Add(key, source.X, source.Y, x, y, reach.X, reach.Y, reach.Width, reach.Height, color).Value(),
         .Texture = &texture,
         .Color = color,
         .Part = source,
         .X = x,
         .Y = y});
}

void Compositor::Stretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose, const Rect& rect,
                         Color color) {
    if (!texture.Pixels.Pixels.empty())
        return StretchPixels(key, texture.Pixels, pose, rect, color);
    if (!texture.Handle)
        return;
    const auto withEdge = [](int pixels) { return static_cast<float>(pixels) / static_cast<float>(pixels - 2); };
    const Vec2 size = rect.Size * pose.Scale * Vec2{withEdge(texture.Width), withEdge(texture.Height)};
    const Vec2 corner = pose.ToPixels.Point(rect.Center()) - size / 2;
    // Only software keeps its pixels from one frame to the next, and it draws this way only what it cannot turn.
    _blits.push_back({.Kind = Blit::Kind::Turn,
                      .Reach = _clip,
                      .Look = Hash().Add(key, corner, size, pose.Degrees, pose.FlipsX, pose.FlipsY, color).Value(),
                      .Texture = &texture,
                      .Color = color,
                      .ToPixels = {{size.X, 0}, {0, size.Y}, corner},
                      .Degrees = pose.Degrees,
                      .Flip = (pose.FlipsX ? SDL_FLIP_HORIZONTAL : 0) | (pose.FlipsY ? SDL_FLIP_VERTICAL : 0)});
}

void Compositor::StretchPixels(std::uint64_t key, const Bitmap& picture, const Pose& pose, const Rect& rect,
                               Color color) {
    // From the picture's pixels, whose soft edge lies just outside the rectangle, to the output's.
    const float across = rect.Size.X / static_cast<float>(picture.Width - 2);
    const float down = rect.Size.Y / static_cast<float>(picture.Height - 2);
    const Transform toPixels =
        pose.ToPixels * Transform{{across, 0}, {0, -down}, {rect.Min.X - across, rect.Max().Y + down}};
    const Vec2 size{static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
    const PixelRect area = Intersection(SnapEdges(toPixels.Bounds({{}, size})), _clip);
    if (area.IsEmpty())
        return;
    _blits.push_back({.Kind = Blit::Kind::Pixels,
                      .Reach = area,
                      .Look = Hash()
                                  .Add(key, area.X, area.Y, area.Width, area.Height, toPixels.AxisX, toPixels.AxisY,
                                       toPixels.Origin, color)
                                  .Value(),
                      .Picture = &picture,
                      .Color = color,
                      .ToPixels = toPixels});
}

bool Compositor::Recurs(std::uint64_t look) {
    _looks.push_back(look);
    return std::ranges::binary_search(_lastLooks, look);
}

} // namespace vantrel
