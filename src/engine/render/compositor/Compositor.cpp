#include "engine/render/compositor/Compositor.h"

#include "engine/core/Console.h"
#include "engine/render/Hash.h"
#include "engine/scene/Scene.h"

namespace vantrel {
namespace {

/// All that a stroke draws: two alike lay the same pixels.
std::uint64_t Likeness(const Stroke& stroke) {
    const SpriteOptions& options = stroke.Options;
    const Rect crop = options.Crop.value_or(Rect{});
    return Hash()
        .Add(stroke.ToScreen.AxisX, stroke.ToScreen.AxisY, stroke.ToScreen.Origin, stroke.Rect.Min, stroke.Rect.Size,
             stroke.Clip.Min, stroke.Clip.Size, stroke.Color, stroke.IsGrey, stroke.Sprite.Data().Get(),
             options.Crop.has_value(), crop.Min, crop.Size, options.BorderScale, options.Sweep, options.IsCutout,
             options.IsTile, stroke.Text.Get())
        .Value();
}

} // namespace

Compositor::Compositor(SDL_Renderer* renderer, bool drawsStills, SDL_Surface* target, TextureMaker make,
                       Registers registers)
    : _textures(renderer, std::move(make)), _blitter(renderer, target, _textures, registers), _maker(_textures),
      _planner(_maker, drawsStills, _blitter.IsSoftware()) {}

bool Compositor::Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background,
                      bool lackHidden) {
    try {
        return DrawFrame(strokes, viewport, background, lackHidden);
    } catch (...) {
        // The orders and the blits point into strokes that die with the frame.
        _maker.Forget();
        _planner.Forget();
        _blits.clear();
        _isValid = false;
        _cover = 0;
        _coveringStroke = -1;
        throw;
    }
}

bool Compositor::DrawFrame(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background,
                           bool lackHidden) {
    const PixelRect output = _blitter.Output();
    const Transform toPixels{{static_cast<float>(viewport.Width) / DESIGN_SIZE.X, 0},
                             {0, static_cast<float>(-viewport.Height) / DESIGN_SIZE.Y},
                             {static_cast<float>(viewport.X), static_cast<float>(viewport.Y + viewport.Height)}};
    // Only software keeps the pixels that it has drawn.
    const bool keeps = _blitter.IsSoftware() && _isValid && output == _output && background == _background;

    // Under a popup that fills the screen, what lies behind it is neither planned nor compared, so long as the stroke
    // that covered all of the output still does.
    std::optional<size_t> found;
    if (_cover != 0)
        for (size_t i = strokes.size(); i-- > 0;)
            if (Likeness(strokes[i]) == _cover) {
                found = i;
                break;
            }
    if (lackHidden && !found)
        return false;
    size_t first = found.value_or(0);
    PlanFrom(first, strokes, toPixels, output, keeps);
    int cover = _changes.CoveringStroke();
    if (cover < 0 && (first > 0 || lackHidden)) {
        _planner.Forget();
        _blits.clear();
        if (lackHidden)
            return false;
        first = 0;
        PlanFrom(first, strokes, toPixels, output, keeps);
        cover = _changes.CoveringStroke();
    }
    _coveringStroke = cover >= 0 ? static_cast<int>(first) + cover : -1;
    _cover = cover >= 0 ? Likeness(strokes[static_cast<size_t>(_coveringStroke)]) : 0;
    _output = output;
    _background = background;
    _isValid = false;

    // Each changed rectangle looks through all of the blits for those that reach into it, by their edges kept side by
    // side, four to a line of the processor's cache, where a blit takes more than two lines.
    _reaches.clear();
    for (const Blit& blit : _blits)
        _reaches.push_back(Edges::Of(blit.Reach));
    _blitter.BeginFrame();
    bool isDrawn = true;
    for (const PixelRect& within : _changes.Changed()) {
        _blitter.Prefetch(within);
        const int from = std::min(_changes.FirstShown(within), static_cast<int>(_blits.size()));
        if (from < 0)
            _blitter.Clear(within, background);
        const Edges changed = Edges::Of(within);
        for (size_t i = std::max(from, 0); i < _blits.size(); ++i) {
            if (!_reaches[i].Overlaps(changed))
                continue;
            try {
                _blitter.Execute(_blits[i], within);
            } catch (const std::exception& exception) {
                // Its pixels are not what the frame's blits say, so the next frame does not keep them.
                Console::Exception(exception);
                isDrawn = false;
            }
        }
    }
    _blitter.EndFrame();
    _isValid = isDrawn;

    _textures.EndFrame();
    _planner.EndFrame();
    _changes.EndFrame();
    std::swap(_blits, _lastBlits);
    _blits.clear();
    return true;
}

void Compositor::PlanFrom(size_t first, const std::vector<Stroke>& strokes, const Transform& toPixels,
                          const PixelRect& output, bool keeps) {
    const std::span<const Stroke> shown(strokes.begin() + static_cast<ptrdiff_t>(first), strokes.end());
    _maker.DecodePages(_planner.UndecodedSprites(shown, toPixels));
    _changes.Find(_lastBlits, _blits, _planner.Plan(shown, toPixels, _blits), output, keeps);
}

} // namespace vantrel
