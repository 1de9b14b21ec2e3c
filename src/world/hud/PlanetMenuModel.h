#pragma once

#include "framework/mvc/ZModel.h"

namespace vantrel {

struct PlanetDbo;

struct PlanetMenuModel final : ZModel<PlanetDbo> {};

/// The record of those parts of the head-up menu that need none of their own.
struct PlanetMenuPartData {
    Shared<vantrel::PlanetMenuModel> PlanetMenuModel;
};

} // namespace vantrel
