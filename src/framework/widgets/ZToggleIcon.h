#pragma once

#include "framework/widgets/ZToggle.h"

namespace vantrel {

class Image;

/// A toggle that only shows its state, as one of two pictures.
class ZToggleIcon : public ZToggle {
public:
    Ref<Image> ImgSelected;
    Ref<Image> ImgDeselected;

    void Bind(Binder& scene) override;

protected:
    void OnSetSelected(bool value, bool dispatchEvent) override;
};

} // namespace vantrel
