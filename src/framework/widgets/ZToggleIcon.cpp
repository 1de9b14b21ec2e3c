/*
 * Keeps exactly one of two images active, swapping them whenever the base toggle starts or accepts
 * a value.
 */
#include "framework/widgets/ZToggleIcon.h"

#include "engine/render/Image.h"

namespace vantrel {

REGISTER_COMPONENT(ZToggleIcon);

void ZToggleIcon::Bind(Binder& scene) {
    scene("ImgSelected", ImgSelected)("ImgDeselected", ImgDeselected);
}

void ZToggleIcon::OnSetSelected(bool value, bool) {
    ImgSelected->Node().SetActive(value);
    ImgDeselected->Node().SetActive(!value);
}

} // namespace vantrel
