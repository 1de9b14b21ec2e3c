#include "economy/sectors/SectorTransitionProcessor.h"

namespace vantrel {

// TODO(#8): the bodies.
void SectorTransitionProcessor::Start(const std::string&) {}
void SectorTransitionProcessor::EntryAnimationCompleted() {}

} // namespace vantrel
