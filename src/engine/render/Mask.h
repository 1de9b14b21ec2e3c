#pragma once

#include "engine/render/Visual.h"

namespace vantrel {

/// Clips drawing and pointers, on its node and below, to the upright rectangle around the node: `<mask>`.
class Mask final : public Visual {
public:
    void Apply(DrawState& state) const override;
    void CloneTo(vantrel::Node& copy) const override;
};

} // namespace vantrel
