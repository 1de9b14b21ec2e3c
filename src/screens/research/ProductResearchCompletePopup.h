#pragma once

#include "engine/core/Shared.h"

namespace vantrel {

struct ProductDbo;

struct ProductResearchCompletePopupData {
    Shared<vantrel::ProductDbo> ProductDbo;
};

// TODO(#10): the popup.

} // namespace vantrel
