#pragma once

#include "framework/ui/ZComponent.h"

namespace vantrel {

class Image;

struct SectorCashIconComponentData {
    std::string SectorId;
    bool OutlineVisible = false;
};

/// A sector's coin: seven white layers, tinted in its colours. Its template is "SectorCashIcon".
class SectorCashIconComponent final : public ZComponent<SectorCashIconComponentData> {
public:
    void Bind(Binder& scene) override;
    /// Draws it again. Throws for an unknown sector.
    void Init();

private:
    void OnShow() override { Init(); }

    Ref<Image> _imgOutlineOuter;
    Ref<Image> _imgOutlineInner;
    Ref<Image> _imgBg;
    Ref<Image> _imgHighlight;
    Ref<Image> _imgTexture;
    Ref<Image> _imgBorder;
    Ref<Image> _imgShine;
};

} // namespace vantrel
