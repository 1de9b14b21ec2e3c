#include "monetization/ads/AdManager.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(AdManager);

} // namespace vantrel
