/*
 * Adds a layer order to the product data that controller and view share.
 */
#pragma once

#include "framework/mvc/ZModel.h"

namespace vantrel {

struct ProductDbo;

struct ProductModel final : ZModel<ProductDbo> {
    int ViewOrderInLayer = 0;
};

} // namespace vantrel
