/*
 * Builds the game's factory on the resource service and keeps its single instance in the
 * application's store.
 */
#include "shell/MvcFactory.h"

#include "backend/ServiceContainer.h"
#include "engine/core/Application.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

MvcFactory& MvcFactory::Instance() {
    return App().Store<MvcFactory>();
}

MvcFactory::MvcFactory() : ZMvcFactory(*Services().Resource) {}

} // namespace vantrel
