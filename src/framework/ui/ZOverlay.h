#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

/// A layer that covers the game while the player must wait.
class IZOverlay : public IZBehaviour {};

template <class TData>
class ZOverlay : public WithData<IZOverlay, TData> {};

} // namespace vantrel
