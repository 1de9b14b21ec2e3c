/*
 * Measures a text, sizes its node to match and reports whether that changed the node.
 */
#include "engine/ui/FitToContent.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(FitToContent);

void FitToContent::Bind(Binder& scene) {
    scene(".", _text).Value("fit", _fit).Value("max-width", _maxWidth);
}

bool FitToContent::Refresh() {
    // The text remembers its measurements, so asking again costs nothing.
    const Vec2 before = Node().Size();
    Vec2 size = before;
    if (_fit != Fit::Height)
        size.X = std::min(std::ceil(_text->PreferredSize().X), _maxWidth > 0 ? _maxWidth : INFINITY);
    // Must follow the width, on which the wrapping depends: a text 500 wide with a max-width of
    // 300 is measured at 300.
    if (_fit != Fit::Width)
        size.Y = std::ceil(_text->PreferredHeight(size.X));
    if (size == before)
        return false;
    FitTo(_fit, size);
    return Node().Size() != before;
}

} // namespace vantrel
