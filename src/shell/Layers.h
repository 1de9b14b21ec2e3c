#pragma once

#include "framework/lifecycle/ZLayer.h"

namespace vantrel {

/// The managers.
class ApplicationLayer final : public ZLayer {
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
};

/// The game states, which show what the managers hold.
class PresentationLayer final : public ZLayer {
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
};

} // namespace vantrel
