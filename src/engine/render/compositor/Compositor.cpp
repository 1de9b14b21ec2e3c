#include "engine/render/compositor/Compositor.h"

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"

namespace vantrel {

Compositor::Compositor(SDL_Renderer* renderer, bool drawsStills, SDL_Surface* target, TextureMaker make)
    : _textures(renderer, std::move(make)), _blitter(renderer, target, _textures), _maker(_textures),
      _planner(_maker, drawsStills, _blitter.IsSoftware()) {}

void Compositor::Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background) {
    try {
        DrawFrame(strokes, viewport, background);
    } catch (...) {
        // The orders and the blits point into strokes that die with the frame.
        _maker.Forget();
        _planner.Forget();
        _blits.clear();
        _isValid = false;
        throw;
    }
}

void Compositor::DrawFrame(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background) {
    const PixelRect output = _blitter.Output();
    const Transform toPixels{{static_cast<float>(viewport.Width) / DESIGN_SIZE.X, 0},
                             {0, static_cast<float>(-viewport.Height) / DESIGN_SIZE.Y},
                             {static_cast<float>(viewport.X), static_cast<float>(viewport.Y + viewport.Height)}};
    _maker.DecodePages(_planner.UndecodedSprites(strokes, toPixels));
    const std::vector<size_t> strokeEnds = _planner.Plan(strokes, toPixels, _blits);

    // Only software keeps the pixels that it has drawn.
    const bool keeps = _blitter.IsSoftware() && _isValid && output == _output && background == _background;
    _output = output;
    _background = background;
    _isValid = false;
    _changes.Find(_lastBlits, _blits, strokeEnds, output, keeps);

    _blitter.BeginFrame();
    bool isDrawn = true;
    for (const PixelRect& within : _changes.Changed()) {
        const int from = std::min(_changes.FirstShown(within), static_cast<int>(_blits.size()));
        if (from < 0)
            _blitter.Clear(within, background);
        for (size_t i = std::max(from, 0); i < _blits.size(); ++i) {
            if (Intersection(_blits[i].Reach, within).IsEmpty())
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
}

} // namespace vantrel
