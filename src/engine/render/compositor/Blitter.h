#pragma once

#include "engine/render/TextureCache.h"
#include "engine/render/compositor/Blit.h"
#include "engine/render/compositor/TurnedQuarters.h"

struct SDL_Surface;

namespace vantrel {

/// Carries blits out on an SDL renderer. What software turns, scales or copies itself it lays straight over the
/// renderer's pixels where they can be had, once the renderer has drawn what was asked before; elsewhere through a
/// streaming texture, which the renderer then blends.
class Blitter {
public:
    /// A software renderer that draws into a surface of its own, not a window's, names it as its `target`, or nothing
    /// is laid straight into its pixels. Textures of its own are made as the cache makes its. What software lays it
    /// lays in those `registers` where the processor has them.
    Blitter(SDL_Renderer* renderer, SDL_Surface* target, const TextureCache& textures, Registers registers);

    bool IsSoftware() const { return _isSoftware; }
    /// All of the output, in pixels.
    PixelRect Output() const;

    /// Readies a frame, whose blits are carried out within the rectangles that changed.
    void BeginFrame();
    /// Asks for the pixels of a rectangle of the output that its blits are about to lay over, where software has them.
    void Prefetch(const PixelRect& within) const;
    /// Replaces what is there with the background, as a clear would, even a transparent one.
    void Clear(const PixelRect& within, Pixel background);
    /// Carries out a blit where it falls within a rectangle of the output.
    void Execute(const Blit& blit, const PixelRect& within);
    /// Has the renderer draw all that it was asked.
    void EndFrame();

private:
    void ApplyClip(const PixelRect& clip);
    /// Whether software carries a blit out straight in the target's pixels, rather than through the renderer.
    bool IsStraight(const Blit& blit) const;
    /// Replaces a rectangle of the target's pixels with a colour, as the renderer fills without blending, but without
    /// the calls, the queue and the clip that it takes for each.
    void FillTarget(const PixelRect& area, Pixel color);
    void LaySoftwareStretch(const Blit& blit, const PixelRect& within);
    /// The quarters of a blit that can be laid so, made at its first use in the frame.
    const TurnedQuarters& QuartersOf(const Blit& blit);
    /// A copy of a picture kept as pixels, within its clip.
    void LayCopy(const Blit& blit, const PixelRect& clip);
    /// Readies pixels of the streaming texture to be drawn into, from its top left corner, and gives their stride.
    std::pair<Pixel*, int> LockStreamed(int width, int height);
    /// The pixels that software draws into, where what it turns and scales can be laid directly; null where they
    /// cannot be had, or are not laid out as a picture is.
    SDL_Surface* FindTarget() const;

    SDL_Renderer* _renderer;
    SDL_Surface* _ownTarget;
    const TextureCache& _textures;
    Registers _registers;
    bool _isSoftware;
    SDL_Surface* _target = nullptr; ///< Of this frame.
    PixelRect _appliedClip;         ///< The renderer's.
    /// What software lays into where the renderer's pixels cannot be had; as large as the largest so far.
    TextureCache::Texture _stretched;
    /// Of the blits laid in turned quarters: those of this frame, and the rest of the last frames' for their room.
    struct Quarters {
        std::uint64_t Key = 0;
        std::uint64_t Frame = 0;
        TurnedQuarters Laid;
    };
    std::vector<Quarters> _quarters;
    std::uint64_t _frame = 0;
};

} // namespace vantrel
