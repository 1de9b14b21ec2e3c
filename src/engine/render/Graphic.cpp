/*
 * Reads the attributes that graphics share, folding opacity into the tint: alpha 0.8 at opacity
 * 0.5 gives 0.4.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Graphic, "area");

void Graphic::Bind(Binder& scene) {
    float opacity = 1;
    scene.Value("tint", Color).Value("opacity", opacity).Value("pointer", CatchesPointers).Value("grey", IsGrey);
    Color.A *= opacity;
}

} // namespace vantrel
