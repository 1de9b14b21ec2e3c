#include "economy/sectors/RestartGameTransitionProcessor.h"

namespace vantrel {

// TODO(#8): the bodies.
void RestartGameTransitionProcessor::Start(const std::string&) {}
void RestartGameTransitionProcessor::EntryAnimationCompleted() {}

} // namespace vantrel
