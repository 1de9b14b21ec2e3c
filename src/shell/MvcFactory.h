#pragma once

#include "framework/mvc/ZMvcFactory.h"

namespace vantrel {

/// The one object through which the game makes its models, views and controllers.
class MvcFactory final : public ZMvcFactory {
public:
    /// Made on first use, which must come after the service container has woken.
    static MvcFactory& Instance();

    MvcFactory();
};

} // namespace vantrel
